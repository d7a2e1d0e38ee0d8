/*
 * Keeps the grabber's video window placed inside the frame-grab view. OnInitialUpdate starts the
 * grabber and stores its window in the workspace's editor entry; PlaceVideoWindow reads it from
 * there, both then and after a resize. A maximised layout gets a centred picture kept in
 * proportion, other layouts get the client area up to the raster. Activation switches the
 * workspace and repaints the view with its children.
 */
#include "editors/grab/FrameView.h"

#include "editors/data/EditorDataCallbacks.h"
#include "editors/grab/FrameGrabBar.h"
#include "platform/framework/WindowTools.h"
#include "platform/grabber/Grabber.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/VideoFit.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>

namespace {

// The rasters with square pixels: the video is never shown larger.
constexpr SIZE LARGEST_PAL_VIDEO{768, 576};
constexpr SIZE LARGEST_NTSC_VIDEO{648, 486};
constexpr int PAL_FRAME_RATE = 25;
constexpr int BORDERS = 4;

// Gives the view itself if it is within the limit or g_bOneToOneAspect is set, and otherwise the
// largest 4:3 size that fits both. For PAL, 600x700 gives 600x450, 1000x480 gives 640x480 and
// 1000x700 gives 768x576.
SIZE LimitVideoSize(SIZE view)
{
    const SIZE limit = g_nFrameRate == PAL_FRAME_RATE ? LARGEST_PAL_VIDEO : LARGEST_NTSC_VIDEO;
    if (g_bOneToOneAspect || (view.cx <= limit.cx && view.cy <= limit.cy))
        return view;
    if (view.cx < limit.cx)
        return {view.cx, view.cx * 3 / 4};
    return view.cy < limit.cy ? SIZE{view.cy * 4 / 3, view.cy} : limit;
}

SIZE WithinRaster(int cx, int cy)
{
    return {std::min(cx, g_nHorzResolution), std::min(cy, g_nVertResolution)};
}

} // namespace

bool FrameView::PreCreateWindow(CREATESTRUCT& create)
{
    // Keeps the background fill in OnDraw off the child windows.
    create.style |= WS_CLIPCHILDREN;
    return CView::PreCreateWindow(create);
}

void FrameView::OnInitialUpdate()
{
    g_pFrameView = this;
    HWND bar = bars::FrameGrab();
    g_apEditorBar[WORKSPACE_FRAME_GRAB] = std::make_unique<CEditorBar>(bar, FG_Init(m_hWnd, JobEditorCallbacks()));
    FG_TabbedDlg(bar, WM_INITDIALOG, 0, 0);
    PlaceVideoWindow();
    frame::FocusEditor();
}

void FrameView::OnActivateView(bool activate, CView* activated, CView* deactivated)
{
    if (!activate)
        return CView::OnActivateView(activate, activated, deactivated);
    if (g_nWorkspace != WORKSPACE_FRAME_GRAB)
        frame::SwitchWorkspace(WORKSPACE_FRAME_GRAB);
    frame::FocusEditor();
    BringWindowToTop(GetParent(m_hWnd));
    frame::SetActiveView(this, false);
    // Painting sets the live picture going again.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FrameView::OnDraw(HDC dc)
{
    const RECT client = ClientRect();
    FillRect(dc, &client, GetSysColorBrush(COLOR_APPWORKSPACE));
}

bool FrameView::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_LBUTTONDOWN)
        frame::FocusEditor();
    return CView::PreTranslateMessage(message);
}

void FrameView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    PlaceVideoWindow();
}

void FrameView::PlaceVideoWindow()
{
    const auto& editor = g_apEditorBar[WORKSPACE_FRAME_GRAB];
    // Sizing can come before OnInitialUpdate has stored the editor.
    if (!editor)
        return;
    const RECT client = ClientRect();
    const RECT video =
        g_nLayoutViewSysCmd == SC_MAXIMIZE ? CentredVideoRect() : RectAt({}, WithinRaster(client.right, client.bottom));
    // An empty rectangle, as from a view with no client area, leaves the window as it was.
    if (!IsRectEmpty(&video))
        MoveWindowTo(editor->m_hWndEditor, video);
}

RECT FrameView::CentredVideoRect() const
{
    const RECT view = ClientRect();
    const RECT frame = ClientRectOf(GetParent(m_hWnd));
    const SIZE wanted = LimitVideoSize({view.right, view.bottom});
    int cx = wanted.cx;
    int cy = wanted.cy;
    CalcAspectFitSize(cx, cy, view, frame);
    // The full size sets the centre, and the window is then made smaller by the borders: with
    // 1-pixel borders, 640x480 becomes 636x476.
    const SIZE outer = WithinRaster(cx, cy);
    return RectAt(
        {(frame.right - outer.cx) / 2, (frame.bottom - outer.cy) / 2},
        WithinRaster(cx - BORDERS * GetSystemMetrics(SM_CXBORDER), cy - BORDERS * GetSystemMetrics(SM_CYBORDER)));
}
