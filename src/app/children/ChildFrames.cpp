/*
 * Gives the workspaces' child windows their sizing rules and ends their editors. Video frames fit
 * their size to the picture through FitToVideo, and the snapping ones do so once more when the
 * user has finished dragging. Other frames trim the proposed client size in AdjustClientSize, to
 * whole rows or to limits that their editor sets. The global g_bNotInSizeMove is false while a
 * snapping frame is being dragged.
 */
#include "app/children/ChildFrames.h"

#include "app/children/FramePlacement.h"
#include "editors/cg/EditorGlue.h"
#include "job/RowStyle.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/effects/Effects.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/views/View.h"
#include "platform/grabber/Grabber.h"
#include "platform/store/Store.h"
#include "playout/sequencer/list/EventListPanel.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/VideoFit.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>

namespace {

void TellAnimationEditor(UINT message)
{
    // Without an editor bar there is no window to tell, and the message is dropped.
    if (const auto& bar = g_apEditorBar[WORKSPACE_ANIMATION])
        CallEffectsDlg(bar->m_hWnd, message, 0, 0);
}

} // namespace

void CVideoFrame::FitToVideo(int& cx, int& cy, const RECT* client, const RECT* limit) const
{
    // cx and cy carry the wanted size in and the fitted size out. A null client means the frame's
    // own client area, a null limit the client area of its parent.
    CalcAspectFitSize(cx, cy, client ? *client : ClientRect(), limit ? *limit : ClientRectOf(GetParent(m_hWnd)));
}

RECT CVideoFrame::DefaultPlacement(const RECT& freeArea) const
{
    // This is the place to which the frame is restored, and there it has a caption, which must fit as well.
    const ScopedValue restored{g_nLayoutViewSysCmd, SC_RESTORE};
    // Stands in for the client area, so the result does not depend on the frame's present size.
    const RECT raster{0, 0, g_nHorzResolution, g_nVertResolution};
    RECT limit = freeArea;
    // An area 600 high with a caption of 20 leaves 580 for fitting. The right and bottom edges
    // serve as width and height, so freeArea is taken to start at 0,0.
    limit.bottom = std::max<LONG>(0, limit.bottom - GetSystemMetrics(SM_CYCAPTION));
    int cx = limit.right;
    int cy = limit.bottom;
    FitToVideo(cx, cy, &raster, &limit);
    // Centred in the whole free area: a width of 768 in 1000 starts at 116. A frame that is too
    // large starts at 0, not outside.
    return RectAt({std::max<LONG>(0, (freeArea.right - cx) / 2), std::max<LONG>(0, (freeArea.bottom - cy) / 2)},
                  {cx, cy});
}

void CSnappingVideoFrame::OnEnterSizeMove()
{
    g_bNotInSizeMove = false;
    CVideoFrame::OnEnterSizeMove();
}

void CSnappingVideoFrame::OnExitSizeMove()
{
    // Set before the resize below, so that the messages it causes no longer count as part of the
    // drag.
    g_bNotInSizeMove = true;
    // A minimised or maximised window keeps its size, since fitting it would break that state.
    if (!IsIconic(m_hWnd) && !IsZoomed(m_hWnd)) {
        const RECT window = WindowRect();
        int cx = std::min(Width(window), g_nHorzResolution);
        int cy = std::min(Height(window), g_nVertResolution);
        FitToVideo(cx, cy);
        SetWindowPos(m_hWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CVideoFrame::OnExitSizeMove();
}

CChildFrame::CChildFrame() : CSnappingVideoFrame(WORKSPACE_CG, LAYOUT_VIEW_KEY) {}

void CChildFrame::EndEditor()
{
    CG_Exit(0);
}

CChildRollFrame::CChildRollFrame() : CWorkspaceFrame(WORKSPACE_SEQUENCER, "RollView") {}

void CChildRollFrame::AdjustClientSize(SIZE& size) const
{
    // Cuts off a partial last row: with a height of 500, chrome of 40 and rows of 18, 460 % 18 is
    // 10, which leaves 490. A window lower than the chrome is left unchanged.
    if (g_pEventListPanel && g_pEventListPanel->HasWindow())
        size.cy -= std::max<LONG>(0, size.cy - g_pEventListPanel->ChromeHeight()) % g_nRowHeight;
}

CDveChildFrame::CDveChildFrame() : CVideoFrame(WORKSPACE_ANIMATION, "DveView") {}

void CDveChildFrame::EndEditor()
{
    FX_Exit(0);
}

void CDveChildFrame::OnEnterSizeMove()
{
    CVideoFrame::OnEnterSizeMove();
    // Windows sends this message to the dragged frame alone, so the editor inside has to be told.
    TellAnimationEditor(WM_ENTERSIZEMOVE);
}

void CDveChildFrame::OnExitSizeMove()
{
    CVideoFrame::OnExitSizeMove();
    TellAnimationEditor(WM_EXITSIZEMOVE);
}

CStoreChildFrame::CStoreChildFrame() : CWorkspaceFrame(WORKSPACE_STORE, "StoreView") {}

void CStoreChildFrame::AdjustClientSize(SIZE& size) const
{
    if (!g_pStoreView)
        return;
    int width = size.cx;
    int height = size.cy;
    StoreCalcSize(width, height);
    size = {width, height};
}

CFrameChildFrame::CFrameChildFrame() : CSnappingVideoFrame(WORKSPACE_FRAME_GRAB, "FrameView") {}

void CFrameChildFrame::EndEditor()
{
    FG_Exit(0);
    // With the pointer cleared, the next switch to this workspace takes its view as closed and
    // opens a new one.
    g_pFrameView = nullptr;
}

void CFrameChildFrame::OnClose()
{
    CSnappingVideoFrame::OnClose();
    DestroyWindow();
}

CLogoChildFrame::CLogoChildFrame() : CVideoFrame(WORKSPACE_LOGO, "LogoView") {}

void CLogoChildFrame::AdjustClientSize(SIZE& size) const
{
    const auto& bar = g_apEditorBar[WORKSPACE_LOGO];
    if (!bar)
        return;
    MINMAXINFO limits{};
    SendMessageA(bar->m_hWndEditor, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // The structure starts zeroed, so a limit that the editor leaves unset stays 0 and is ignored.
    // With a limit of 720 a width of 900 becomes 720.
    if (limits.ptMaxTrackSize.x > 0)
        size.cx = std::min(size.cx, limits.ptMaxTrackSize.x);
    if (limits.ptMaxTrackSize.y > 0)
        size.cy = std::min(size.cy, limits.ptMaxTrackSize.y);
}
