/*
 * Places windows, serves the message queue during long work, and manages the class of the dialogs.
 * PumpMessages dispatches straight to the window procedures, while ServeWaitingMessages hands
 * messages to the application object unless a take is in progress. ServeMessagesUntil builds on
 * the latter to wait for a handle without freezing the windows.
 */
#include "shared/WindowUtilities.h"

#include "app/TessalyApp.h"
#include "editors/cg/EditorGlue.h"
#include "platform/base/Handles.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Frame.h"

namespace {

constexpr const char* DIALOG_CLASS = "K7:DLG";

void CenterWindowIn(HWND window, const RECT& area)
{
    constexpr int columnStep = 8;
    const RECT rect = WindowRectOf(window);
    // Rounds to the nearest multiple of 8: a window 300 wide in an area 1024 wide from 0 would
    // start at 362, and (362 + 4) & -8 gives 360.
    const int x = (area.left + (Width(area) - Width(rect)) / 2 + columnStep / 2) & -columnStep;
    const int y = area.top + (Height(area) - Height(rect)) / 2;
    MoveWindow(window, x, y, Width(rect), Height(rect), FALSE);
}

void PumpMessages(UINT first, UINT last)
{
    MSG message;
    while (PeekMessage(&message, nullptr, first, last, PM_REMOVE)) {
        // PeekMessage returns WM_QUIT whatever the filter, even when only paint messages are
        // wanted. It is posted again so that the outer loop ends too.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchMessage(&message);
    }
}

LRESULT CALLBACK DialogClassWndProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        // The text background must match the returned brush, or labels would show as patches. The
        // brush belongs to the system and must not be deleted.
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
        return DefDlgProc(dialog, message, wParam, lParam);
    }
}

} // namespace

void CenterWindowOnScreen(HWND window)
{
    CenterWindowIn(window, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
}

void CenterWindowOverParent(HWND window, HWND parent)
{
    const RECT rect = WindowRectOf(window);
    for (; parent; parent = GetParent(parent)) {
        const RECT area = WindowRectOf(parent);
        // Climbs until an ancestor is larger in both directions; an equal size is not enough.
        // Without one, the screen is used.
        if (Width(rect) < Width(area) && Height(rect) < Height(area))
            return CenterWindowIn(window, area);
    }
    CenterWindowOnScreen(window);
}

void SendCommandToWindow(HWND window, HWND control, int id, UINT code)
{
    // Either half may be left out: a missing control is found by its id, and an id of 0 is read
    // from the control.
    if (!control)
        control = GetDlgItem(window, id);
    if (id == 0)
        id = GetDlgCtrlID(control);
    SendMessage(window, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

void PumpPaintMessages()
{
    // The layout comes first, so that what it invalidates is painted in the same call.
    frame::RecalcLayout();
    PumpMessages(WM_PAINT, WM_PAINT);
}

void PumpAllMessages()
{
    PumpMessages(0, 0);
}

void ServeWaitingMessages()
{
    // A take that waits for its trigger beneath finds the keys in the queue once the work on top of it is done.
    if (IsTakeInProgress()) {
        // The two ranges leave out WM_KEYDOWN alone; WM_KEYUP and WM_CHAR are still dispatched.
        PumpMessages(0, WM_KEYDOWN - 1);
        PumpMessages(WM_KEYDOWN + 1, UINT_MAX);
        return;
    }
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        g_theApp.ProcessMessage(message);
    }
}

void ServeMessagesUntil(HANDLE signalled, const std::function<void()>& meanwhile)
{
    constexpr DWORD MEANWHILE_PERIOD_MS = 50;
    const DWORD period = meanwhile ? MEANWHILE_PERIOD_MS : INFINITE;
    for (;;) {
        const DWORD woken = MsgWaitForMultipleObjects(1, &signalled, FALSE, period, QS_ALLINPUT);
        // WAIT_OBJECT_0 + 1 means new input and a timeout means that only `meanwhile` is due. The
        // signalled handle ends the loop, and so does a failed wait.
        if (woken != WAIT_OBJECT_0 + 1 && woken != WAIT_TIMEOUT)
            break;
        ServeWaitingMessages();
        if (meanwhile)
            meanwhile();
    }
}

void RegisterDialogClass(HINSTANCE instance)
{
    WNDCLASS windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DialogClassWndProc;
    // DefDlgProc keeps its own state in these extra bytes, so a dialog class must reserve them.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hCursor = g_hArrowCursor;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszClassName = DIALOG_CLASS;
    if (!RegisterClass(&windowClass))
        ToolkitMessageBox(nullptr, "Unable To Register Class", g_szCaption, MB_OK);
}

void UnregisterDialogClass(HINSTANCE instance)
{
    UnregisterClass(DIALOG_CLASS, instance);
}

HWND AttachCGPlugIn(HWND parent)
{
    InitEditorDlls();
    // The plug-in is created with the main frame's window and moved under `parent` only
    // afterwards.
    const HWND plugIn = CG_PlugInit(g_hInstance, frame::Window());
    SetParent(plugIn, parent);
    ShowWindow(plugIn, SW_SHOWNORMAL);
    return plugIn;
}
