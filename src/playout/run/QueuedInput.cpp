/*
 * Takes messages of one kind out of the thread's queue, puts them back and tests for a waiting
 * quit, dispatching nothing.
 */
#include "playout/run/QueuedInput.h"

std::vector<MSG> RemoveQueuedMessages(UINT kind)
{
    std::vector<MSG> messages;
    for (MSG message; PeekMessageA(&message, nullptr, kind, kind, PM_REMOVE);) {
        // It passes every filter.
        if (message.message == WM_QUIT) {
            // PM_REMOVE has taken the quit out, so it is posted again with its exit code; without
            // the break the loop would fetch it endlessly.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        messages.push_back(message);
    }
    return messages;
}

void Repost(const std::vector<MSG>& messages)
{
    for (const MSG& message : messages)
        PostMessageA(message.hwnd, message.message, message.wParam, message.lParam);
}

bool IsQuitWaiting()
{
    MSG message;
    return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
}
