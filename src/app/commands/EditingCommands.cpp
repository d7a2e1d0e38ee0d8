// The commands of the CG editor in which the frame has a share.
#include "app/commands/CommandTable.h"

#include "app/commands/ActiveEditor.h"
#include "editors/ImageRequests.h"
#include "editors/bars/EditDialogBar.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/list/Numbering.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/LiveRecord.h"
#include "platform/image/PictureLoader.h"
#include "playout/online/OnlineGenerator.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/HostLink.h"
#include "shared/WindowUtilities.h"
#include "shared/bars/EditorBar.h"

namespace {

/// Only the focused window gets it, so that it acts once.
template <UINT message>
Outcome SendToFocus(const FrameCommand&)
{
    const auto& editor = g_apEditorBar[g_nWorkspace];
    const HWND focus = GetFocus();
    const bool inNoControl = !focus || focus == frame::Window();
    SendMessage(inNoControl && editor ? editor->m_hWndEditor : focus, message, 0, 0);
    return Outcome::Ended;
}

/// The key is an accelerator, which takes it away from the edit boxes of the bars.
Outcome DeleteKey(const FrameCommand& command)
{
    const HWND focus = GetFocus();
    const auto& editor = g_apEditorBar[g_nWorkspace];
    const bool inEditBox = focus && (SendMessage(focus, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL);
    if (bars::EditDialog().HoldsFocus() || (inEditBox && (!editor || focus != editor->m_hWndEditor))) {
        SendMessage(focus, WM_KEYDOWN, VK_DELETE, 0);
        return Outcome::Ended;
    }
    return DoneIf(SendToEditor(g_nWorkspace, command.WParam()) != 0);
}

Outcome ToCGEditor(const FrameCommand& command)
{
    return DoneIf(SendToEditor(WORKSPACE_CG, command.WParam(), command.lParam) != 0);
}

Outcome PreviousField(const FrameCommand& command)
{
    const CEditDialogBar& bar = bars::EditDialog();
    if (!bar.HoldsFocus())
        return ToCGEditor(command);
    SetFocus(GetNextDlgTabItem(bar, GetFocus(), TRUE));
    return Outcome::Ended;
}

Outcome FocusFrame(const FrameCommand& command)
{
    SetFocus(frame::Window());
    return command.lParam != 0 ? Outcome::Ended : Outcome::PassOn;
}

Outcome ServeImageRequest(const FrameCommand& command)
{
    if (const auto* request = FindLiveRecord<ImageRequestBlock>(command.lParam))
        ResolveImageRequest(*request);
    return Outcome::Ended;
}

Outcome TellImageName(const FrameCommand& command)
{
    const auto* request = FindLiveRecord<ImageRequestBlock>(command.lParam);
    if (!request || !request->pSource)
        return Outcome::Ended;
    request->pSource->name = std::exchange(g_szImageRequestName, {});
    request->pSource->flags &= ~PICTURE_BROWSE;
    return Outcome::Done;
}

/// Beside a host that has sent no titles yet, the blank page goes into the job without counting as a change.
void ShowFirstPage()
{
    frame::RedockBottomBars();
    PumpPaintMessages();
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_FULL);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    bars::JobList().RefreshTiles();
    frame::ClearChangeMarks();
}

Outcome RefreshPage(const FrameCommand& command)
{
    static bool first = true;
    if (!g_apEditorBar[WORKSPACE_CG])
        return Outcome::Done;
    if (std::exchange(first, false) && g_nOemState != OEM_NONE && !g_bJobDelivered) {
        if (!DeliversOnlineFiles())
            ShowFirstPage();
    }
    else if (command.lParam == REFRESH_ON_RETURN) {
        // The command was posted, and the operator may have typed since.
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    }
    return Outcome::Done;
}

void OnEditorStarted()
{
    if (g_nOemState == OEM_HARVEL || g_nOemState == OEM_HOSTED)
        frame::Post(WM_COMMAND, CGCMD_REFRESH);
    g_pMainFrame->m_bMinimizeLocked = false;
    g_pMainFrame->PollStartFile();
}

Outcome RunGenerator(const FrameCommand& command)
{
    const auto code = static_cast<int>(command.lParam);
    if (code == CGGENERATOR_STOP) {
        StopOnlineGenerator();
    }
    else if ((code == CGGENERATOR_UPDATE_LAYOUTS || code == CGGENERATOR_IMPORT_SUBTITLES) && !IsJobBusy()) {
        CommitEditorPage();
        RunOnlineGenerator(code == CGGENERATOR_UPDATE_LAYOUTS ? GeneratorMode::UpdateLayouts
                                                              : GeneratorMode::ImportSubtitles);
    }
    return Outcome::Ended;
}

/// The title type decides the event's transition and length, which the sequencer shows.
void ShowNewTitleType()
{
    if (CRollEvent* event = GetCurrentEvent(); event && g_apEditorBar[WORKSPACE_SEQUENCER]) {
        event->ShowEffectInEditor();
        event->ShowInEditor();
    }
    RedrawEventList();
}

constexpr CommandEntry COMMANDS[] = {
    {ID_CUT, SendToFocus<WM_CUT>},
    {ID_COPY, SendToFocus<WM_COPY>},
    {ID_PASTE, SendToFocus<WM_PASTE>},
    {ID_DELETE_KEY, DeleteKey},
    {ID_PREVIOUS_FIELD, PreviousField},
    {ID_FOCUS_FRAME, FocusFrame},
    {ID_LOG_EVENT, RunFrame<&CMainFrame::OnLogEvent>},
    {ID_QUERY_IMAGE_NAME, TellImageName},
    {ID_EDITOR_STARTED, Run<OnEditorStarted>},
    {CGCMD_IMAGEREQUEST, ServeImageRequest},
    {CGCMD_REFRESH, RefreshPage},
    {CGCMD_GENERATOR, RunGenerator},
    {ID_CUT_EVENT, RunMenuItem<&CMainFrame::OnCutEvent>},
    {ID_COPY_EVENT, RunMenuItem<&CMainFrame::OnCopyEvent>},
    {ID_PASTE_EVENT, RunMenuItem<&CMainFrame::OnPasteEvent>},
    {ID_CHANGE_RENDER_NAME, RunMenuItem<&CMainFrame::OnChangeRenderFileName>},
    {ID_COMMIT_PAGE, RunMenuItem<&CMainFrame::OnCommitPage>},
};

} // namespace

CommandTable EditingCommands()
{
    return COMMANDS;
}

LRESULT RouteToCGEditor(const FrameCommand& command)
{
    const LRESULT result = SendToEditor(WORKSPACE_CG, command.WParam(), command.lParam);
    const bool typeChosen = command.id == CGID_TITLE_TYPE;
    if (command.code != CBN_SELCHANGE || (!typeChosen && command.id != CGID_TEMPLATE_LIST))
        return result;
    if (g_nHostTitleType >= 0)
        SetTitleType(typeChosen ? nullptr : GetCurrentEvent(), g_nHostTitleType);
    CommitActiveEditor();
    if (typeChosen)
        ShowNewTitleType();
    frame::FocusEditor();
    return result;
}
