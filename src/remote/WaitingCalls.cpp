#include "remote/WaitingCalls.h"

#include "job/Environment.h"
#include "job/JobState.h"
#include "platform/base/Scope.h"

#include <windows.h>

#include <deque>
#include <memory>
#include <type_traits>

namespace {

constexpr UINT WM_RUN_NEXT_CALL = WM_APP;
constexpr char WINDOW_CLASS[] = "TessalyWaitingCalls";

std::deque<std::function<void()>> g_waitingCalls;
bool g_bRunningCall = false;
bool g_bNextCallPosted = false;

void RunNextCall()
{
    if (g_bRunningCall || IsJobBusy() || g_waitingCalls.empty())
        return;
    const std::function<void()> call = std::move(g_waitingCalls.front());
    g_waitingCalls.pop_front();
    {
        const ScopedValue running{g_bRunningCall, true};
        call();
    }
    RunWaitingCalls();
}

LRESULT CALLBACK WaitingCallsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_RUN_NEXT_CALL)
        return DefWindowProcA(window, message, wParam, lParam);
    g_bNextCallPosted = false;
    RunNextCall();
    return 0;
}

// Each call goes on from the message loop, after what the call before it posted: a posted command of the frame, such
// as a new page, is done before the next call sets that page's text.
HWND QueueWindow()
{
    struct Destroy {
        void operator()(HWND window) const { DestroyWindow(window); }
    };
    static const std::unique_ptr<std::remove_pointer_t<HWND>, Destroy> window{[] {
        const HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = WaitingCallsProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = WINDOW_CLASS;
        RegisterClassA(&windowClass);
        return CreateWindowExA(0, WINDOW_CLASS, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    }()};
    return window.get();
}

} // namespace

bool MustWait(CallKind kind)
{
    if (!g_waitingCalls.empty() || g_bLoadingJob)
        return true;
    switch (kind) {
    case CallKind::Edit:
        // The on-line generator renders every page through the title editor that an edit goes through, and the job
        // holds still until every page is rendered; only the ways on and off air are served meanwhile.
        return IsPlayoutHeld() || g_bOnlineGenerating;
    case CallKind::Exclusive:
        // A save that met events that came or went would fail, and an open must not be replaced half done.
        return IsJobBusy();
    case CallKind::Play:
        return false;
    }
    return true;
}

void Defer(std::function<void()> call)
{
    g_waitingCalls.push_back(std::move(call));
}

std::string WaitingAnswer()
{
    if (g_bLoadingJob)
        return "Waiting: the job is being opened";
    // The generator sets the saving mark too.
    if (g_bOnlineGenerating)
        return "Waiting: the job is being rendered";
    if (g_bSaving)
        return "Waiting: the job is being saved";
    return "Waiting: earlier calls go first";
}

void RunWaitingCalls()
{
    // A call that makes the job busy, or runs a command of the frame, comes back here before its own end.
    if (g_bNextCallPosted || g_bRunningCall || IsJobBusy() || g_waitingCalls.empty())
        return;
    g_bNextCallPosted = PostMessageA(QueueWindow(), WM_RUN_NEXT_CALL, 0, 0) != FALSE;
    if (!g_bNextCallPosted)
        RunNextCall();
}
