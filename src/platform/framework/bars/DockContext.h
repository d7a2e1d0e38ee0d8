#pragma once

#include "platform/framework/Wnd.h"

class CControlBar;
class CDockBar;

namespace framework {

/// The outline that follows the mouse. It is a window, since drawing on the screen itself does not survive composition.
class DragOutline : public CWnd {
public:
    void Show(const RECT& rect, int thickness, HWND owner);

protected:
    bool OnEraseBkgnd(HDC dc) override;
};

/// One drag of a control bar, from the press to the drop. Ctrl keeps the bar from docking, Shift turns it over while it
/// floats, and Esc or the right button leaves it where it was.
class CDockContext {
public:
    CDockContext(CControlBar& bar, POINT screenPoint);
    void Track();

private:
    enum class Step {
        GoOn,
        Drop,
        Cancel
    };

    Step Handle(const MSG& message);
    void Move(POINT screenPoint);
    CDockBar* DockBarUnderDrag() const;
    bool FloatsHorizontally() const;
    RECT FloatingRect() const;
    void Drop();

    CControlBar& m_bar;
    POINT m_start;
    POINT m_last;
    RECT m_lying{};
    RECT m_standing{};
    CDockBar* m_pTarget = nullptr;
    bool m_bMoved = false;
    DragOutline m_outline;
};

} // namespace framework
