/*
 * Shows the edition's picture in a borderless window that removes itself after one or three
 * seconds. EnableSplashScreen has to be called first, since showing is off by default. Show then
 * loads the bitmap, sizes the window to it and starts the timer, and OnTimer destroys the window.
 * The bitmap is a member because each repaint copies from it.
 */
#include "app/dialogs/SplashWnd.h"

#include "app/dialogs/EditionArt.h"
#include "platform/base/Paths.h"
#include "shared/WindowUtilities.h"

namespace {

constexpr char SPLASH_CLASS[] = "TessalySplash";
constexpr UINT_PTR HIDE_TIMER = 1;
constexpr UINT SHORT_MS = 1000;
constexpr UINT LONG_MS = 3000;

UniqueBitmap LoadSplashBitmap(int id)
{
    // Loaded as data only, so none of the library's code runs. The module is released on return;
    // the bitmap is an object of its own and outlives it.
    const UniqueModule library{
        LoadLibraryEx(JoinPath(ProgramFolder(), "VTSRES.DLL").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
    return UniqueBitmap{library ? LoadBitmap(library.get(), MAKEINTRESOURCE(id)) : nullptr};
}

void RegisterSplashClass()
{
    WNDCLASS splashClass{};
    splashClass.lpfnWndProc = DefWindowProc;
    splashClass.hInstance = ResourceModule();
    splashClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    splashClass.lpszClassName = SPLASH_CLASS;
    RegisterClass(&splashClass);
}

} // namespace

void CSplashWnd::EnableSplashScreen(bool bLong, bool bEnable)
{
    c_bLongSplash = bLong;
    c_bShowSplashWnd = bEnable;
}

void CSplashWnd::ShowSplashScreen(const CWnd* parent)
{
    static CSplashWnd splash;
    if (c_bShowSplashWnd && !splash.HasWindow())
        splash.Show(parent ? parent->m_hWnd : nullptr);
}

void CSplashWnd::Show(HWND parent)
{
    // The long variant's picture has the next id, for example 1001 after 1000.
    m_bitmap = LoadSplashBitmap(GetEditionArt().splashPicture + (c_bLongSplash ? 1 : 0));
    BITMAP size{};
    if (!m_bitmap || !GetObject(m_bitmap.get(), sizeof size, &size))
        return;
    RegisterSplashClass();
    // It never takes the keyboard: the operator may start typing while it is up.
    if (!CreateEx(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, SPLASH_CLASS, "", WS_POPUP, {0, 0, size.bmWidth, size.bmHeight},
                  parent))
        return m_bitmap.reset();
    CenterWindowOverParent(m_hWnd, parent);
    SetTimer(m_hWnd, HIDE_TIMER, c_bLongSplash ? LONG_MS : SHORT_MS, nullptr);
    ShowWindow(m_hWnd, SW_SHOWNA);
    UpdateWindow(m_hWnd);
}

void CSplashWnd::OnPaint()
{
    const PaintDC dc{m_hWnd};
    const RECT client = ClientRect();
    BitBlt(dc, 0, 0, client.right, client.bottom, MemoryDC{dc, m_bitmap.get()}, 0, 0, SRCCOPY);
}

void CSplashWnd::OnTimer(UINT_PTR)
{
    // The owner is fetched first, because the window's handle is no longer valid after
    // DestroyWindow. The owner then repaints the uncovered area at once.
    HWND owner = GetWindow(m_hWnd, GW_OWNER);
    DestroyWindow();
    UpdateWindow(owner);
}
