// What a drop on the strip does to the job. Each function answers the event that it placed, or null when it changed
// nothing. A collapsed group that takes an event is expanded.
#pragma once

#include "job/events/RollEvent.h"

#include <memory>

// Inserts a new event before or after the item at a strip position; at the end of the job for a position past it.
CRollEvent* InsertAtStripPos(std::unique_ptr<CRollEvent> event, int position, bool before);

// The same for an event of the job, which keeps all that it has. A group that it leaves empty goes.
CRollEvent* MoveToStripPos(CRollEvent& source, int position, bool before);

// The target takes the source's page, name and transition, and keeps its place, id, times and channels.
CRollEvent* OverwriteEvent(CRollEvent& target, const CRollEvent& source);

// The source leaves its place and takes the target's; the target goes.
CRollEvent* ReplaceEvent(CRollEvent& target, CRollEvent& source);
