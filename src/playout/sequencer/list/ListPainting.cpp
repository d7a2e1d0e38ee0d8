// The event list's looks: headings, rows and footer.
#include "playout/sequencer/list/EventListPanel.h"

#include "job/ControlIds.h"
#include "job/RowStyle.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Text.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/ToolkitFont.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "playout/sequencer/SequencerIds.h"

#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int ROW_FONT_POINTS = 8;
constexpr int CELL_SPACING = 2;
constexpr int DESIGN_LABEL_WIDTH = 120;
constexpr int DESIGN_EFFECT_WIDTH = 72;

// Each column's heading.
constexpr int COLUMN_LABELS[] = {IDC_HEADING_NUMBER, IDC_HEADING_LABEL, IDC_HEADING_EFFECT, IDC_HEADING_OPTIONS};

void Place(HWND control, const RECT& place)
{
    if (const RECT now = RectInParent(control); !EqualRect(&now, &place))
        MoveWindowTo(control, place);
}

void SetLabel(HWND label, const std::string& text)
{
    if (WindowTextOf(label) != text)
        SetWindowTextA(label, text.c_str());
}

} // namespace

int CEventListPanel::ChromeHeight() const
{
    return Height(WindowRectOf(Item(IDC_LIST_HEADER))) + Height(WindowRectOf(Item(IDC_LIST_FOOTER)));
}

RECT CEventListPanel::RowArea() const
{
    RECT area = ClientRect();
    area.top = Height(WindowRectOf(Item(IDC_LIST_HEADER)));
    area.bottom = std::max<int>(area.top, area.bottom - Height(WindowRectOf(Item(IDC_LIST_FOOTER))));
    area.right = std::max<int>(1, area.right - GetSystemMetrics(SM_CXVSCROLL));
    return area;
}

void CEventListPanel::LayoutControls()
{
    const RECT client = ClientRect();
    const RECT rows = RowArea();
    const int footerHeight = ChromeHeight() - rows.top;
    g_dEventListScale = std::max(1.0, static_cast<double>(client.right) / m_cxDesign);
    m_nVisibleRows = Height(rows) / g_nRowHeight;
    m_pBackBitmap.reset();

    Place(Item(IDC_LIST_SCROLL), {rows.right, 0, client.right, client.bottom});
    Place(Item(IDC_LIST_HEADER), {0, 0, rows.right, rows.top});
    Place(Item(IDC_LIST_FOOTER), {0, rows.bottom, rows.right, rows.bottom + footerHeight});
    LayoutColumns(ScaleColumn(DESIGN_LABEL_WIDTH));
}

void CEventListPanel::LayoutColumns(int labelWidth) const
{
    const RECT header = RectInParent(Item(IDC_LIST_HEADER));
    const int widths[] = {ScaleColumn(NUMBER_COLUMN_WIDTH), labelWidth, ScaleColumn(DESIGN_EFFECT_WIDTH), header.right};
    LONG left = 0;
    for (size_t column = 0; column < std::size(widths); ++column) {
        const LONG right = std::min(left + widths[column] + CELL_SPACING, header.right);
        Place(Item(COLUMN_LABELS[column]), {left, header.top, right, header.bottom});
        left = right;
    }
    LayoutFooterLabels(widths[0], widths[1], widths[2]);
}

// The footer names the current event in labels of their own heights, centred in the footer: its number under the
// number column, its name across the label and effect columns, and its transition after that.
void CEventListPanel::LayoutFooterLabels(int numberWidth, int labelWidth, int effectWidth) const
{
    constexpr int NARROWER = 2;
    constexpr int GAP = 4;
    constexpr int REST_WIDTH = 380;
    constexpr int PAD = 3;
    const RECT footer = RectInParent(Item(IDC_LIST_FOOTER));
    const int limit = ClientRect().right;
    const int margin = Width(RectInParent(Item(IDC_LIST_SCROLL)));
    const std::pair<int, int> labels[] = {{IDC_FOOTER_NUMBER, numberWidth - NARROWER},
                                          {IDC_FOOTER_NAME, labelWidth + effectWidth - NARROWER},
                                          {IDC_FOOTER_EFFECT, effectWidth - NARROWER},
                                          {IDC_FOOTER_REST, REST_WIDTH}};
    int x = RectInParent(Item(IDC_FOOTER_NUMBER)).left;
    for (const auto& [id, width] : labels) {
        const HWND label = Item(id);
        const int height = Height(RectInParent(label));
        const int y = footer.top + (Height(footer) - height) / 2;
        // A label that would reach under the scroll bar ends short of it; one that starts past the edge waits there.
        const int left = std::min(x, limit);
        const int shown = x > limit || x + width <= limit - margin ? width : limit - x - margin - PAD;
        Place(label, {left, y, left + std::max(shown, 0), y + height});
        x += width + GAP;
    }
}

