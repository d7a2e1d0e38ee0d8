#pragma once

#include "platform/framework/views/Document.h"
#include "platform/framework/views/View.h"
#include "shared/bars/DockingBar.h"

// The logo workspace.

class LogoDoc : public CDocument {
public:
    bool OnNewDocument() override;
};

// Starts the logo composer, whose window fills it.
class LogoView : public CView {
public:
    ~LogoView() override;

    void OnInitialUpdate() override;
    void OnActivateView(bool activate, CView* activated, CView* deactivated) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    bool OnEraseBkgnd(HDC) override { return true; }
};

// The bar that the logo composer fills.
class CLogoBar : public CDockingBar {
public:
    CLogoBar() : CDockingBar(Relayout::Bottom) {}
};
