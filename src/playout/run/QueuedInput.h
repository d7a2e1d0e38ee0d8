// For the long loops of the play-out, which look at what is waiting without dispatching it.
#pragma once

#include <windows.h>

#include <vector>

// Takes the thread's waiting messages of one kind out of the queue. WM_QUIT stays there.
std::vector<MSG> RemoveQueuedMessages(UINT kind);
// Puts posted messages back, in their order.
void Repost(const std::vector<MSG>& messages);
bool IsQuitWaiting();
