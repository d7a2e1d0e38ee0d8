#pragma once

#include "platform/framework/CmdTarget.h"

#include <windows.h>

#include <functional>
#include <string>

/// The module that holds the program's templates, menus and pictures, and with which every window is created.
HINSTANCE ResourceModule();

/// A window with an object behind it. Common messages arrive as virtual functions, whose base versions give the
/// message its default handling; commands and other messages go through the MessageMap. The object converts to its
/// HWND, so everything else is a plain Win32 call: `ShowWindow(bar, SW_HIDE)`.
class CWnd : public CCmdTarget {
public:
    CWnd();
    /// Destroys a window that the object created; lets go of one that it attached or subclassed.
    ~CWnd() override;

    /// Creates a child window. A null class is a plain window with double clicks, an arrow and no background.
    bool Create(const char* className, const char* title, DWORD style, const RECT& rect, HWND parent, UINT id);
    /// Creates any window; `rect.left` may be CW_USEDEFAULT.
    bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect, HWND parent,
                  HMENU menuOrId = nullptr);
    virtual bool DestroyWindow();

    /// Merely holds another's window: no message and no pre-translation reaches this object.
    void Attach(HWND window);
    /// Routes an existing window's messages through this object.
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int id, HWND parent);
    /// Lets go of the window, however it came by it.
    HWND Detach();
    /// The object through which a window's messages are routed, or null.
    static CWnd* FromHandle(HWND window);
    /// Lets go of every window, so that no handler runs while the program's objects are being destroyed.
    static void DetachAll();

    operator HWND() const { return m_hWnd; }
    bool HasWindow() const { return m_hWnd != nullptr; }
    /// The window exists and is visible, as are all its parents.
    bool IsShown() const { return m_hWnd && IsWindowVisible(m_hWnd); }
    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
    RECT ClientRect() const;
    /// In screen coordinates.
    RECT WindowRect() const;
    std::string Text() const;
    /// These three do nothing without a window.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Invalidate(bool erase = true) const;

    /// Sees each queued message for this window or one inside it before it is dispatched; true consumes it.
    virtual bool PreTranslateMessage(MSG* message);
    /// Dialog keyboard handling (Tab, Enter, Esc, mnemonics) for a key message.
    bool PreTranslateInput(MSG* message);
    /// The message being handled.
    static const MSG& GetCurrentMessage();

    /// Every message: the MessageMap first, then the virtual functions below, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// WM_COMMAND; the base version routes it with OnCmdMsg. False gives it the default handling.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    /// Whether the update handlers on the command's route leave its menu item enabled.
    bool IsCommandEnabled(UINT id);

    HWND m_hWnd = nullptr;

protected:
    /// The window's own procedure, behind this object.
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    /// Gives the current message its default handling.
    LRESULT Default();
    /// For a key message: the frame's pre-translation first, then PreTranslateInput.
    bool PreTranslateAfterFrame(MSG* message, HWND frame);
    /// May change the style and the rectangle before the window is made; false refuses.
    virtual bool PreCreateWindow(CREATESTRUCT& create);
    /// Runs `create`, and makes the first window that it creates this object's own.
    void CreateHooked(const std::function<void()>& create);
    /// Makes this object's window from a dialog template.
    bool CreateFromTemplate(const char* templateName, HWND parent);
    /// The dialog procedure of such windows: their messages have been through WindowProc already.
    static INT_PTR CALLBACK SilentDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

    /// -1 refuses the window.
    virtual int OnCreate(CREATESTRUCT& create);
    virtual void OnDestroy();
    /// The window is gone and m_hWnd is null.
    virtual void PostNcDestroy() {}
    virtual void OnClose();
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnWindowPosChanging(WINDOWPOS& position);
    virtual void OnEnterSizeMove();
    virtual void OnExitSizeMove();
    virtual void OnShowWindow(bool show, UINT status);
    /// An override must validate the window, usually with a PaintDC.
    virtual void OnPaint();
    virtual bool OnEraseBkgnd(HDC dc);
    virtual void OnActivate(UINT state, HWND other, bool minimized);
    virtual void OnActivateApp(bool active, DWORD thread);
    virtual void OnSetFocus(HWND previous);
    virtual void OnKillFocus(HWND next);
    /// `flags` is the high word of lParam (KF_EXTENDED...).
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void OnChar(UINT character, UINT repeat, UINT flags);
    virtual void OnMouseMove(UINT flags, POINT point);
    virtual void OnLButtonDown(UINT flags, POINT point);
    virtual void OnLButtonUp(UINT flags, POINT point);
    virtual void OnLButtonDblClk(UINT flags, POINT point);
    virtual void OnRButtonDown(UINT flags, POINT point);
    virtual void OnRButtonUp(UINT flags, POINT point);
    virtual void OnNcLButtonDown(UINT hitTest, POINT screenPoint);
    virtual void OnNcLButtonDblClk(UINT hitTest, POINT screenPoint);
    virtual void OnHScroll(UINT code, UINT position, HWND scrollBar);
    virtual void OnVScroll(UINT code, UINT position, HWND scrollBar);
    virtual void OnTimer(UINT_PTR id);
    /// `command` is the whole wParam: mask it with 0xFFF0.
    virtual void OnSysCommand(UINT command, LPARAM lParam);
    virtual void OnInitMenu(HMENU menu);
    virtual void OnMenuSelect(UINT item, UINT flags, HMENU menu);

private:
    static LRESULT CALLBACK RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
    bool CrackWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool CrackInputMessage(UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_superProc = nullptr;
    bool m_bOwnsWindow = false;
};
