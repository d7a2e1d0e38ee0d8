#pragma once

#include "job/Environment.h"

/// Enables or greys the event commands of the job menu, after the job or its current event changed.
void UpdateEventCommands(WorkspaceMode workspace);
