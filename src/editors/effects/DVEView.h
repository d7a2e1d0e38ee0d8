#pragma once

#include "platform/framework/views/Document.h"
#include "platform/framework/views/View.h"
#include "shared/bars/DockingBar.h"

// The animation workspace.

class DVEDoc : public CDocument {
public:
    bool OnNewDocument() override;
};

// Starts the animation editor, whose preview fills it.
class DVEView : public CView {
public:
    ~DVEView() override;

    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    bool OnEraseBkgnd(HDC) override { return true; }
};

// The "Animation Attributes" bar, which the animation editor fills.
class CAnimationAttribBar : public CDockingBar {
public:
    CAnimationAttribBar() : CDockingBar(Relayout::Bottom) {}
};
