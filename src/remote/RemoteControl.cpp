#include "remote/RemoteControl.h"

#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/bars/ControlBar.h"
#include "remote/Actions.h"
#include "remote/Settings.h"
#include "remote/WaitingCalls.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

#include <map>

namespace {

constexpr size_t LONGEST_TEXT = MAX_PATH - 1;
// Stands in the frame's name buffer for the commands that need no name, so that they ask for none.
constexpr char NO_FILE_NAME[] = "Save";

constexpr int WINDOW_CODE_FRAME = 0;
const std::map<int, UINT> BAR_CODES{
    {1, IDW_JOB_STRIP},       {2, IDW_SCRAP_BOOK_BAR}, {4, IDW_EDIT_DIALOG_BAR},      {8, IDW_ANIMATION_BAR},
    {10, IDW_FRAME_GRAB_BAR}, {12, IDW_LOGO_BAR},      {13, IDW_PROGRAM_CHANNEL_BAR}, {15, IDW_STORE_INFO_BAR},
};
const std::map<int, WorkspaceMode> EDITOR_CODES{
    {3, WORKSPACE_CG},         {5, WORKSPACE_SEQUENCER}, {7, WORKSPACE_ANIMATION},
    {9, WORKSPACE_FRAME_GRAB}, {11, WORKSPACE_LOGO},     {14, WORKSPACE_STORE},
};

// 0 when there is nothing to send.
UINT FileCommandOf(int kind, const std::string& name)
{
    if (kind >= REMOTE_FILE_RECENT_FIRST && kind <= REMOTE_FILE_RECENT_LAST)
        return ID_RECENT_JOB_FIRST + kind - REMOTE_FILE_RECENT_FIRST;
    if (kind == REMOTE_FILE_NEW)
        return ID_JOB_NEW;
    if (name.empty())
        return 0;
    if (kind == REMOTE_FILE_SAVE)
        return ID_JOB_SAVE;
    // A name that was cut short would be another file's.
    if (name.size() > LONGEST_TEXT)
        return 0;
    return kind == REMOTE_FILE_OPEN ? ID_JOB_OPEN : kind == REMOTE_FILE_SAVE_AS ? ID_JOB_SAVE_AS : 0;
}

// Whether a call waits while the job is busy (see WaitingCalls.h); null for one that never waits.
using CallKindOf = std::optional<CallKind> (*)(const ControlCommand&);

template <CallKind KIND>
std::optional<CallKind> Always(const ControlCommand&)
{
    return KIND;
}

std::optional<CallKind> NeverWaits(const ControlCommand&)
{
    return std::nullopt;
}

// "take current" runs the whole job.
std::optional<CallKind> TakeCallKind(const ControlCommand& command)
{
    return command.object.starts_with("current") ? CallKind::Exclusive : CallKind::Play;
}

// "run start" runs the whole job; "run stop" is a way off air.
std::optional<CallKind> RunCallKind(const ControlCommand& command)
{
    if (command.object.starts_with("stop"))
        return std::nullopt;
    return command.object.starts_with("start") ? CallKind::Exclusive : CallKind::Play;
}

} // namespace

HWND CRemoteControl::GetWindow(int code)
{
    if (const auto bar = BAR_CODES.find(code); bar != BAR_CODES.end())
        return BarWindow(bar->second);
    if (const auto editor = EDITOR_CODES.find(code); editor != EDITOR_CODES.end())
        return g_apEditorBar[editor->second] ? g_apEditorBar[editor->second]->m_hWndEditor : nullptr;
    return code == WINDOW_CODE_FRAME ? frame::Window() : nullptr;
}

bool CRemoteControl::Command(long wParam, long lParam)
{
    // A client's lParam is never a record of ours: the frame and the editors honour only the ones they vouch for.
    return frame::Send(WM_COMMAND, static_cast<DWORD>(wParam), lParam) != 0;
}

void CRemoteControl::FileIO(int kind, const std::string& name, int promptMode)
{
    const UINT command = FileCommandOf(kind, name);
    if (command == 0)
        return;
    const bool named = command == ID_JOB_OPEN || command == ID_JOB_SAVE_AS;
    const ScopedValue fileName{frame::RemoteFileName(), named ? name : NO_FILE_NAME};
    const ScopedValue prompt{frame::RemotePrompt(), promptMode};
    SendFrameCommand(command);
}

ControlAnswer CRemoteControl::Execute(const std::string& verb, const std::string& object, const std::string& argument)
{
    using Verb = std::function<ControlAnswer(const ControlCommand&)>;
    struct VerbEntry {
        Verb run;
        CallKindOf kind;
    };
    const auto silent = [](void (*action)(const ControlCommand&)) {
        return [action](const ControlCommand& command) {
            action(command);
            return ControlAnswer{};
        };
    };
    const Keyword<VerbEntry> verbs[]{
        {"file", {silent(RunFileVerb), Always<CallKind::Exclusive>}},
        {"get", {[this](const ControlCommand& command) { return RunGetVerb(command, m_cursors); }, NeverWaits}},
        {"log", {silent(RunLogVerb), Always<CallKind::Exclusive>}},
        {"findplaylist", {RunFindPlaylistVerb, Always<CallKind::Edit>}},
        {"find", {silent(RunFindVerb), Always<CallKind::Edit>}},
        {"take", {silent(RunTakeVerb), TakeCallKind}},
        {"setup", {silent(RunSetupVerb), Always<CallKind::Play>}},
        {"set", {RunSetVerb, SetCallKind}},
        {"run", {silent(RunRunVerb), RunCallKind}},
        {"move", {silent(RunMoveVerb), Always<CallKind::Edit>}},
        {"sequencer", {silent(RunSequencerVerb), Always<CallKind::Exclusive>}},
    };
    const std::optional<VerbEntry> entry = MatchKeyword(ToLower(verb), verbs);
    if (!entry)
        return {};
    ControlCommand command{ToLower(object), argument};
    if (const std::optional<CallKind> kind = entry->kind(command); kind && MustWait(*kind)) {
        // Quiet then is quiet later.
        Defer([run = entry->run, command = std::move(command), quiet = g_bQuiet] {
            const ScopedValue keepQuiet{g_bQuiet, quiet};
            run(command);
        });
        return {0, WaitingAnswer()};
    }
    ControlAnswer answer = entry->run(command);
    answer.text.resize(std::min(answer.text.size(), LONGEST_TEXT));
    return answer;
}

int CRemoteControl::AppControl(const std::string& verb, const std::string& object)
{
    const ScopedValue quiet{g_bQuiet, true};
    return Execute(verb, object, {}).value;
}
