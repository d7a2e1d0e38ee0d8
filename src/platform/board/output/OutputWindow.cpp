/*
 * Shows the latest frame of one output in a desktop window, scaled to fit between black bars, and
 * stores where the window stands. Show swaps the frame under the mutex and posts a paint request
 * unless one is pending; the window's thread then fetches the frame and paints it. NotePlace
 * stores the operator's moves after a delay, while moves made by the class itself run with
 * m_placing set and are ignored there.
 */
#include "platform/board/output/OutputWindow.h"

#include "platform/base/Handles.h"
#include "platform/base/ProgramIcon.h"
#include "platform/base/Scope.h"
#include "platform/image/Bitmaps.h"

namespace board {
namespace {

constexpr const char* WINDOW_CLASS = "TessalyOutput";
constexpr DWORD FRAMED_STYLE = WS_OVERLAPPEDWINDOW;
constexpr DWORD EXTENDED_STYLE = WS_EX_NOACTIVATE | WS_EX_APPWINDOW;
constexpr UINT WM_NEW_FRAME = WM_APP;
constexpr UINT WM_FILL_MONITOR = WM_APP + 1;
// Windows uses the low four bits of a system command itself, so they are masked off before
// comparing.
constexpr WPARAM SYSTEM_COMMAND_MASK = 0xFFF0;
constexpr UINT_PTR SAVE_PLACE_TIMER = 1;
constexpr UINT SAVE_PLACE_DELAY_MS = 500;

int WidthOf(const RECT& area)
{
    return area.right - area.left;
}
int HeightOf(const RECT& area)
{
    return area.bottom - area.top;
}

// Grows a client area to the window around it. For an empty area at 0, 0 the result is the border
// alone, with left and top at or below zero.
RECT WithFrame(RECT area)
{
    AdjustWindowRectEx(&area, FRAMED_STYLE, FALSE, EXTENDED_STYLE);
    return area;
}

MONITORINFO DescribeMonitor(HMONITOR monitor)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfo(monitor, &info);
    return info;
}

// The work area of a monitor other than the operator's, if there is one.
RECT OutputDesktop()
{
    RECT desktop = DescribeMonitor(MonitorFromPoint({}, MONITOR_DEFAULTTOPRIMARY)).rcWork;
    const auto consider = [](HMONITOR monitor, HDC, LPRECT, LPARAM found) -> BOOL {
        const MONITORINFO info = DescribeMonitor(monitor);
        if (info.dwFlags & MONITORINFOF_PRIMARY)
            return TRUE;
        *reinterpret_cast<RECT*>(found) = info.rcWork;
        // Ends the enumeration at the first monitor that is not the primary; if there is none, the
        // primary's work area stays in place.
        return FALSE;
    };
    EnumDisplayMonitors(nullptr, nullptr, consider, reinterpret_cast<LPARAM>(&desktop));
    return desktop;
}

// Two by two from the desktop's top right corner.
Placement DefaultPlacement(int slot, const Picture& frame)
{
    constexpr int WIDTH = 360;
    const int height = std::max(MulDiv(WIDTH, frame.height, frame.width), 1);
    const RECT outer = WithFrame({0, 0, WIDTH, height});
    const RECT desktop = OutputDesktop();
    // Slots fill columns from the right, upper place first: slot 1 lies below slot 0, and slot 2
    // to the left of slot 0. Subtracting the outer corner turns the window's position into that of
    // its client area, which is what a placement holds.
    const int x = desktop.right - (slot / 2 + 1) * WidthOf(outer) - outer.left;
    const int y = desktop.top + slot % 2 * HeightOf(outer) - outer.top;
    return {{x, y, x + WIDTH, y + height}};
}

// The largest area of the frame's shape in the middle of the client area.
RECT PictureAreaIn(const RECT& client, const Picture& frame)
{
    // A 1920 by 1080 frame in an 800 by 600 client area gets min(800, 1067) by min(600, 450), so
    // 800 by 450 with bars of 75 above and below.
    const int width = std::min<int>(client.right, MulDiv(client.bottom, frame.width, frame.height));
    const int height = std::min<int>(client.bottom, MulDiv(client.right, frame.height, frame.width));
    const int x = (client.right - width) / 2;
    const int y = (client.bottom - height) / 2;
    return {x, y, x + width, y + height};
}

} // namespace

