#pragma once

// The verbs of the control language that act.

#include "remote/Language.h"

void RunFileVerb(const ControlCommand& command);
void RunLogVerb(const ControlCommand& command);
// Answers 1 when it found the event.
ControlAnswer RunFindPlaylistVerb(const ControlCommand& command);
void RunFindVerb(const ControlCommand& command);
void RunTakeVerb(const ControlCommand& command);
void RunSetupVerb(const ControlCommand& command);
void RunRunVerb(const ControlCommand& command);
void RunMoveVerb(const ControlCommand& command);
void RunSequencerVerb(const ControlCommand& command);
