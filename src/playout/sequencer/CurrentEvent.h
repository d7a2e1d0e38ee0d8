// Finding the sequencer's current row, and keeping the windows that show the job in step with it.
#pragma once

#include "job/list/JobEvents.h"

#include <vector>

// The event whose values the event editor shows, or null.
CRollEvent* ShownEvent();

// The row that the sequencer's commands start from: the one in the editor while that is selected, else the first
// selected one, else the job strip's. Unlike the strip's position, it can be a header or a comment.
CRollEvent* CurrentRow();

void ShowCurrentRowInEditor();

// The selected events in the job's order.
std::vector<CRollEvent*> SelectedEvents();

// The event whose row stands for this one: itself, or the header of its collapsed group.
CRollEvent* RowOf(CRollEvent* event);

// Selects the row of the job strip's current item and scrolls the list to it.
void ShowStripItemInList();
// Does nothing while there is no list.
void RedrawEventList();

void MoveStripTo(const CRollEvent* event);

// Brings the list, the strip, the editor and the menu up to date after events were added, moved or deleted.
void ShowChangedJob();
