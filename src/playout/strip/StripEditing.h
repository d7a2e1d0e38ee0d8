// What the strip's clicks, drags and drops have in common.
#pragma once

// Has the open editor put its edits into the current event, before another becomes current.
void CommitEditors();

// The Corvane board can't follow changes of the job while it is on-line.
void LeaveOnLineForEdit();

bool IsCtrlShiftHeld();
