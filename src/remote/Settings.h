#pragma once

// The verb "set".

#include "remote/Language.h"
#include "remote/WaitingCalls.h"

#include <optional>

// Answers 0, except that "folio" answers 1 when it chose one.
ControlAnswer RunSetVerb(const ControlCommand& command);
// Whether the setting waits while the job is busy; null for one that never waits.
std::optional<CallKind> SetCallKind(const ControlCommand& command);
