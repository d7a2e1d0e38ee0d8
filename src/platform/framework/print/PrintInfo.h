#pragma once

#include <windows.h>
#include <commdlg.h>

#include <memory>
#include <type_traits>

/// The state of one print or preview, shared by the print loop and the view.
struct CPrintInfo {
    struct PrinterDeleter {
        void operator()(HDC dc) const { DeleteDC(dc); }
    };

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
    std::unique_ptr<std::remove_pointer_t<HDC>, PrinterDeleter> m_printer;
};
