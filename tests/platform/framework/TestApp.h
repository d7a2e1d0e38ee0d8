#pragma once

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"

#include <string>

// An id under which there are no resources.
constexpr UINT IDR_BARE = 65000;

// An application without a message loop, whose frame's client area is 400 x 300.
template <class Frame = CMDIFrameWnd>
class TestApp : public CWinApp {
public:
    TestApp()
    {
        frame.LoadFrame(IDR_BARE, WS_POPUP);
        frame.EnableDocking(CBRS_ALIGN_ANY);
        MoveWindowTo(frame, RectAt({100, 100}, {400, 300}));
    }
    bool InitInstance() override { return true; }

    Frame frame;
};

// Lies 20 pixels high, or stands 20 wide.
class TestBar : public CControlBar {
public:
    TestBar(CFrameWnd& frame, UINT id, int length) : m_length(length)
    {
        Create(nullptr, "", 0, {}, frame, id);
        InitBar(frame, CBRS_ALIGN_TOP, id);
        EnableDocking(CBRS_ALIGN_ANY);
    }
    SIZE CalcFixedLayout(bool horizontal) override { return horizontal ? SIZE{m_length, 20} : SIZE{20, m_length}; }

    // Its corner in the frame's client area.
    std::pair<int, int> Corner() const { return {WindowRect().left - 100, WindowRect().top - 100}; }

private:
    int m_length;
};
