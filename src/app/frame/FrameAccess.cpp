// The ways into the frame for the windows around it.
#include "shared/Frame.h"

#include "app/TessalyApp.h"
#include "app/frame/MainFrame.h"

namespace {

CMainFrame& Frame()
{
    return *g_pMainFrame;
}

} // namespace

CJobList& bars::JobList()
{
    return *Frame().m_wndJobList;
}

CProgramChannelBar& bars::ProgramChannels()
{
    return *Frame().m_wndProgramStrips;
}

CShotBoxBar& bars::ShotBox()
{
    return *Frame().m_wndShotBoxBar;
}

CEditDialogBar& bars::EditDialog()
{
    return *Frame().m_wndEditDialogBar;
}

CStoreInfoBar& bars::StoreInfo()
{
    return *Frame().m_wndStoreInfoBar;
}

CStoreFolioBar& bars::StoreFolio()
{
    return *Frame().m_wndPageBar;
}

CStatusBar& bars::Status()
{
    return *Frame().m_wndStatusBar;
}

CToolBar& bars::EditorTools()
{
    return *Frame().m_wndEditorToolBar;
}

CGToolBar& bars::CGTools()
{
    return *Frame().m_wndCGToolBar;
}

CGPaletteBar& bars::CGPalette()
{
    return *Frame().m_wndCGPageBar;
}

CAnimationAttribBar& bars::Animation()
{
    return *Frame().m_wndDVEBar;
}

CPaletteBar& bars::AnimationPalette()
{
    return *Frame().m_wndAnimationPalette;
}

CLogoBar& bars::Logo()
{
    return *Frame().m_wndLogoBar;
}

CPaletteBar& bars::LogoPalette()
{
    return *Frame().m_wndLogoPalette;
}

CFrameGrabBar& bars::FrameGrab()
{
    return *Frame().m_wndFrameGrabBar;
}

CRunPanel& bars::RunPanel()
{
    return *Frame().m_dlgRunPanel;
}

HWND bars::SequencerTabs()
{
    return Frame().m_hwndSequencerTabs;
}

CControlBar* bars::Find(UINT barId)
{
    return Frame().GetControlBar(barId);
}

CControlBar* bars::Attributes()
{
    return Frame().GetAttributeBar();
}

HWND frame::Window()
{
    return g_pMainFrame ? g_pMainFrame->m_hWnd : nullptr;
}

bool frame::IsShown()
{
    return Frame().IsShown();
}

LRESULT frame::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Frame().Send(message, wParam, lParam);
}

bool frame::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Frame().Post(message, wParam, lParam);
}

void frame::FocusEditor()
{
    Frame().FocusEditor();
}

void frame::SetActiveView(CView* view, bool notify)
{
    Frame().SetActiveView(view, notify);
}

void frame::SwitchWorkspace(WorkspaceMode mode)
{
    g_theApp.SwitchWorkspace(mode);
}

void frame::RecalcLayout()
{
    Frame().RecalcLayout();
}

void frame::RecalcBarLayout()
{
    Frame().RecalcBarLayout();
}

void frame::RedockBottomBars()
{
    Frame().RedockBottomBars();
}

void frame::FloatBar(CControlBar& bar, POINT where)
{
    Frame().FloatControlBar(&bar, where);
}

void frame::UpdateTitle()
{
    Frame().UpdateTitle();
}

void frame::ShowFrame(bool show)
{
    Frame().ShowFrame(show);
}

void frame::ToggleOnLine()
{
    Frame().ToggleOnLine();
}

void frame::RefreshRunPanel()
{
    Frame().RefreshRunPanel();
}

void frame::ClearChangeMarks()
{
    Frame().ClearChangeMarks();
}

bool frame::NewJob()
{
    return Frame().OnFileNew();
}

void frame::LogEvent()
{
    Frame().OnLogEvent();
}

void frame::CutEvent()
{
    Frame().OnCutEvent();
}

bool& frame::QuietLoad()
{
    return Frame().m_bQuietLoad;
}

bool& frame::StandardBackground()
{
    return Frame().m_bStandardBackground;
}

bool frame::IsDestroying()
{
    return Frame().m_bDestroying;
}

SIZE frame::ThumbSize()
{
    return {Frame().m_nThumbWidth, Frame().m_nThumbHeight};
}

int frame::ThumbDepth()
{
    return Frame().m_nThumbDepth;
}

void frame::SetThumbFormat(SIZE size, int depth)
{
    Frame().m_nThumbWidth = size.cx;
    Frame().m_nThumbHeight = size.cy;
    Frame().m_nThumbDepth = depth;
}

HWND& frame::HostWindow()
{
    return Frame().m_hWndHost;
}

HWND& frame::PartnerWindow()
{
    return Frame().m_hWndPartner;
}

void frame::NewOrReopenJob()
{
    Frame().NewOrReopenJob();
}

void frame::UpdateRecentJobMenus()
{
    Frame().UpdateRecentJobMenus();
}

bool frame::TranslateFrameKey(MSG& message)
{
    return Frame().CMDIFrameWnd::PreTranslateMessage(&message);
}

std::unique_ptr<CGHostDlg>& frame::CGHostDialog()
{
    return Frame().m_pCGHostDlg;
}

std::unique_ptr<CRollContainerDlg>& frame::RollList()
{
    return Frame().m_pRollList;
}

RECT frame::FreeClientRect()
{
    return Frame().GetFreeClientRect();
}

std::string& frame::RemoteFileName()
{
    return Frame().m_szRemoteFileName;
}

int& frame::RemotePrompt()
{
    return Frame().m_nRemotePromptMode;
}

LRESULT frame::ScrapbookNotify(WPARAM code, LPARAM record)
{
    return Frame().OnScrapbookNotify(code, record);
}