// The frame must not be null even if a placement is stored, because the default is computed either
// way. m_placement is declared before m_frame, so the frame is read before it is moved from.
OutputWindow::OutputWindow(std::string title, int slot, Frame frame)
    : m_title{std::move(title)},
      m_placement{ReadPlacement(m_title).value_or(DefaultPlacement(slot, *frame))}, m_frame{std::move(frame)}
{
    WNDCLASSEX windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A change of size redraws everything, since the picture scales with the window. Without
    // CS_DBLCLKS no double click would arrive.
    windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_NOCLOSE;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    // The output windows belong to the board's own thread, which no hook of the program's thread sees.
    windowClass.hIcon = ProgramIcon(ICON_BIG);
    windowClass.hIconSm = ProgramIcon(ICON_SMALL);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WINDOW_CLASS;
    RegisterClassEx(&windowClass);

    m_window = CreateWindowEx(EXTENDED_STYLE, WINDOW_CLASS, m_title.c_str(), FRAMED_STYLE, 0, 0, 0, 0, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
    // Messages sent during creation find no pointer yet and get the default handling.
    SetWindowLongPtr(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ApplyPlacement();
    SetWindowPos(m_window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_placing = false;
}

OutputWindow::~OutputWindow()
{
    // The timer exists only while a move waits to be stored, so a pending one is written now
    // rather than lost.
    if (KillTimer(m_window, SAVE_PLACE_TIMER))
        WritePlacement(m_title, m_placement);
    // Messages sent while the window is destroyed must no longer reach this object.
    SetWindowLongPtr(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
}

void OutputWindow::Show(Frame frame)
{
    const std::scoped_lock lock{m_mutex};
    m_frame = std::move(frame);
    // Frames that arrive before the paint replace one another, and only the last is drawn. If
    // posting fails the flag stays false, so the next frame tries again.
    if (!m_paintPosted)
        m_paintPosted = PostMessage(m_window, WM_NEW_FRAME, 0, 0);
}

LRESULT CALLBACK OutputWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<OutputWindow*>(GetWindowLongPtr(window, GWLP_USERDATA));
    // An empty result hands the message on to the default handling.
    const std::optional<LRESULT> result = self ? self->OnMessage(message, wParam, lParam) : std::nullopt;
    return result ? *result : DefWindowProc(window, message, wParam, lParam);
}

std::optional<LRESULT> OutputWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NEW_FRAME:
        Paint(WindowDC{m_window});
        return 0;
    case WM_PAINT:
        Paint(PaintDC{m_window});
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_CLOSE:
        return 0; // an output ends with the program
    case WM_SIZING:
        KeepShape(wParam, *reinterpret_cast<RECT*>(lParam));
        return TRUE;
    case WM_WINDOWPOSCHANGED:
        NotePlace();
        // The default handling must still run, as it derives WM_SIZE and WM_MOVE from this
        // message.
        return std::nullopt;
    case WM_TIMER:
        // Windows timers repeat until killed, and one write is enough.
        KillTimer(m_window, SAVE_PLACE_TIMER);
        WritePlacement(m_title, m_placement);
        return 0;
    case WM_LBUTTONDBLCLK:
        SetFullScreen(!m_placement.fullScreen);
        return 0;
    case WM_FILL_MONITOR:
        SetFullScreen(true);
        return 0;
    case WM_SYSCOMMAND:
        // Restoring a minimised window is left to Windows, which brings it back still filling its
        // monitor; only a restore of the visible full screen leaves that state.
        if ((wParam & SYSTEM_COMMAND_MASK) != SC_RESTORE || !m_placement.fullScreen || IsIconic(m_window))
            return std::nullopt;
        SetFullScreen(false);
        return 0;
    default:
        return std::nullopt;
    }
}

Frame OutputWindow::CurrentFrame()
{
    const std::scoped_lock lock{m_mutex};
    // Cleared together with taking the frame, so a frame shown during the paint posts a new
    // request. The caller works outside the lock, and Show need not wait for it.
    m_paintPosted = false;
    return m_frame;
}

void OutputWindow::Paint(HDC dc)
{
    const Frame frame = CurrentFrame();
    RECT client{};
    GetClientRect(m_window, &client);
    const RECT area = PictureAreaIn(client, *frame);
    PaintPicture(dc, area, *frame);
    if (!EqualRect(&area, &client)) {
        // Leaving the picture out of the clip region blackens only the bars, without flicker over
        // the picture.
        ExcludeClipRect(dc, area.left, area.top, area.right, area.bottom);
        PatBlt(dc, 0, 0, client.right, client.bottom, BLACKNESS);
    }
}

// Adjusts the proposed window rectangle while the operator drags. The top and bottom edges set the
// height and the width follows; every other edge or corner sets the width. The borders are taken
// off before scaling, as only the client area has the frame's shape.
void OutputWindow::KeepShape(WPARAM edge, RECT& window)
{
    const Frame frame = CurrentFrame();
    const RECT border = WithFrame({});
    if (edge == WMSZ_TOP || edge == WMSZ_BOTTOM) {
        const int height = HeightOf(window) - HeightOf(border);
        window.right = window.left + MulDiv(height, frame->width, frame->height) + WidthOf(border);
        return;
    }
    const int height = MulDiv(WidthOf(window) - WidthOf(border), frame->height, frame->width) + HeightOf(border);
    // The corner opposite the dragged one stays where it is.
    if (edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
        window.top = window.bottom - height;
    else
        window.bottom = window.top + height;
}

void OutputWindow::NotePlace()
{
    if (m_placing || m_placement.fullScreen || IsIconic(m_window))
        return;
    if (IsZoomed(m_window)) {
        // Posted, so that the switch happens after the current change of position has been
        // handled.
        PostMessage(m_window, WM_FILL_MONITOR, 0, 0);
        return;
    }
    RECT area{};
    GetClientRect(m_window, &area);
    MapWindowPoints(m_window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    // Changes of stacking order also arrive here and leave the area as it was.
    if (EqualRect(&area, &m_placement.picture))
        return;
    m_placement.picture = area;
    // Setting the same timer again restarts it, so a drag is stored once, half a second after its
    // last move.
    SetTimer(m_window, SAVE_PLACE_TIMER, SAVE_PLACE_DELAY_MS, nullptr);
}

void OutputWindow::SetFullScreen(bool fullScreen)
{
    // Applying the placement sends WM_WINDOWPOSCHANGED before it returns, and NotePlace must not
    // take that for a move by the operator. The stored picture area is left alone, so leaving full
    // screen returns to it.
    const ScopedValue placing{m_placing, true};
    m_placement.fullScreen = fullScreen;
    ApplyPlacement();
    WritePlacement(m_title, m_placement);
}

void OutputWindow::ApplyPlacement()
{
    const bool full = m_placement.fullScreen;
    const RECT area = full ? DescribeMonitor(MonitorFromRect(&m_placement.picture, MONITOR_DEFAULTTONEAREST)).rcMonitor
                           : WithFrame(m_placement.picture);
    // Setting the style replaces all of it, so visibility is carried over. The maximised state is
    // dropped, and the window takes the exact area given below.
    const DWORD visible = GetWindowLong(m_window, GWL_STYLE) & WS_VISIBLE;
    SetWindowLong(m_window, GWL_STYLE, static_cast<LONG>(visible | (full ? WS_POPUP : FRAMED_STYLE)));
    // SWP_FRAMECHANGED makes Windows apply the new style to the border.
    SetWindowPos(m_window, nullptr, area.left, area.top, WidthOf(area), HeightOf(area),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

} // namespace board
