// Takes and their trigger waits, with a site in place of the windows and a clock whose time passes only in its
// waits.
#include "playout/take/ClockSource.h"
#include "playout/take/PlayoutSite.h"
#include "playout/take/RunState.h"
#include "playout/take/Take.h"
#include "tests/job/JobFixture.h"

#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/TakeParams.h"
#include "platform/framework/LiveRecord.h"

using namespace std::chrono_literals;

namespace {

// Time passes only while the clock rests, by exactly as long as it means to, and not at all while a message waits.
// A wait that would never end is told to quit after an hour of this time, so that its test fails instead of hanging.
struct FakeTime : TimeBase {
    static constexpr Duration LONGEST_WAIT = 1h;

    Duration Now() override { return now; }
    Duration TimeOfDay() override { return now + timeOfDayAtStart; }
    void Rest(Duration longest) override
    {
        MSG message{};
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE))
            now += longest;
        if (now > LONGEST_WAIT)
            PostQuitMessage(0);
    }

    Duration now{};
    Duration timeOfDayAtStart{};
};

PackedTimeCode Seconds(int seconds)
{
    return PackTimeCode(0, 0, seconds, 0);
}

// An on-line job whose run panel is enabled, a trigger key that the operator presses as soon as a wait asks for it,
// and a CG editor that notes what goes to air.
class Take : public JobFixture, PlayoutSite {
protected:
    Take()
    {
        g_pPlayoutSite = this;
        g_pTitleEditorSite = &editor;
        SetRunState(&run);
        g_bOnLine = true;
        run.panelEnabled = true;
        g_pClock = std::make_shared<CTimeCodeReader>(time);
    }

    ~Take() override
    {
        g_pClock.reset();
        SetRunState(nullptr);
        g_pPlayoutSite = nullptr;
        g_bOnLine = false;
        ForgetKeys();
    }

    // Takes the job's first group whole.
    void TakeGroup(int mode) { TakeEvent(g_pFirstGroup->m_pFirstEvent, mode); }

    static void SetTrigger(int trigger)
    {
        for (CEventGroup* group = g_pFirstGroup; group; group = group->m_pNext)
            group->m_pFirstEvent->SetValue(FIELD_TRIGGER, trigger);
    }

    static void ForgetKeys()
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        }
    }

    std::string Log()
    {
        std::string joined;
        for (const std::string& entry : std::exchange(log, {}))
            joined += (joined.empty() ? "" : " ") + entry;
        return joined;
    }

    RunState run;
    FakeTime time;
    std::vector<std::string> log;     // "wait", "take:a" ("take:-" without a block), "mon:a", "freeze", "thaw"
    std::vector<std::string> takenAt; // "a 00:00:02:00": the clock's time as a page went to air
    std::vector<CGTAKEPARAMS> blocks;
    std::string status;
    bool panel = true;
    WPARAM key = VK_SPACE;            // pressed at each wait
    int pressEscAfterTakes = INT_MAX; // from then on Esc is pressed instead

