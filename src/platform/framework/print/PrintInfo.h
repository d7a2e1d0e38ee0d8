#pragma once

#include "platform/base/Handles.h"

#include <windows.h>
#include <commdlg.h>

/// The state of one print or preview, shared by the print loop and the view.
struct CPrintInfo {
    bool m_bPreview = false;
    /// Print on the current printer without the dialog.
    bool m_bDirect = false;
    /// The print dialog's PD_ flags: the view's wishes before DoPreparePrinting, the operator's choice after it.
    DWORD m_dwDialogFlags = PD_NOSELECTION | PD_NOPAGENUMS;
    UINT m_nMaxPage = 0;
    /// From 1.
    UINT m_nCurPage = 1;
    bool m_bContinuePrinting = true;
    /// The printable area in the printer's pixels.
    RECT m_rectDraw{};
    int m_pixelsPerInch = 0;
    UniqueDC m_printer;
};
