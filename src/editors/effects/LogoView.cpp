/*
 * Runs the logo composer inside a view. OnInitialUpdate starts it and records its window in the
 * workspace's editor bar; activation and sizing test that bar before they touch the composer. The
 * destructor clears the shared view pointer only while it still names this view.
 */
#include "editors/effects/LogoView.h"

#include "editors/bars/PaletteBars.h"
#include "platform/effects/Effects.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/StatusBar.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

bool LogoDoc::OnNewDocument()
{
    SetTitle("Logo Compose");
    return CDocument::OnNewDocument();
}

LogoView::~LogoView()
{
    if (g_pLogoView == this)
        g_pLogoView = nullptr;
}

void LogoView::OnInitialUpdate()
{
    g_pLogoView = this;
    auto& bar = g_apEditorBar[WORKSPACE_LOGO];
    bar = std::make_unique<CEditorBar>(bars::Logo());
    // The bar must exist by now, since its window goes to LC_Init.
    bar->m_hWndEditor =
        LC_Init(g_hInstance, m_hWnd, frame::Window(), GetMenu(frame::Window()), bar->m_hWnd, bars::Status());
    LC_Dlg(bar->m_hWnd, WM_INITDIALOG, 0, 0);
    LC_BindPalette(bars::LogoPalette());
    frame::FocusEditor();
}

void LogoView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    const bool started = activate && g_apEditorBar[WORKSPACE_LOGO];
    // Already in this workspace: even the base class is skipped, so this handler moves no focus.
    if (started && g_nWorkspace == WORKSPACE_LOGO)
        return;
    CView::OnActivateView(activate, activated, deactivated);
    if (started) {
        frame::SwitchWorkspace(WORKSPACE_LOGO);
        BringWindowToTop(GetParent(m_hWnd));
        frame::FocusEditor();
    }
    if (activate)
        frame::SetActiveView(this, false);
}

void LogoView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (const auto& bar = g_apEditorBar[WORKSPACE_LOGO])
        MoveWindowTo(bar->m_hWndEditor, {0, 0, cx, cy});
}
