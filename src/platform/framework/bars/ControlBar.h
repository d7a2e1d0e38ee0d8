#pragma once

#include "platform/framework/StandardIds.h"
#include "platform/framework/Wnd.h"
#include "platform/framework/bars/BarStyles.h"

class CDockBar;
class CFrameWnd;

/// A bar at an edge of a frame or floating above it. It hands the commands that it does not handle to the frame, and
/// is dragged by any spot that its controls do not take, or by its floating frame's caption, which shows the bar's
/// window text. Bars have no borders: the dock bar draws the lines between them.
class CControlBar : public CWnd {
public:
    ~CControlBar() override;

    /// The CBRS_ALIGN_ sides that the bar may dock on. A bar that is shown before it was docked docks on its own side.
    void EnableDocking(DWORD sides) { m_dwDockStyle = sides; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }
    UINT GetBarId() const { return m_nId; }

    /// Switched on, whether or not the frame is on the screen. A new bar is.
    bool IsVisible() const { return m_bVisible && HasWindow(); }
    bool IsFloating() const;
    /// In one of the frame's four dock bars.
    bool IsDocked() const { return m_pDockBar && !IsFloating(); }
    CDockBar* GetDockBar() const { return m_pDockBar; }
    CFrameWnd* GetDockSite() const { return m_pDockSite; }
    /// The length of the side that the bar is docked on, already valid in CalcFixedLayout; 0 while it floats.
    int AvailableLength() const;

    /// The size that the bar wants, lying or standing.
    virtual SIZE CalcFixedLayout(bool horizontal) = 0;
    /// With CBRS_SIZE_DYNAMIC: the operator has sized the floating frame. CalcFixedLayout is asked next.
    virtual void OnFloatingResize(SIZE wanted);
    /// The operator begins or ends sizing the floating frame.
    virtual void OnFloatingSizeMove(bool begin);
    /// Idle time: bring the buttons up to date from the frame's update handlers.
    virtual void OnUpdateCmdUI() {}

    /// Runs the drag that docks or floats the bar, from a press at a point of its client area.
    void DragControlBar(UINT flags, POINT point);
    /// A drag is about to dock the bar at this screen rectangle, which may be changed.
    virtual void AdjustDropRect(RECT& rect, const CDockBar& dockBar) const;
    /// A drag has docked the bar.
    virtual void OnDocked() {}

    /// The frame's keys first, then dialog keyboard handling.
    bool PreTranslateMessage(MSG* message) override;
    /// The bar's own MessageMap, then the frame.
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    /// Joins the frame, once the window exists.
    void InitBar(CFrameWnd& frame, DWORD style, UINT id);
    /// Starts DragControlBar.
    void OnLButtonDown(UINT flags, POINT point) override;
    void PostNcDestroy() override;

private:
    friend class CDockBar;
    friend class CFrameWnd;
    void LeaveFrame();

    CFrameWnd* m_pDockSite = nullptr;
    CDockBar* m_pDockBar = nullptr;
    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    UINT m_nId = 0;
    bool m_bVisible = true;
};
