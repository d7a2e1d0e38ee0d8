/*
 * Holds client calls back while the job is busy and checks that they later run in order. A busy
 * job is played by setting a global flag for the length of a scope; calls are queued with Defer,
 * and RunWaitingCalls followed by ServeMessages gives them their chance to go on. The calls and
 * the messages they post write to one shared log in Notes, so the order of its lines shows the
 * order of the run.
 */
#include "job/Environment.h"
#include "job/JobState.h"
#include "platform/base/Scope.h"
#include "remote/WaitingCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT WM_NOTE = WM_APP + 1;

// A null window takes the messages of every window of this thread. PeekMessageA returns at once
// when the queue is empty, where GetMessageA would block the test.
void ServeMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
}

// A window of the test's own, which notes each message that reaches it.
class Notes {
public:
    Notes()
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message == WM_NOTE)
                Written().push_back("posted by " + std::to_string(wParam));
            return DefWindowProcA(window, message, wParam, lParam);
        };
        windowClass.lpszClassName = "WaitingCallsTestNotes";
        RegisterClassA(&windowClass);
        m_window =
            CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        // The log is static because a window procedure without captures can't reach an object, so
        // each new Notes must empty what the test before it left.
        Written().clear();
    }
    ~Notes() { DestroyWindow(m_window); }
    Notes(const Notes&) = delete;
    Notes& operator=(const Notes&) = delete;

    static std::vector<std::string>& Written()
    {
        static std::vector<std::string> written;
        return written;
    }

    // A call that notes itself and posts a message, as a client's "log down" posts its command.
    std::function<void()> Call(int number) const
    {
        return [window = m_window, number] {
            Written().push_back("call " + std::to_string(number));
            PostMessageA(window, WM_NOTE, number, 0);
        };
    }

private:
    HWND m_window = nullptr;
};

TEST(WaitingCalls, EachKindWaitsOnlyForWhatItCannotRunBeside)
{
    struct Case {
        const char* state;
        bool* flag;
        bool edit, exclusive, play;
    };
    const Case cases[]{
        {"free", nullptr, false, false, false},
        {"saving", &g_bSaving, false, true, false},
        {"opening", &g_bLoadingJob, true, true, true},
        {"going on-line", &g_bOnlineGenerating, true, true, false},
    };
    for (const Case& state : cases) {
        bool unused = false;
        // The free state has no flag to raise, so a local stands in and the guard has something to
        // set.
        const ScopedValue busy{state.flag ? *state.flag : unused, true};
        EXPECT_EQ(MustWait(CallKind::Edit), state.edit) << state.state;
        EXPECT_EQ(MustWait(CallKind::Exclusive), state.exclusive) << state.state;
        EXPECT_EQ(MustWait(CallKind::Play), state.play) << state.state;
    }
}

TEST(WaitingCalls, GoOnInOrderOnceTheSaveHasEndedEachAfterWhatTheOneBeforePosted)
{
    const Notes notes;
    {
        const ScopedValue saving{g_bSaving, true};
        Defer(notes.Call(1));
        Defer(notes.Call(2));
        EXPECT_EQ(WaitingAnswer(), "Waiting: the job is being saved");
        // Once a call waits, so does every later one, whatever its kind.
        EXPECT_TRUE(MustWait(CallKind::Play));
        RunWaitingCalls();
        ServeMessages();
        EXPECT_TRUE(Notes::Written().empty());
    }
    // The save is over, but two calls are still queued, so the answer now names the queue as the
    // reason.
    EXPECT_EQ(WaitingAnswer(), "Waiting: earlier calls go first");
    RunWaitingCalls();
    ServeMessages();
    // Had the calls run back to back, "call 2" would stand before "posted by 1".
    EXPECT_EQ(Notes::Written(), (std::vector<std::string>{"call 1", "posted by 1", "call 2", "posted by 2"}));
    EXPECT_FALSE(MustWait(CallKind::Exclusive));
}

TEST(WaitingCalls, ACallThatMakesTheJobBusyLeavesTheRestWaitingForItsEnd)
{
    const Notes notes;
    {
        const ScopedValue opening{g_bLoadingJob, true};
        // This call raises the flag without a guard, so the save outlasts the call and the test
        // must clear the flag itself.
        Defer([] { g_bSaving = true; });
        Defer(notes.Call(1));
    }
    RunWaitingCalls();
    ServeMessages();
    EXPECT_TRUE(g_bSaving);
    EXPECT_TRUE(Notes::Written().empty());
    g_bSaving = false;
    RunWaitingCalls();
    ServeMessages();
    EXPECT_EQ(Notes::Written(), (std::vector<std::string>{"call 1", "posted by 1"}));
}

} // namespace
