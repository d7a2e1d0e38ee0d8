#pragma once

#include "platform/framework/FrameWnd.h"

class CMDIChildWnd;

/// The main window of a multiple-document program. It shows the menu of the active child's template, and translates
/// that template's accelerators before its own.
class CMDIFrameWnd : public CFrameWnd {
public:
    ~CMDIFrameWnd() override;

    /// Also makes this the application's main window.
    bool LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW) override;
    /// With `notify`, the view's child frame also becomes the active child, which brings up its menu.
    void SetActiveView(CView* view, bool notify = true) override;

    CMDIChildWnd* MDIGetActive() const;
    /// Shows another menu bar, which the caller keeps alive; null means the frame's own.
    void MDISetMenu(HMENU menu);

    bool PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND m_hWndMDIClient = nullptr;

protected:
    /// Handles the ID_WINDOW_ commands.
    const MessageMap& GetMessageMap() const override;
    bool OnCreateClient(CREATESTRUCT& create) override;
    void OnDestroy() override;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnArrangeWindows(UINT id);

    HMENU m_hMenuDefault = nullptr;
};
