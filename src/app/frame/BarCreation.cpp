// The frame's bars are all made at once; a workspace only shows and hides its own.
#include "app/frame/MainFrame.h"

#include "app/bars/ToolBars.h"
#include "editors/bars/CGToolBar.h"
#include "editors/bars/EditDialogBar.h"
#include "editors/bars/PaletteBars.h"
#include "editors/effects/DVEView.h"
#include "editors/effects/LogoView.h"
#include "editors/grab/FrameGrabBar.h"
#include "editors/store/StoreBars.h"
#include "platform/framework/bars/StatusBar.h"
#include "platform/toolkit/TabHost.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/SequencerIds.h"
#include "playout/sequencer/editor/EventEditBar.h"
#include "playout/sequencer/editor/EventEditorPage.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/Edition.h"
#include "shared/ResourceIds.h"

namespace {

constexpr SIZE SMALL_SCREEN{800, 600};

/// The title shows while the bar floats.
void Dress(CControlBar& bar, const char* title, DWORD dockSides)
{
    SetWindowText(bar, title);
    bar.EnableDocking(dockSides);
}

bool CreateToolBar(CMainFrame& frame, CToolBar& bar, UINT id, const char* title, UINT pictures,
                   const std::vector<ToolButton>& buttons)
{
    if (!bar.Create(&frame, CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, id))
        return false;
    Dress(bar, title, CBRS_ORIENT_HORZ);
    return bar.LoadPictures(pictures) && bar.SetButtons(buttons);
}

template <class Bar>
bool CreateDialogBar(CMainFrame& frame, Bar& bar, UINT id, const char* title, UINT templateId, DWORD side,
                     DWORD otherSides = 0)
{
    if (!bar.Create(&frame, templateId, side, id))
        return false;
    Dress(bar, title, side | otherSides);
    return true;
}

} // namespace

bool CMainFrame::CreateToolBars()
{
    if (m_wndCGToolBar->Create(this))
        Dress(*m_wndCGToolBar, "CG Toolbar", CBRS_ORIENT_HORZ);
    return CreateToolBar(*this, *m_wndToolBar, IDW_TOOLBAR, "Toolbar", IDB_EDITOR_TOOLBAR, ClipboardToolButtons()) &&
           CreateToolBar(*this, *m_wndEditorToolBar, IDW_EDITOR_TOOLBAR, "Main Toolbar", IDB_EDITOR_TOOLBAR,
                         EditorToolButtons()) &&
           CreateToolBar(*this, *m_wndSequencerToolBar, IDW_SEQUENCER_TOOLBAR, "Sequencer Toolbar",
                         IDB_SEQUENCER_TOOLBAR, EventToolButtons()) &&
           CreateToolBar(*this, *m_wndAnimationToolBar, IDW_ANIMATION_TOOLBAR, "Animation Toolbar",
                         IDB_SEQUENCER_TOOLBAR, EventToolButtons()) &&
           m_wndStatusBar->Create(this);
}

bool CMainFrame::CreateDialogBars()
{
    const auto bottom = [this](auto& bar, UINT id, const char* title, UINT templateId = IDD_EMPTY_BAR) {
        return CreateDialogBar(*this, *bar, id, title, templateId, CBRS_ALIGN_BOTTOM);
    };
    const auto right = [this](auto& bar, UINT id, const char* title, UINT templateId, DWORD otherSides = 0) {
        return CreateDialogBar(*this, *bar, id, title, templateId, CBRS_ALIGN_RIGHT, otherSides);
    };
    const bool created =
        CreateDialogBar(*this, *m_wndPageBar, IDW_STORE_FOLIO_BAR, "Store Toolbar", IDD_STORE_FOLIO_BAR, CBRS_ALIGN_TOP,
                        CBRS_ALIGN_BOTTOM) &&
        CreateDialogBar(*this, *m_wndCGPageBar, IDW_CG_PALETTE, "CG Palette", IDD_CG_PALETTE,
                        g_display.paletteLeft ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT, CBRS_ALIGN_RIGHT) &&
        CreateDialogBar(*this, *m_wndJobList, IDW_JOB_STRIP, "Play List", IDD_JOB_STRIP, CBRS_ALIGN_LEFT) &&
        (!IsStoreEdition() ||
         right(m_wndShotBoxBar, IDW_SHOT_BOX, "Shot Box", CShotBoxBar::TemplateId(), CBRS_ALIGN_LEFT)) &&
        right(m_wndScrapBookBar, IDW_SCRAP_BOOK_BAR, "Scrapbook", IDD_SCRAP_BOOK_BAR) &&
        right(m_wndStorePalette, IDW_STORE_PALETTE, "Store Palette", IDD_STORE_PALETTE) &&
        right(m_wndAnimationPalette, IDW_ANIMATION_PALETTE, "Animation Palette", IDD_ANIMATION_PALETTE) &&
        right(m_wndLogoPalette, IDW_LOGO_PALETTE, "Logo Palette", IDD_LOGO_PALETTE) &&
        bottom(m_wndProgramStrips, IDW_PROGRAM_CHANNEL_BAR, "Program Channel", IDD_PROGRAM_CHANNEL_BAR) &&
        bottom(m_wndEditDialogBar, IDW_EDIT_DIALOG_BAR, "CG Attributes") &&
        bottom(m_wndDVEBar, IDW_ANIMATION_BAR, "Animation Attributes") &&
        bottom(m_wndLogoBar, IDW_LOGO_BAR, "Logo Attributes") &&
        bottom(m_wndFrameGrabBar, IDW_FRAME_GRAB_BAR, "Frame Grab Attributes");
    if (!created)
        return false;

    if (CreateStoreAttribBar())
        Dress(*m_wndStoreInfoBar, "Store Attributes", CBRS_ALIGN_BOTTOM);
    CreateSequencerAttribBar();
    m_wndScrapBookBar->OpenScrapBook();
    return true;
}

