#pragma once

#include "platform/framework/bars/ControlBar.h"

/// A bar made from a dialog template with the style WS_CHILD.
class CDialogBar : public CControlBar {
public:
    /// `style` is the CBRS_ALIGN_ side and any other CBRS_ flags.
    bool Create(CFrameWnd* frame, UINT templateId, DWORD style, UINT id);
    /// m_sizeDefault.
    SIZE CalcFixedLayout(bool horizontal) override;

    /// The template's size in pixels.
    SIZE m_sizeDefault{};
};