private:
    static std::string LabelOf(const CGTAKEPARAMS& params)
    {
        return params.pEvent ? static_cast<const CRollEvent*>(params.pEvent)->Label() : "?";
    }

    bool HasRunPanel() const override { return panel; }
    void ShowRunText(RunReadout readout, const std::string& text) override
    {
        if (readout != RunReadout::Status)
            return;
        status = text;
        if (!text.starts_with("Waiting"))
            return;
        log.emplace_back("wait");
        const bool esc = std::ranges::count_if(log, [](const std::string& e) { return e.starts_with("take"); }) >=
                         pressEscAfterTakes;
        PostMessageA(nullptr, WM_KEYDOWN, esc ? VK_ESCAPE : key, 0);
    }
    HWND RunReadoutWindow(RunReadout) const override { return nullptr; }
    void SelectLineOf(const CRollEvent*) override {}
    void SyncSelection() override {}
    bool CheckAbort() override { return false; }
    void FreezeDisplays(bool frozen) override { log.emplace_back(frozen ? "freeze" : "thaw"); }
    void ShowOnProgramMonitors(const CRollEvent& event) override { log.push_back("mon:" + event.Label()); }
    void ShowEventPicture(const CRollEvent&, int) override {}
    void ShowTakeResult(const CRollEvent*, bool) override {}
    bool ReturnTitlesToHost() override { return false; }
    bool IsEditorClockRunning() const override { return false; }
    int SystemDelay() const override { return 1; }
    void DispatchWaitingMessages() override {}

    // Notes what goes to air.
    class OnAirEditor final : public ::TitleEditorSite {
    public:
        explicit OnAirEditor(Take& test) : m_test{test} {}

        LRESULT SendCommand(UINT command, LPARAM parameter) override
        {
            if (command == CGCMD_TAKE)
                m_test.NoteTake(FindLiveRecord<CGTAKEPARAMS>(parameter));
            return 1;
        }
        void ReleasePrerendered(CRollEvent&) override {}
        int LayoutType(ByteView) override { return 0; }
        double SpeedFromDuration(int) override { return 0; }
        int DurationFromSpeed(double) override { return 0; }

    private:
        Take& m_test;
    };

    void NoteTake(const CGTAKEPARAMS* params)
    {
        log.push_back("take:" + (params ? LabelOf(*params) : "-"));
        if (params) {
            blocks.push_back(*params);
            takenAt.push_back(LabelOf(*params) + " " + FormatTimeCode(g_pClock->GetTimeCode()));
        }
    }

    OnAirEditor editor{*this};
};

TEST_F(Take, EachModeWaitsShowsAndGoesThroughTheGroupAsItsTableSays)
{
    const struct {
        int mode;
        bool panel;
        bool live;
        const char* expected;
    } cases[] = {
        {TAKE_MODE_PLAIN, true, true, "take:-"},
        {TAKE_MODE_COMMAND, true, true, "take:a mon:a wait take:b mon:b"},
        {TAKE_MODE_PREVIEW, true, true, "take:- mon:a take:- mon:b"},
        {TAKE_MODE_TAKE, true, true, "take:a mon:a wait take:b mon:b"},
        {TAKE_MODE_WAITALL, true, true, "wait take:a mon:a wait take:b mon:b"},
        {TAKE_MODE_RUNJOB, true, true, "wait take:a mon:a wait take:b mon:b"},
        {TAKE_MODE_RUNJOB, true, false, "freeze wait take:a wait take:b thaw"},
        {TAKE_MODE_CUT, true, true, "take:a take:b"},
        {6, true, true, "take:a take:b"},
        {-1, true, true, "take:a take:b"},
        // Without a run panel nothing waits; without a site at all, nothing but the editor hears of it.
        {TAKE_MODE_WAITALL, false, true, "take:a mon:a take:b mon:b"},
    };
    Build("ab");
    SetTrigger(TRIGGER_MANUAL);
    for (const auto& each : cases) {
        panel = each.panel;
        run.liveUpdate = each.live;
        TakeGroup(each.mode);
        EXPECT_EQ(Log(), each.expected) << "mode " << each.mode << (each.panel ? "" : " without a run panel");
        EXPECT_EQ(status, each.panel ? STATUS_READY : "") << "mode " << each.mode;
        EXPECT_FALSE(IsTakeInProgress());
        status.clear();
    }

    g_pPlayoutSite = nullptr;
    TakeGroup(TAKE_MODE_WAITALL);
    EXPECT_EQ(Log(), "take:a take:b");
}

TEST_F(Take, OffLineOnlyTheModesUpToSixSendTheTransition)
{
    const struct {
        int mode;
        int pattern;
    } cases[] = {{TAKE_MODE_COMMAND, 5}, {TAKE_MODE_RUNJOB, 5}, {6, 5}, {7, 0}, {TAKE_MODE_CUT, 0}, {-1, 0}};
    g_bOnLine = false;
    run.panelEnabled = false;
    Build("a");
    Page('a')->SetValue(FIELD_PATTERN, 5);
    for (const auto& each : cases) {
        TakeEvent(Page('a'), each.mode);
        ASSERT_EQ(blocks.size(), 1) << "mode " << each.mode;
        EXPECT_EQ(blocks[0].nSource, CGTP_OFFLINE);
        EXPECT_EQ(blocks[0].nPattern, each.pattern) << "mode " << each.mode;
        blocks.clear();
    }
}

