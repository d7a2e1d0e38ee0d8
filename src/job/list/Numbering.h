// The ways in which the job is counted, all from 1. A collapsed group counts once in each but the first.
//   all events        every header and item
//   list lines        the event list's rows: headers and items
//   job lines         items
//   strip positions   the job strip's tiles: items but comments
//   renderable lines  pages, DVE and switcher events
// A conversion that does not find its event gives the total; a position past the end gives null.
#pragma once

class CRollEvent;

int CountGroups();
int CountAllEvents();
int CountVisibleRows();
int CountJobLines();
int CountStripPositions();
int CountRenderableLines();
// Also those inside collapsed groups.
int CountRenderableEvents();

CRollEvent* GetEventByIndex(int n);
int EventIndexToListLine(int n);

CRollEvent* ListLineToEvent(int line);
int EventToListLine(const CRollEvent* event);

// A collapsed group's position gives its header.
CRollEvent* StripPosToEvent(int position);
int EventToStripPos(const CRollEvent* event);
int StripPosToListLine(int position);

// 0 when there is no such event.
int FindRenderableLine(int groupNumber, int index);

// The event at the job strip's current position.
CRollEvent* GetCurrentEvent();
// The same, but at a group's first item the event list's line decides, since it may be on the header.
CRollEvent* GetCurrentEditEvent();
// In the sequencer, the event on the list's selected line; elsewhere GetCurrentEditEvent.
CRollEvent* GetCurrentRollEvent();

// A header stands for its group's first playable event; any other event, or null, for itself.
CRollEvent* ItemOrFirstPlayable(CRollEvent* event);
