// The six workspaces, and the switch between them.
#include "app/TessalyApp.h"

#include "app/children/ChildFrames.h"
#include "app/commands/ActiveEditor.h"
#include "app/frame/MainFrame.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/CGView.h"
#include "editors/cg/EditorGlue.h"
#include "editors/effects/DVEView.h"
#include "editors/effects/LogoView.h"
#include "editors/grab/FrameDoc.h"
#include "editors/grab/FrameView.h"
#include "editors/store/StoreDoc.h"
#include "editors/store/StoreView.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/views/DocTemplate.h"
#include "platform/grabber/Grabber.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/store/StoreIds.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/list/RollView.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>

namespace {

/// The CG workspace's document: only its title.
class CKesto2Doc : public CDocument {
public:
    bool OnNewDocument() override
    {
        SetTitle(g_chEdition == 'C' ? "Preview" : "CG Editor");
        return true;
    }
};

// One row of the table below. The view is reached through a function because the table is constant
// while the view pointers change at run time.
struct Workspace {
    WorkspaceMode mode;
    UINT command; ///< also the id of its menu and its keys
    std::unique_ptr<CMultiDocTemplate> (*makeTemplate)(UINT resourceId, UINT menuId);
    CView* (*view)();
};

// Taking the global itself as template argument gives each pointer a plain function, whose address
// fits in a constant table and which reads the pointer anew at each call.
template <auto& pointer>
CView* ViewIn()
{
    return pointer;
}

/// In the order of the document templates.
constexpr Workspace WORKSPACES[] = {
    {WORKSPACE_CG, ID_WORKSPACE_CG, CMultiDocTemplate::For<CKesto2Doc, CChildFrame, CGView>, ViewIn<g_pCGView>},
    {WORKSPACE_SEQUENCER, ID_WORKSPACE_SEQUENCER, CMultiDocTemplate::For<RollDoc, CChildRollFrame, RollView>,
     ViewIn<g_pRollView>},
    {WORKSPACE_ANIMATION, ID_WORKSPACE_ANIMATION, CMultiDocTemplate::For<DVEDoc, CDveChildFrame, DVEView>,
     ViewIn<g_pDVEView>},
    {WORKSPACE_STORE, ID_WORKSPACE_STORE, CMultiDocTemplate::For<StoreDoc, CStoreChildFrame, StoreView>,
     ViewIn<g_pStoreView>},
    {WORKSPACE_FRAME_GRAB, ID_WORKSPACE_FRAME_GRAB, CMultiDocTemplate::For<FrameDoc, CFrameChildFrame, FrameView>,
     ViewIn<g_pFrameView>},
    {WORKSPACE_LOGO, ID_WORKSPACE_LOGO, CMultiDocTemplate::For<LogoDoc, CLogoChildFrame, LogoView>,
     ViewIn<g_pLogoView>},
};

// Frame grabbing is refused with a beep on this board type, the animation workspace silently in
// edition C.
bool IsRefused(WorkspaceMode mode)
{
    if (mode == WORKSPACE_FRAME_GRAB && g_nBoardType == BOARD_TYPE_5200) {
        MessageBeep(MB_OK);
        return true;
    }
    return mode == WORKSPACE_ANIMATION && g_chEdition == 'C';
}

/// The CG editor takes the page's length from its layout.
void StoreLengthInLayout(CRollEvent* event)
{
    // Stays null without an event, for an event that is no page, for an empty layout or without a
    // frames field; the layout then keeps its length.
    const CFramesField* frames = event && event->IsPage() && !event->m_pLayout.empty() ? event->FramesField() : nullptr;
    if (frames)
        setLayoutDuration(&event->m_pLayout, frames->m_nFrames);
}

// Works on g_nWorkspace, so it must run before SwitchWorkspace stores the new mode there.
void LeaveWorkspace()
{
    switch (g_nWorkspace) {
    case WORKSPACE_CG:
        if (g_chEdition != 'C')
            SendCGCommand(CGCMD_UPDATE, GetCurrentEvent() ? CGUPDATE_IF_EDITED : CGUPDATE_ALWAYS);
        break;
    case WORKSPACE_SEQUENCER:
        // The open entry is committed before the length is copied, as it may change the very field
        // that StoreLengthInLayout reads.
        CommitActiveEditor();
        // Only raises a flag; the switch does not wait for the run to end.
        if (g_pRunPanel)
            g_pRunPanel->m_run.stopRequest = true;
        StoreLengthInLayout(GetCurrentEvent());
        break;
    case WORKSPACE_ANIMATION:
        if (GetLayoutType(nullptr) == TITLE_ANIMATION)
            SendToEditor(WORKSPACE_ANIMATION, CGCMD_UPDATE);
        break;
    case WORKSPACE_FRAME_GRAB:
        SendToEditor(WORKSPACE_FRAME_GRAB, ID_GRAB_SUSPEND);
        break;
    default:
        break;
    }
}

/// `opened`: the workspace's window has just been made.
void CatchUpWithJob(CMainFrame& frame, bool opened)
{
    // Here g_nWorkspace is already the new workspace, and its view has been opened or activated,
    // so the commands below find their receiver.
    switch (g_nWorkspace) {
    case WORKSPACE_CG:
        if (g_chEdition != 'C' && g_apEditorBar[WORKSPACE_CG])
            frame.Send(WM_COMMAND, CGCMD_REFRESH, REFRESH_ON_RETURN);
        break;
    case WORKSPACE_SEQUENCER:
        if (opened)
            frame.ShowOnLineState();
        frame.Send(WM_COMMAND, ID_SHOW_EDIT_EVENT);
        break;
    case WORKSPACE_ANIMATION:
        SendToEditor(WORKSPACE_ANIMATION, CGCMD_REFRESH);
        break;
    case WORKSPACE_STORE:
        // Posted rather than sent, so the check starts from the message loop after the switch is
        // complete. It is due only when the window has just been made in a recovered session.
        if (opened && g_bRecovered)
            frame.Post(WM_COMMAND, ID_STORE_CHECK);
        break;
    default:
        break;
    }
    // The scrapbook offers only pages in the CG workspace and any kind elsewhere. Edition C leaves
    // its scrapbook type alone and updates the shot box instead, in two workspaces.
    if (g_chEdition != 'C')
        SB_CurType(g_nWorkspace == WORKSPACE_CG ? SCRAP_PAGE : SCRAP_ANY_KIND);
    else if (g_nWorkspace == WORKSPACE_SEQUENCER || g_nWorkspace == WORKSPACE_STORE)
        bars::ShotBox().FollowWorkspace();
}

void ActivateWorkspaceView(CView& view)
{
    CMDIChildWnd& child = *view.GetParentFrame();
    const bool maximized = child.OpensMaximized();
    // Activation hands the maximised state from child to child; anything else would flicker.
    if (IsIconic(child) || !child.IsShown())
        ShowWindow(child, maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    frame::SetActiveView(&view);
}

} // namespace

std::optional<WorkspaceMode> WorkspaceOfCommand(UINT id)
{
    // Compares the command member of each row; an id that belongs to no workspace gives no value.
    const auto* found = std::ranges::find(WORKSPACES, id, &Workspace::command);
    return found == std::end(WORKSPACES) ? std::nullopt : std::optional{found->mode};
}

void CTessalyApp::AddWorkspaceTemplates()
{
    // The order matters: SwitchWorkspace uses a row's index as the template's number. The store is
    // row 3, so its template must be number 3.
    for (const Workspace& workspace : WORKSPACES)
        AddDocTemplate(workspace.makeTemplate(workspace.command, 0));
}

std::vector<HMENU> CTessalyApp::WorkspaceMenus() const
{
    std::vector<HMENU> menus;
    // The size of the list doubles as the index of the next template, so each round must add
    // exactly one entry, even for a null menu. The first missing template ends the loop.
    while (const CMultiDocTemplate* docTemplate = GetDocTemplate(menus.size()))
        menus.push_back(docTemplate->Menu());
    return menus;
}

// The old workspace saves its state and hides its bars first; then the mode changes, and the new
// bars and view appear. Asking for the workspace that is already active does nothing.
void CTessalyApp::SwitchWorkspace(WorkspaceMode mode)
{
    const auto* workspace = std::ranges::find(WORKSPACES, mode, &Workspace::mode);
    // The views call this when they are activated, which they also are in the course of a switch.
    if (workspace == std::end(WORKSPACES) || m_bSwitching || m_frame->m_bDestroying || mode == m_nLastWorkspace ||
        IsRefused(mode))
        return;
    // Turns away nested calls until this function returns, by whatever path.
    const ScopedValue switching{m_bSwitching, true};

    // At the first switch there is no workspace to leave.
    if (m_nLastWorkspace != WORKSPACE_NONE) {
        LeaveWorkspace();
        m_frame->HideWorkspaceBars();
    }
    // Both change together: the global tells the rest of the program where it is, the member lets
    // the next call recognise a repeated request.
    m_nLastWorkspace = g_nWorkspace = mode;
    m_frame->ShowWorkspaceBars();
    m_frame->ShowCommandPrompt(0);

    CView* const view = workspace->view();
    // A null pointer and a view whose window is gone both count as closed, and the template then
    // makes a new document and window.
    const bool opened = !view || !view->HasWindow();
    if (opened)
        GetDocTemplate(static_cast<size_t>(workspace - WORKSPACES))->OpenDocumentFile();
    else
        ActivateWorkspaceView(*view);

    m_frame->UpdateToolsMenu(mode);
    m_frame->UpdateTitle();
    CatchUpWithJob(*m_frame, opened);
    // Comes last, because opening or activating a window moves the focus.
    m_frame->FocusEditor();
}