// Every page but the first of the group waits for its trigger; a key fires only a wait for a key.
TEST_F(Take, EachTriggerHoldsThePageUntilItsTime)
{
    const struct {
        int trigger;
        const char* expected;
    } cases[] = {
        {TRIGGER_MANUAL, "a 00:00:00:00, b 00:00:00:00, c 00:00:00:00"},
        {TRIGGER_GPI, "a 00:00:00:00, b 00:00:00:00, c 00:00:00:00"},
        // Each page stays on air for its own duration, a's 2 s and b's 3 s.
        {TRIGGER_TIMED, "a 00:00:00:00, b 00:00:02:00, c 00:00:05:00"},
        // One frame early for the system's delay, at the in times of 10 s and 20 s.
        {TRIGGER_TIME_CODE, "a 00:00:00:00, b 00:00:09:24, c 00:00:19:24"},
        // At the times of day 10:00:04:00 and 10:00:06:00.
        {TRIGGER_PC_CLOCK, "a 00:00:00:00, b 00:00:04:00, c 00:00:06:00"},
    };
    Build("abc");
    Page('a')->SetValue(FIELD_DURATION, Seconds(2));
    Page('b')->SetValue(FIELD_DURATION, Seconds(3));
    Page('b')->SetValue(FIELD_IN, Seconds(10));
    Page('c')->SetValue(FIELD_IN, Seconds(20));
    for (const auto& each : cases) {
        if (each.trigger == TRIGGER_PC_CLOCK) {
            time.timeOfDayAtStart = 10h;
            Page('b')->SetValue(FIELD_IN, PackTimeCode(10, 0, 4, 0));
            Page('c')->SetValue(FIELD_IN, PackTimeCode(10, 0, 6, 0));
        }
        SetTrigger(each.trigger);
        time.now = {};
        g_pClock = std::make_shared<CTimeCodeReader>(time);
        TakeGroup(TAKE_MODE_TAKE);
        std::string taken;
        for (const std::string& page : std::exchange(takenAt, {}))
            taken += (taken.empty() ? "" : ", ") + page;
        EXPECT_EQ(taken, each.expected) << "trigger " << each.trigger;
        ForgetKeys();
    }
}

TEST_F(Take, EscEndsTheWaitAndTheTake)
{
    Build("abc");
    SetTrigger(TRIGGER_MANUAL);
    key = VK_ESCAPE;
    TakeGroup(TAKE_MODE_TAKE);
    EXPECT_EQ(Log(), "take:a mon:a wait");
    EXPECT_TRUE(run.abortTake);
    EXPECT_EQ(status, STATUS_READY);

    // The next take starts afresh.
    key = VK_SPACE;
    TakeGroup(TAKE_MODE_TAKE);
    EXPECT_EQ(Log(), "take:a mon:a wait take:b mon:b wait take:c mon:c");
}

// A Run Job goes on from group to group, and with Cycle round the job again, passing over groups without a page.
TEST_F(Take, ARunGoesThroughTheJobUntilItIsStopped)
{
    Build("ab|-|c");
    SetTrigger(TRIGGER_MANUAL);
    run.liveUpdate = false;
    run.running = true;
    TakeEvent(Page('a'), TAKE_MODE_RUNJOB);
    EXPECT_EQ(Log(), "freeze wait take:a wait take:b wait take:c thaw");

    run.cycle = true;
    pressEscAfterTakes = 5;
    TakeEvent(Page('b'), TAKE_MODE_RUNJOB);
    EXPECT_EQ(Log(), "freeze wait take:b wait take:c wait take:a wait take:b wait take:c wait thaw");
    EXPECT_TRUE(run.abortTake);
    EXPECT_EQ(status, STATUS_READY);
}

} // namespace
