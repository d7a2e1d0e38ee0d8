/*
 * Previews printed pages by letting the view print into a memory bitmap and showing that bitmap
 * reduced to the window. ShowPage and OnSize only drop the cached m_sheet and invalidate; the next
 * OnPaint renders it anew through RenderSheet. The page number reaches the view in the shared
 * m_info, so it must be set before the paint. The printer's DC supplies the measurements, while
 * the drawing goes to the bitmap.
 */
#include "platform/framework/print/PreviewDialog.h"

#include "platform/base/Text.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/print/PrintIds.h"
#include "platform/framework/print/Reduction.h"
#include "platform/framework/views/View.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace framework {
namespace {

constexpr int SHEET_MARGIN = 12;
/// The page is drawn this much too large and then reduced, so that small print keeps its proportions.
constexpr int OVERSAMPLING = 3;
constexpr WORD BITS_PER_PIXEL = 32;

/// A top-down 32-bit bitmap whose pixels we read and write ourselves.
struct PixelBitmap {
    UniqueBitmap bitmap;
    std::span<std::uint32_t> pixels;
};

PixelBitmap MakePixelBitmap(SIZE size)
{
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, size.cx, -size.cy, 1, BITS_PER_PIXEL, BI_RGB};
    void* bits = nullptr;
    UniqueBitmap bitmap{CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (!bitmap)
        return {};
    // Rows of 32-bit pixels have no padding, so one span covers the bitmap. It points into the
    // bitmap's memory and is valid only as long as the bitmap lives.
    return {std::move(bitmap), {static_cast<std::uint32_t*>(bits), static_cast<std::size_t>(size.cx) * size.cy}};
}

SIZE PaperSize(const CPrintInfo& info)
{
    const HDC printer = info.m_printer.get();
    // A device that reports no physical page falls back on the drawing rectangle, and the 1 keeps
    // RenderSheet from dividing by zero.
    return {std::max({GetDeviceCaps(printer, PHYSICALWIDTH), Width(info.m_rectDraw), 1}),
            std::max({GetDeviceCaps(printer, PHYSICALHEIGHT), Height(info.m_rectDraw), 1})};
}

} // namespace

PreviewDialog::PreviewDialog(CView& view, CPrintInfo& info) : CDialog(IDD_PRINT_PREVIEW), m_view(view), m_info(info) {}

bool PreviewDialog::OnInitDialog()
{
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const int height = Height(monitor.rcWork) - 4 * SHEET_MARGIN;
    SetWindowPos(m_hWnd, nullptr, 0, 0, std::max(height, Width(WindowRect())), height, SWP_NOMOVE | SWP_NOZORDER);
    CenterOverOwner(m_hWnd);
    ShowPage(1);
    return true;
}

void PreviewDialog::OnTurnPage(UINT id)
{
    // On page 1 a step back gives 0, which the clamp turns into 1 again.
    ShowPage(std::clamp(id == IDC_PREVIEW_NEXT ? m_info.m_nCurPage + 1 : m_info.m_nCurPage - 1, 1U, m_info.m_nMaxPage));
}

void PreviewDialog::ShowPage(UINT page)
{
    m_info.m_nCurPage = page;
    SetDlgItemTextA(m_hWnd, IDC_PRINT_PAGE_NUMBER, Format("Page %u of %u", page, m_info.m_nMaxPage).c_str());
    EnableWindow(Item(IDC_PREVIEW_PREVIOUS), page > 1);
    EnableWindow(Item(IDC_PREVIEW_NEXT), page < m_info.m_nMaxPage);
    // A disabled button would keep the focus and leave the keyboard dead, so Cancel takes it.
    if (IsShown() && !IsWindowEnabled(GetFocus()))
        Send(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDCANCEL)), TRUE);
    m_sheet.reset();
    Invalidate(false);
}

