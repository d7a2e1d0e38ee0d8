/*
 * Turns parsed remote commands into actions on the job, the sequencer, the shot box and the frame.
 * The verb functions choose by the command's object word, by its argument or by both, and many
 * ignore a word they do not know. The active workspace often decides whether the sequencer or the
 * shot box is addressed. Much of the work is posted, so a verb can return before its effect is
 * seen.
 */
#include "remote/Actions.h"

#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Text.h"
#include "platform/board/Zrp.h"
#include "platform/store/Store.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "remote/RemoteControl.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Frame.h"

#include <map>

namespace {

// Keeps a jog control that repeats its key from flooding the lists.
constexpr ULONGLONG MOVE_INTERVAL_MILLISECONDS = 100;
// In the sequencer a page is this many single steps; the shot box is also told that a whole page
// is meant.
constexpr int EVENTS_PER_PAGE = 4;

struct Move {
    int events;     // in the sequencer; negative is up
    bool wholePage; // in the shot box
};

constexpr Keyword<Move> MOVES[]{
    {"down", {1, false}},
    {"up", {-1, false}},
    {"pageup", {-EVENTS_PER_PAGE, true}},
    {"pagedown", {EVENTS_PER_PAGE, true}},
};

bool InSequencer()
{
    return g_nWorkspace == WORKSPACE_SEQUENCER;
}

void FindInShotBox(const std::string& number)
{
    if (EnterShotNumber(number))
        bars::ShotBox().FindNumberSilently();
}

void PlayStill(int number, int code)
{
    if (const std::optional<StoreImageRecord> image = StoreGetRecord(number))
        bars::JobList().PlayStoreImage(code, *image);
}

// An untitled job goes to a generated free file name without a prompt. A job that has a path is
// saved there, with prompting allowed.
void SaveJob()
{
    if (g_bUntitled || IsUntitledJobPath(g_szJobPath))
        CRemoteControl::FileIO(REMOTE_FILE_SAVE_AS, GetFreeJobFileName(), PROMPT_SKIP);
    else
        CRemoteControl::FileIO(REMOTE_FILE_SAVE, g_szJobPath, PROMPT_ASK);
}

// A nonzero number is compared with the event's number alone, never with its names. Otherwise just
// one name is compared, ignoring case: the render name if it is at least as long as the argument,
// else the path name. With "intro", an event without a render name is therefore judged by its path
// name.
bool AnswersTo(const CRollEvent& event, const std::string& argument)
{
    if (const int number = NumberArgument(argument).value_or(0))
        return LeadingInt(event.NumberText()) == number;
    const CNameField* name = event.NameField();
    if (!name)
        return false;
    const bool byRenderName = name->GetRenderName().size() >= argument.size();
    return EqualsNoCase(argument, byRenderName ? name->GetRenderName() : name->GetPathName());
}

void TakeStart(const std::string& argument)
{
    // In the store workspace the shot box takes the entered number, and an argument it refuses
    // takes nothing. Elsewhere a number plays that still directly, and anything else becomes the
    // frame's normal take.
    if (g_nWorkspace == WORKSPACE_STORE) {
        if (EnterShotNumber(argument))
            bars::ShotBox().PostTake();
    }
    else if (const std::optional<int> number = NumberArgument(argument)) {
        PlayStill(*number, SNC_TAKESTORE);
    }
    else {
        PostFrameCommand(ID_TAKE_TO_VIDEO);
    }
    SetCursor(g_hArrowCursor);
}

void StopRun()
{
    if (!g_pRunPanel) {
        StopBoard();
        return;
    }
    // The request is set before OnStop, so code that OnStop runs already sees it.
    g_pRunPanel->m_run.stopRequest = true;
    g_pRunPanel->OnStop();
    CurrentRunState().remoteRunning = false;
}

bool AcceptMove(const Move& move)
{
    static std::map<int, ULONGLONG> g_adwLastMoveTick;
    const ULONGLONG now = GetTickCount64();
    // Each distinct step count has its own clock, so an "up" right after a "down" is not held
    // back. A new entry starts at 0. Refused moves leave the clock alone: with a key repeating
    // every 30 ms, the moves at 30, 60 and 90 are dropped and the one at 120 passes.
    ULONGLONG& last = g_adwLastMoveTick[move.events];
    if (now - last < MOVE_INTERVAL_MILLISECONDS)
        return false;
    last = now;
    return true;
}

void InsertBeforeCurrent(const std::string& argument)
{
    g_pSeqEventEdit->OnLogUp();
    if (!NumberArgument(argument))
        return;
    // The search below can change the current event, so the new item is remembered here. Get may
    // return null, and then no jump back is made.
    const EventRef logged{GetCurrentEvent()};
    // Unchecked, the shot box reads the number as a still's.
    bars::ShotBox().CheckStoreSource();
    FindInShotBox(argument);
    // Finding the still also makes current an item that shows it already. The still belongs in the new item, and the
    // other keeps its name and timing.
    if (const CRollEvent* item = logged.Get())
        GoToItem(EventToStripPos(item));
    bars::JobList().DropStoreSelectionAtCurrentItem();
}

} // namespace

