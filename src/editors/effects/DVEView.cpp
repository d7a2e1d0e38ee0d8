/*
 * Hosts the animation editor in a view: OnInitialUpdate starts it and stores its window in the
 * workspace's editor bar, which the other handlers then use. Activation brings the workspace to
 * the front and gives the editor the focus, and resizing stretches the editor over the view. Until
 * the bar exists, activation and resizing stop at the base class.
 */
#include "editors/effects/DVEView.h"

#include "editors/bars/PaletteBars.h"
#include "editors/cg/EditorGlue.h"
#include "platform/effects/Effects.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/StatusBar.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

bool DVEDoc::OnNewDocument()
{
    SetTitle("FX");
    return CDocument::OnNewDocument();
}

DVEView::~DVEView()
{
    // A later view may have taken the pointer over, and must keep it.
    if (g_pDVEView == this)
        g_pDVEView = nullptr;
}

void DVEView::OnInitialUpdate()
{
    g_pDVEView = this;
    auto& bar = g_apEditorBar[WORKSPACE_ANIMATION];
    bar = std::make_unique<CEditorBar>(bars::Animation());
    const auto start = g_chEdition == 'C' ? DVE_Init : FX_Init;
    bar->m_hWndEditor =
        start(g_hInstance, m_hWnd, frame::Window(), GetMenu(frame::Window()), bars::AnimationPalette(), bars::Status());
    CallEffectsDlg(bar->m_hWnd, WM_INITDIALOG, 0, 0);
    frame::FocusEditor();
}

void DVEView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    // First, since it takes the focus that belongs to the editor.
    CView::OnActivateView(activate, activated, deactivated);
    if (!activate || !g_apEditorBar[WORKSPACE_ANIMATION])
        return;
    if (g_nWorkspace != WORKSPACE_ANIMATION)
        frame::SwitchWorkspace(WORKSPACE_ANIMATION);
    BringWindowToTop(GetParent(m_hWnd));
    frame::FocusEditor();
}

void DVEView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (const auto& bar = g_apEditorBar[WORKSPACE_ANIMATION])
        MoveWindowTo(bar->m_hWndEditor, {0, 0, cx, cy});
}