bool CMainFrame::CreateStoreAttribBar()
{
    if (!m_wndStoreInfoBar->Create(this, IDD_STORE_INFO_BAR, CBRS_ALIGN_BOTTOM, IDW_STORE_INFO_BAR))
        return false;
    m_hwndStoreTabs = m_wndStoreInfoBar->CreatePages();
    return true;
}

bool CMainFrame::CreateSequencerAttribBar()
{
    if (!CreateDialogBar(*this, *m_wndSequencerBar, IDW_SEQUENCER_BAR, "Sequencer Attributes", IDD_EMPTY_BAR,
                         CBRS_ALIGN_BOTTOM))
        return false;
    m_hwndSequencerTabs = CreateTabHost(*m_wndSequencerBar);
    AddTabPage(m_hwndSequencerTabs, "Event Editor", ResourceModule(), IDD_EVENT_EDITOR_PAGE, EventEditorPageProc);
    AddTabPage(m_hwndSequencerTabs, "Run", ResourceModule(), IDD_RUN_PAGE, RunPageProc);
    ShowOnLineState();
    SendMessage(m_hwndSequencerTabs, TKM_TABACCEL,
                reinterpret_cast<WPARAM>(LoadAccelerators(ResourceModule(), "IDR_GLOBAL_TAB")),
                reinterpret_cast<LPARAM>(m_hWnd));
    return true;
}

// A hidden bar takes no room, so each side is one row that holds the bars of all workspaces.
void CMainFrame::DockBars()
{
    const auto dockRow = [this](std::initializer_list<UINT> ids) {
        CControlBar* previous = nullptr;
        for (const UINT id : ids) {
            CControlBar* const bar = GetControlBar(id);
            if (!bar)
                continue;
            if (previous)
                DockBarAfter(*bar, *previous);
            else
                DockControlBar(bar);
            previous = bar;
        }
    };
    dockRow({IDW_EDITOR_TOOLBAR, IDW_CG_TOOLBAR, IDW_SEQUENCER_TOOLBAR, IDW_ANIMATION_TOOLBAR, IDW_STORE_FOLIO_BAR});
    dockRow({IDW_PROGRAM_CHANNEL_BAR, IDW_EDIT_DIALOG_BAR, IDW_SEQUENCER_BAR, IDW_STORE_INFO_BAR, IDW_ANIMATION_BAR,
             IDW_FRAME_GRAB_BAR, IDW_LOGO_BAR});
    dockRow({IDW_ANIMATION_PALETTE, IDW_LOGO_PALETTE, IDW_SHOT_BOX, IDW_STORE_PALETTE, IDW_SCRAP_BOOK_BAR});
    dockRow({IDW_JOB_STRIP});
    if (g_display.paletteLeft)
        DockControlBar(m_wndCGPageBar.get());
    else
        DockBarAtRightTop(*m_wndCGPageBar);
}

// The first switch shows the bars of its workspace.
void CMainFrame::HideIdleBars()
{
    const auto show = [this](UINT id, bool shown) { ShowControlBar(GetControlBar(id), shown, true); };
    for (const UINT id :
         {IDW_TOOLBAR, IDW_CG_TOOLBAR, IDW_CG_PALETTE, IDW_EDIT_DIALOG_BAR, IDW_SEQUENCER_TOOLBAR, IDW_SEQUENCER_BAR,
          IDW_ANIMATION_BAR, IDW_ANIMATION_TOOLBAR, IDW_ANIMATION_PALETTE, IDW_STORE_INFO_BAR, IDW_STORE_FOLIO_BAR,
          IDW_STORE_PALETTE, IDW_FRAME_GRAB_BAR, IDW_LOGO_BAR, IDW_LOGO_PALETTE})
        show(id, false);
    show(IDW_SHOT_BOX, g_chEdition == 'C');
    show(IDW_SCRAP_BOOK_BAR,
         GetSystemMetrics(SM_CXSCREEN) > SMALL_SCREEN.cx && GetSystemMetrics(SM_CYSCREEN) > SMALL_SCREEN.cy);
    show(IDW_JOB_STRIP, !IsHostMode() || g_nOemState == OEM_GASTREL);
    show(IDW_PROGRAM_CHANNEL_BAR, !IsHostMode() && !(DeliversOnlineFiles() && IsTitlerEdition()));
}
