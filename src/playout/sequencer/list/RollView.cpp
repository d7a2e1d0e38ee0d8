#include "playout/sequencer/list/RollView.h"

#include "platform/framework/WindowTools.h"
#include "playout/sequencer/SequencerIds.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

bool RollDoc::OnNewDocument()
{
    SetTitle("Sequencer");
    return true;
}

// The list is made at once and not on the first paint, which a hidden frame never gets.
CRollContainerDlg::CRollContainerDlg(HWND view)
{
    if (!Create(IDD_ROLL_CONTAINER, view))
        return;
    g_apEditorBar[WORKSPACE_SEQUENCER] = std::make_unique<CEditorBar>(g_pSeqEventEdit->m_hWnd, m_hWnd);
    m_panel = std::make_unique<CEventListPanel>(m_hWnd);
    ShowWindow(m_hWnd, SW_SHOWNA);
}

CRollContainerDlg::~CRollContainerDlg()
{
    g_apEditorBar[WORKSPACE_SEQUENCER].reset();
}

void CRollContainerDlg::OnDestroy()
{
    g_apEditorBar[WORKSPACE_SEQUENCER].reset();
    m_panel.reset();
}

void CRollContainerDlg::OnSize(UINT /*type*/, int cx, int cy)
{
    if (m_panel)
        MoveWindowTo(*m_panel, {0, 0, cx, cy});
}

bool CRollContainerDlg::OnEraseBkgnd(HDC /*dc*/)
{
    return true;
}

void RollView::OnInitialUpdate()
{
    g_pRollView = this;
    if (!frame::RollList())
        frame::RollList() = std::make_unique<CRollContainerDlg>(m_hWnd);
    MoveWindowTo(*frame::RollList(), ClientRect());
}

void RollView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    CView::OnActivateView(activate, activated, deactivated);
    if (!activate || !g_pEventListPanel)
        return;
    if (g_nWorkspace != WORKSPACE_SEQUENCER)
        frame::SwitchWorkspace(WORKSPACE_SEQUENCER);
    g_pEventListPanel->Redraw();
}

void RollView::OnSize(UINT /*type*/, int cx, int cy)
{
    if (frame::RollList())
        MoveWindowTo(*frame::RollList(), {0, 0, cx, cy});
}

bool RollView::OnEraseBkgnd(HDC /*dc*/)
{
    return true;
}