bool CEventListPanel::OnEraseBkgnd(HDC /*dc*/)
{
    return true;
}

void CEventListPanel::OnPaint()
{
    UpdateTimes();
    const RECT rows = RowArea();
    {
        const PaintDC dc{m_hWnd};
        // Behind another workspace nothing of the list shows, and drawing it would slow every change made there.
        // Uncovering the list paints it afresh.
        RECT shown;
        if (GetClipBox(dc, &shown) == NULLREGION)
            return;
        if (!m_pBackBitmap)
            m_pBackBitmap.reset(CreateCompatibleBitmap(dc, rows.right, std::max<int>(rows.bottom, 1)));
        const MemoryDC buffer{dc, m_pBackBitmap.get()};
        DrawRows(buffer);
        BitBlt(dc, 0, rows.top, rows.right, Height(rows), buffer, 0, rows.top, SRCCOPY);
    }
    FitHeadingsToRows();
    DrawNumberLabels();
    if (std::exchange(g_pSeqEventEdit->m_bRefreshOnPaint, false))
        ShowCurrentRowInEditor();
    // The operator who comes to the sequencer for the first time can start by naming the event. A paint that comes
    // when another workspace has taken over must not take the keys into a box that is out of sight.
    static bool firstVisit = true;
    if (g_nWorkspace == WORKSPACE_SEQUENCER && ShownEvent() && std::exchange(firstVisit, false) &&
        GetActiveWindow() == GetAncestor(m_hWnd, GA_ROOT))
        SetFocus(g_pSeqEventEdit->Item(IDC_EVENT_NAME));
}

void CEventListPanel::DrawRows(HDC dc)
{
    const RECT rows = RowArea();
    FillRect(dc, &rows, GetStockBrush(GRAY_BRUSH));
    const CRollEvent* top = ListLineToEvent(m_nTopRow + 1);
    if (!top)
        return;
    const ScopedSelect font{dc, ToolkitFont(ROW_FONT_POINTS)};
    int y = rows.top;
    int skip = top->m_nIndex - 1;
    for (CEventGroup* group = top->m_pGroup; group && y < rows.bottom; group = group->m_pNext)
        y = group->DrawRows(dc, y, rows.right, rows.bottom, std::exchange(skip, 0));
}

// The name cell takes what the other cells leave, so its width is known only from a row that was drawn.
void CEventListPanel::FitHeadingsToRows() const
{
    for (int row = 1; row <= m_nVisibleRows; ++row) {
        const CRollEvent* event = ListLineToEvent(m_nTopRow + row);
        if (const CNameField* name = event ? event->NameField() : nullptr) {
            const int effectColumn = event->IsHeader() ? ScaleColumn(DESIGN_EFFECT_WIDTH) + CELL_SPACING : 0;
            LayoutColumns(name->m_nWidth - effectColumn);
            return;
        }
    }
}

void CEventListPanel::DrawNumberLabels() const
{
    if (!g_pSeqEventEdit->m_bShowValues)
        return;
    const CRollEvent* event = FirstSelectedEvent();
    const bool hasTransition = event && event->FindField(FIELD_TRANSITION);
    SetLabel(Item(IDC_FOOTER_NUMBER), event ? event->NumberText() : Format("%04d", CountGroups()));
    SetLabel(Item(IDC_FOOTER_NAME), event && !event->Label().empty() ? event->Label() : " ");
    SetLabel(Item(IDC_FOOTER_EFFECT), hasTransition ? TransitionName(event->Value(FIELD_TRANSITION)) : "");
}
