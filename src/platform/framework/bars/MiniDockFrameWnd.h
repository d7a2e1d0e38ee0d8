#pragma once

#include "platform/framework/Wnd.h"
#include "platform/framework/bars/DockBar.h"

/// The small frame in which one bar floats. It stays, hidden, while the bar is docked.
class CMiniDockFrameWnd : public CWnd {
public:
    explicit CMiniDockFrameWnd(CControlBar& bar) : m_pBar(&bar) {}

    bool Create();
    /// Fits the frame around its bar and shows it, or hides it when it has nothing to show.
    void RecalcLayout();

    const CControlBar* Bar() const { return m_pBar; }
    /// Hides the frame for good if this is its bar, which is going away.
    void Forget(const CControlBar& bar);
    CDockBar& DockBar() { return m_dockBar; }
    /// The window rectangle of a floating frame around a bar's rectangle.
    static RECT FrameAround(const CControlBar& bar, RECT barRect);

protected:
    const MessageMap& GetMessageMap() const override;
    void OnClose() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnEnterSizeMove() override;
    void OnExitSizeMove() override;
    void OnNcLButtonDown(UINT hitTest, POINT screenPoint) override;
    void OnNcLButtonDblClk(UINT hitTest, POINT screenPoint) override;

private:
    LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);

    CControlBar* m_pBar;
    CDockBar m_dockBar;
    bool m_bFitting = false;
    bool m_bSizing = false;
};
