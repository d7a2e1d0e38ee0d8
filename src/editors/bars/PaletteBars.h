// The bars down the right-hand side of the frame.
#pragma once

#include "shared/bars/DockingBar.h"

/// The tool palette of the still store, the animation editor or the logo composer. Its buttons report to the frame.
class CPaletteBar : public CDockingBar {
public:
    CPaletteBar() : CDockingBar(Relayout::RightSide) {}
};

/// The CG editor's tools, styles and colours. It hands its commands to the editor and never keeps the focus.
class CGPaletteBar : public CPaletteBar {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

/// Holds the scrap book's window.
class CScrapbookBar : public CPaletteBar {
public:
    /// Opens the scrap book in the place that the template marks.
    void OpenScrapBook();
    void OnDocked() override;
};
