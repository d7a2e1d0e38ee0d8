#pragma once

#include "platform/framework/views/View.h"

// The view of the frame-grab workspace: it starts the grabber and keeps its video window at the video's aspect.
class FrameView : public CView {
public:
    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;
    void OnDraw(HDC dc) override;
    bool PreTranslateMessage(MSG* message) override;

protected:
    bool PreCreateWindow(CREATESTRUCT& create) override;
    void OnSize(UINT type, int cx, int cy) override;
    bool OnEraseBkgnd(HDC) override { return true; }

private:
    void PlaceVideoWindow();
    RECT CentredVideoRect() const;
};
