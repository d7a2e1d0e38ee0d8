#pragma once

// The verb "set".

#include "remote/Language.h"

// Answers 0, except that "folio" answers 1 when it chose one.
ControlAnswer RunSetVerb(const ControlCommand& command);
