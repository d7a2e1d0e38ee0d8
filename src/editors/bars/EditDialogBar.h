#pragma once

#include "shared/bars/DockingBar.h"

/// The bar in which the CG editor shows its attribute pages.
class CEditDialogBar : public CDockingBar {
public:
    CEditDialogBar() : CDockingBar(Relayout::Bottom) {}

    /// Offers a message to the CG editor; 0 when the editor leaves it.
    LRESULT OnEditorMessage(UINT message, WPARAM wParam, LPARAM lParam);
    /// Has the editor make its pages.
    int InitTabbedDialog();
    /// Whether the keyboard focus is in one of the pages.
    [[nodiscard]] bool HoldsFocus() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

/// CEditDialogBar::OnEditorMessage of the frame's bar; 0 once the frame is being destroyed.
LRESULT SendToEditDialogBar(UINT message, WPARAM wParam, LPARAM lParam);