void RunFileVerb(const ControlCommand& command)
{
    static constexpr Keyword<int> KINDS[]{
        {"open", REMOTE_FILE_OPEN},
        {"new", REMOTE_FILE_NEW},
        {"saveas", REMOTE_FILE_SAVE_AS},
        {"save", REMOTE_FILE_SAVE},
        {"mru1", REMOTE_FILE_RECENT_FIRST},
        {"mru2", REMOTE_FILE_RECENT_FIRST + 1},
        {"mru3", REMOTE_FILE_RECENT_FIRST + 2},
        {"mru4", REMOTE_FILE_RECENT_FIRST + 3},
        {"mru5", REMOTE_FILE_RECENT_LAST},
    };
    const std::optional<int> kind = MatchKeyword(command.object, KINDS);
    // Only "save" chooses its own path and ignores the argument; the other kinds pass the argument
    // on.
    if (kind == REMOTE_FILE_SAVE)
        SaveJob();
    else if (kind)
        CRemoteControl::FileIO(*kind, command.argument, PROMPT_SKIP);
}

void RunLogVerb(const ControlCommand& command)
{
    // Logging down has a counterpart outside the sequencer; logging up has none and is ignored
    // there.
    if (command.object.starts_with("down"))
        PostFrameCommand(InSequencer() ? ID_LOG_DOWN : ID_LOG_EVENT);
    else if (command.object.starts_with("up") && InSequencer())
        PostFrameCommand(ID_LOG_UP);
}

ControlAnswer RunFindPlaylistVerb(const ControlCommand& command)
{
    for (CRollEvent* event : AllEvents()) {
        if (!AnswersTo(*event, command.argument))
            continue;
        // The first match ends the search. If it leads to no item, only the jump is left out and
        // the answer is still TRUE.
        if (const CRollEvent* item = ItemOrFirstPlayable(event))
            GoToItem(EventToStripPos(item));
        return {TRUE};
    }
    return {};
}

void RunFindVerb(const ControlCommand& command)
{
    if (NumberArgument(command.argument))
        FindInShotBox(command.argument);
}

void RunTakeVerb(const ControlCommand& command)
{
    if (command.object.starts_with("advance")) {
        PostFrameCommand(IDC_RUN_TAKE_NEXT);
    }
    else if (command.object.starts_with("predefined")) {
        // The number is not held to the four presets: 5 makes the shot box follow the workspace.
        bars::ShotBox().PostPresetPress(static_cast<UINT>(LeadingInt(command.argument)));
    }
    else if (command.object.starts_with("current")) {
        PostFrameCommand(IDC_RUN_JOB);
    }
    else {
        // Any other object word, an empty one included, is a plain take.
        TakeStart(command.argument);
    }
}

void RunSetupVerb(const ControlCommand& command)
{
    if (const std::optional<int> number = NumberArgument(command.argument))
        PlayStill(*number, PLAY_STORE_PREVIEW);
    else
        SendFrameCommand(ID_SETUP_EVENT_KEY);
}

void RunRunVerb(const ControlCommand& command)
{
    if (command.object.starts_with("current")) {
        // Set before the command is posted, so that the flag is in place when the frame handles
        // it.
        CurrentRunState().remoteRunning = true;
        PostFrameCommand(IDC_RUN_TAKE_NEXT);
    }
    else if (command.object.starts_with("start")) {
        GoToItem(1);
        CurrentRunState().remoteRunning = true;
        PostFrameCommand(IDC_RUN_JOB);
    }
    else if (command.object.starts_with("stop")) {
        StopRun();
    }
}

void RunMoveVerb(const ControlCommand& command)
{
    const std::optional<Move> move = MatchKeyword(command.object, MOVES);
    if (!move || !AcceptMove(*move))
        return;
    if (InSequencer()) {
        for (int step = 0; step < std::abs(move->events); ++step)
            move->events > 0 ? g_pSeqEventEdit->SelectNextEvent() : g_pSeqEventEdit->SelectPreviousEvent();
    }
    else if (command.argument.empty()) {
        bars::ShotBox().PostStep(move->events, move->wholePage);
    }
    else {
        // With an argument, the line count comes from it alone; the object word then matters only
        // for the interval check above.
        bars::ShotBox().PostMoveStoreLines(LeadingInt(command.argument));
    }
}

void RunSequencerVerb(const ControlCommand& command)
{
    // Deleting works in any workspace, inserting only in the sequencer.
    if (command.object.starts_with("delete"))
        frame::CutEvent();
    else if (command.object.starts_with("insert") && InSequencer())
        InsertBeforeCurrent(command.argument);
}