RECT PreviewDialog::Desk() const
{
    const RECT button = RectInParent(Item(IDOK));
    RECT desk = ClientRect();
    // Leaves the same space below the buttons as above them: a button from 8 to 32 puts the top at
    // 40.
    desk.top = button.bottom + button.top;
    return desk;
}

void PreviewDialog::OnSize(UINT, int, int)
{
    m_sheet.reset();
    Invalidate(false);
}

void PreviewDialog::RenderSheet(HDC like)
{
    const SIZE paper = PaperSize(m_info);
    const RECT desk = Desk();
    // The tighter side decides. On a desk of 924 by 724, paper of 2100 by 2970 could be 900 wide,
    // but the height of 700 allows only 495.
    const int width =
        std::min(Width(desk) - 2 * SHEET_MARGIN, MulDiv(Height(desk) - 2 * SHEET_MARGIN, paper.cx, paper.cy));
    m_sheetSize = {std::max(width, 1), std::max(MulDiv(width, paper.cy, paper.cx), 1)};

    // The system's own reduction may just drop pixels, and with them the thin lines and the strokes of small print.
    const SIZE large{m_sheetSize.cx * OVERSAMPLING, m_sheetSize.cy * OVERSAMPLING};
    const PixelBitmap page = MakePixelBitmap(large);
    PixelBitmap sheet = MakePixelBitmap(m_sheetSize);
    // m_sheet stays empty on failure, so the next paint tries again.
    if (!page.bitmap || !sheet.bitmap)
        return;
    const MemoryDC pageDC{like, page.bitmap.get()};
    PatBlt(pageDC, 0, 0, large.cx, large.cy, WHITENESS);
    SaveDC(pageDC);
    SetMapMode(pageDC, MM_ANISOTROPIC);
    // Maps the whole paper, in printer units, onto the large bitmap, so the view can draw as if to
    // the printer.
    SetWindowExtEx(pageDC, paper.cx, paper.cy, nullptr);
    SetViewportExtEx(pageDC, large.cx, large.cy, nullptr);
    const HDC printer = m_info.m_printer.get();
    // Printers count from the corner of the printable area. With an offset of 100 the bitmap's
    // edge is at -100, and the view's 0 lies 100 units inside the paper.
    SetWindowOrgEx(pageDC, -GetDeviceCaps(printer, PHYSICALOFFSETX), -GetDeviceCaps(printer, PHYSICALOFFSETY), nullptr);
    m_view.OnPrint(pageDC, m_info);
    RestoreDC(pageDC, -1);
    // GDI may still hold drawing calls back; they must be carried out before the pixels are read
    // directly.
    GdiFlush();
    ReduceByMean(page.pixels, m_sheetSize.cx, m_sheetSize.cy, OVERSAMPLING, sheet.pixels);
    m_sheet = std::move(sheet.bitmap);
}

void PreviewDialog::OnPaint()
{
    const PaintDC dc{m_hWnd};
    if (!m_sheet) {
        const CWaitCursor wait;
        RenderSheet(dc);
    }
    const RECT desk = Desk();
    const RECT sheet =
        RectAt({(Width(desk) - m_sheetSize.cx) / 2, desk.top + (Height(desk) - m_sheetSize.cy) / 2}, m_sheetSize);
    BitBlt(dc, sheet.left, sheet.top, m_sheetSize.cx, m_sheetSize.cy, MemoryDC{dc, m_sheet.get()}, 0, 0, SRCCOPY);
    // Cutting the sheet out of the clip region lets the background fill go around it without
    // flicker.
    ExcludeClipRect(dc, sheet.left, sheet.top, sheet.right, sheet.bottom);
    FillRect(dc, &desk, GetSysColorBrush(COLOR_APPWORKSPACE));
}

const MessageMap& PreviewDialog::GetMessageMap() const
{
    static const MessageMap map{CDialog::GetMessageMap(),
                                {on::CommandRange(IDC_PREVIEW_PREVIOUS, IDC_PREVIEW_NEXT, &PreviewDialog::OnTurnPage)}};
    return map;
}

} // namespace framework
