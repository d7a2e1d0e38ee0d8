#include "remote/RemoteControl.h"

#include "app/Commands.h"
#include "app/bars/EditorBar.h"
#include "app/frame/Frame.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/bars/ControlBar.h"
#include "remote/Actions.h"
#include "remote/Settings.h"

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
    const auto silent = [](void (*action)(const ControlCommand&)) {
        return [action](const ControlCommand& command) {
            action(command);
            return ControlAnswer{};
        };
    };
    const Keyword<Verb> verbs[]{
        {"file", silent(RunFileVerb)},
        {"get", [this](const ControlCommand& command) { return RunGetVerb(command, m_cursors); }},
        {"log", silent(RunLogVerb)},
        {"findplaylist", RunFindPlaylistVerb},
        {"find", silent(RunFindVerb)},
        {"take", silent(RunTakeVerb)},
        {"setup", silent(RunSetupVerb)},
        {"set", RunSetVerb},
        {"run", silent(RunRunVerb)},
        {"move", silent(RunMoveVerb)},
        {"sequencer", silent(RunSequencerVerb)},
    };
    const std::optional<Verb> run = MatchKeyword(ToLower(verb), verbs);
    ControlAnswer answer = run ? (*run)({ToLower(object), argument}) : ControlAnswer{};
    answer.text.resize(std::min(answer.text.size(), LONGEST_TEXT));
    return answer;
}

int CRemoteControl::AppControl(const std::string& verb, const std::string& object)
{
    const ScopedValue quiet{g_bQuiet, true};
    return Execute(verb, object, {}).value;
}
