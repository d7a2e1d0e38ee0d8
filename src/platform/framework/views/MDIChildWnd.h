#pragma once

#include "platform/framework/Wnd.h"

class CMDIFrameWnd;
class CMultiDocTemplate;
class CView;

/// The frame around one view inside the MDI client. Document templates create it.
class CMDIChildWnd : public CWnd {
public:
    /// Creates the window, hidden, with the view inside.
    bool Create(CMDIFrameWnd& mainFrame, const CMultiDocTemplate& docTemplate, CView& view, const char* title);
    /// Shows the frame and makes it the active child.
    virtual void ActivateFrame(bool maximized);
    /// Whether the frame is first shown maximised.
    virtual bool OpensMaximized() const { return false; }
    bool DestroyWindow() override;

    CView* GetActiveView() const { return m_pView; }
    const CMultiDocTemplate* GetDocTemplate() const { return m_pTemplate; }

protected:
    const MessageMap& GetMessageMap() const override;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    /// Creates the view.
    int OnCreate(CREATESTRUCT& create) override;
    void OnDestroy() override;
    /// Keeps the view over the client area.
    void OnSize(UINT type, int cx, int cy) override;
    void OnSetFocus(HWND previous) override;

private:
    LRESULT OnMDIActivate(WPARAM wParam, LPARAM lParam);

    CMDIFrameWnd* m_pMainFrame = nullptr;
    const CMultiDocTemplate* m_pTemplate = nullptr;
    CView* m_pView = nullptr;
};
