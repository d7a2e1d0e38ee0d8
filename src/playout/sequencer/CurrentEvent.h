// Keeping the event list in step with the job. Each of these does nothing while there is no list.
#pragma once

#include "job/list/JobEvents.h"

// Selects the row of the job strip's current item and scrolls to it.
void ShowStripItemInList();

void RedrawEventList();
