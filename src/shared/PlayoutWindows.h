// The ways into the play-out windows for the editors beneath them: the sequencer, the run panel, the job strip and
// the shot box. Defined with those windows; each does nothing while its window is absent, as the window itself does.
#pragma once

#include <windows.h>

class CRollEvent;
class CTimeCodeField;
class EventRef;

namespace playout {
/// After an editor changed the event: renders it to its on-line file or into memory.
void RenderOnlineFile(CRollEvent& event);
/// After an editor sent new times: the event's length follows its duration, and the event before it ends where this
/// one starts.
void UpdateEventDuration(CRollEvent& event, const CTimeCodeField& in, const CTimeCodeField& out,
                         const CTimeCodeField& duration);
/// The run panel's list shows the events' names anew, while the panel has a window.
void RefillRunList();
void RedrawEventList();
/// The item that the event editor logged and that awaits its picture; it awaits it no longer.
EventRef TakeLoggedItem();
/// The sequencer's event list has a window.
bool HasEventList();
/// Deletes, without asking, a logged item's group, or its selected items from that index on.
void DeleteLoggedGroup(int groupNumber);
void DeleteLoggedItems(int groupNumber, int fromIndex);
bool IsShotBoxVisible();
/// Shows a still's number in the shot box.
void ShowImageNumber(int number);
HWND JobStripWindow();
} // namespace playout
