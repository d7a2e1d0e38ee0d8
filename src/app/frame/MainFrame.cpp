// The frame's life, and what it handles through its message map.
#include "app/frame/MainFrame.h"

#include "app/Messages.h"
#include "app/TessalyApp.h"
#include "app/commands/CommandTable.h"
#include "app/startup/HostWatcher.h"
#include "editors/bars/CGToolBar.h"
#include "editors/bars/EditDialogBar.h"
#include "editors/bars/PaletteBars.h"
#include "editors/cg/CGHostDlg.h"
#include "editors/effects/DVEView.h"
#include "editors/effects/LogoView.h"
#include "editors/grab/FrameGrabBar.h"
#include "editors/store/StoreBars.h"
#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "platform/framework/bars/StatusBar.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/editor/EventEditBar.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/list/RollView.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/Edition.h"
#include "shared/HostLink.h"
#include "shared/MenuState.h"

#include <climits>
#include <optional>
#include <string>

CMainFrame* g_pMainFrame = nullptr;

namespace {

class FrameForJob final : public FrameSite {
public:
    int ShowMessage(const std::string& text, UINT style) override
    {
        return ToolkitMessageBox(frame::Window(), text, g_szCaption, style);
    }
    bool IsRunPanelShowing() const override { return g_pRunPanel && g_pRunPanel->IsShown(); }
    void UpdateEventMenu() override { UpdateEventCommands(g_nWorkspace); }
    void ShowSequencer() override { frame::Post(WM_COMMAND, ID_WORKSPACE_SEQUENCER); }
} g_frameForJob;

template <class... Parts>
void Construct(std::unique_ptr<Parts>&... parts)
{
    ((parts = std::make_unique<Parts>()), ...);
}

void OpenStillStore(HWND frame)
{
    // One crash is usually an accident; after the second the store is worth checking.
    constexpr int runsBeforeCheck = 2;
    OpenStore(MakeProgramPath("STORE"), frame, g_nRunCount > runsBeforeCheck && !g_bEmbedded);
}

} // namespace

CMainFrame::CMainFrame()
{
    g_pMainFrame = this;
    g_nHostNotifyMsg = g_nOemState == OEM_KESTO ? g_msgKestoNotify : g_msgEditorNotify;
    Construct(m_wndStoreInfoBar, m_wndShotBoxBar, m_wndEditDialogBar, m_wndSequencerBar, m_dlgEventEdit, m_dlgRunPanel,
              m_wndProgramStrips, m_wndPageBar, m_wndStorePalette, m_wndScrapBookBar, m_wndStatusBar, m_wndToolBar,
              m_wndEditorToolBar, m_wndSequencerToolBar, m_wndCGToolBar, m_wndCGPageBar, m_wndJobList, m_wndDVEBar,
              m_wndAnimationPalette, m_wndAnimationToolBar, m_wndFrameGrabBar, m_wndLogoBar, m_wndLogoPalette);
    g_pSeqEventEdit = m_dlgEventEdit.get();
}

CMainFrame::~CMainFrame()
{
    g_pSeqEventEdit = nullptr;
    g_pMainFrame = nullptr;
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& create)
{
    create.x = g_display.x;
    create.y = g_display.y;
    create.cx = g_display.width;
    create.cy = g_display.height;
    return CMDIFrameWnd::PreCreateWindow(create);
}

int CMainFrame::OnCreate(CREATESTRUCT& create)
{
    if (CMDIFrameWnd::OnCreate(create) == -1)
        return -1;
    // Only one of two entries with one id would ever run, so a program built that way must not start.
    if (const std::optional<UINT> id = CommandServedTwice()) {
        ToolkitMessageBox(m_hWnd, "Command " + std::to_string(*id) + " has two handlers.", GetProductTitle(),
                          MB_OK | MB_ICONSTOP);
        return -1;
    }
    // Each workspace's template brings its own keys.
    m_hAccelTable = nullptr;
    g_pFrameSite = &g_frameForJob;
    UpdateTitle();

    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateToolBars() || !CreateDialogBars())
        return -1;
    DockBars();
    HideIdleBars();

    StartTimer();
    OpenStillStore(m_hWnd);
    AnnounceProgram();
    m_bPlacementReady = true;
    return 0;
}

void CMainFrame::OnDestroy()
{
    m_bDestroying = true;
    g_pFrameSite = nullptr;
    StopTimer();
    m_pCGHostDlg.reset();
    m_pRollList.reset();
    if (!m_bClosing)
        TellPeersProgramCloses();
    CMDIFrameWnd::OnDestroy();
}

const MessageMap& CMainFrame::GetMessageMap() const
{
    static const MessageMap map{CMDIFrameWnd::GetMessageMap(),
                                {
                                    on::Message(WM_SETTEXT, &CMainFrame::OnSetText),
                                    on::Message(WM_HELP, &CMainFrame::OnHelpInfo),
                                    on::Message(WM_QUERYENDSESSION, &CMainFrame::OnQueryEndSession),
                                    on::Message(WM_ENDSESSION, &CMainFrame::OnEndSessionMessage),
                                    on::Message(WM_COPYDATA, &CMainFrame::OnCopyData),
                                    on::Message(WM_CHECK_HOST, &CMainFrame::OnCheckHost),
                                    on::Message(g_msgEditorNotify, &CMainFrame::OnEditorNotify),
                                    on::Message(g_msgKestoNotify, &CMainFrame::OnEditorNotify),
                                    on::Message(g_msgOriskaLoadNotify, &CMainFrame::OnOriskaLoadNotify),
                                    on::Message(g_msgGmwNotify, &CMainFrame::OnGmwNotify),
                                    on::Message(g_msgScrapbookNotify, &CMainFrame::OnScrapbookNotify),

                                    on::UpdateRange(0, USHRT_MAX, &CMainFrame::OnUpdateCommand),
                                }};
    return map;
}
