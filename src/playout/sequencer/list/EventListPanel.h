#pragma once

#include "job/Sites.h"
#include "platform/base/Handles.h"
#include "platform/framework/Dialog.h"

#include <optional>
#include <tuple>

class CEventGroup;
class CRollEvent;

// The sequencer's list of the job: a row for each group header and for each event of an expanded group, between the
// column headings and a footer that names the current event. The groups draw their own rows.
class CEventListPanel : public CDialog, public EventListSite {
public:
    explicit CEventListPanel(HWND parent);
    ~CEventListPanel() override;

    // ---- Layout, painting and scrolling: EventListPanel.cpp, ListPainting.cpp
    // Call it after any change of the job: the rows are painted again, and their times follow.
    void Redraw() override;
    void UpdateScrollBar() override;
    // Makes list line `line + offset` the only selected row and scrolls it into view.
    void EnsureVisible(int line, int offset = 0, bool redraw = true) override;
    // Scrolls to a line without selecting it.
    void ScrollToLine(int line);
    // The height of the headings and the footer together.
    int ChromeHeight() const;

    // ---- Selecting and changing rows: ListEditing.cpp
    // Adds the rows from one event to another, in either order, to the selection.
    void SelectRange(const CRollEvent& from, const CRollEvent& to);
    // With `quiet` the selection and the view are left to the caller.
    void DeleteGroup(int number, bool quiet);
    CEventGroup* InsertGroupAfter(const char* name, int after, int type);
    // A new event, or a copy, at an InsertPosition; with `select` it becomes current. Null when there is no room.
    CRollEvent* AddEvent(int position, int kind, bool select);
    CRollEvent* InsertEvent(int position, int kind, CRollEvent* source, bool select);
    // Deletes the first, or all, of a group's selected items from that index on. The group keeps its last item.
    void DeleteSelectedEvents(int groupNumber, int fromIndex, bool all);
    void CopyEditorData(CRollEvent* target, CRollEvent* source) override;

    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    const MessageMap& GetMessageMap() const override;
    void OnPaint() override;
    bool OnEraseBkgnd(HDC dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT position, HWND scrollBar) override;
    void OnLButtonDown(UINT flags, POINT point) override;

private:
    LRESULT OnCatchUp(WPARAM, LPARAM);
    LRESULT OnMouseWheel(WPARAM wParam, LPARAM);
    void UpdateTimes();
    void LayoutControls();
    RECT RowArea() const;
    int LastTopRow() const;
    void ReturnToTop();
    void ScrollTo(int topRow);
    void TellFollowers() const;
    void LayoutColumns(int labelWidth) const;
    void LayoutFooterLabels(int numberWidth, int labelWidth, int effectWidth) const;
    void DrawRows(HDC dc);
    void FitHeadingsToRows() const;
    void DrawNumberLabels() const;
    CRollEvent* EventAtPoint(POINT point) const;
    void SelectByClick(CRollEvent& hit, UINT flags);
    void PreviewCurrentEvent() const;
    CEventGroup* ShowNewRows(CEventGroup* group);

    UniqueBitmap m_pBackBitmap;
    int m_cxDesign = 1;
    bool m_bCatchUpPosted = false;
    std::optional<unsigned> m_nTimesRevision; // the state of the job for which the times were last worked out
    std::optional<std::tuple<int, int, int>> m_shownScroll; // the last range, page and row that the scroll bar got
};

// Null until the sequencer has been opened.
inline CEventListPanel* g_pEventListPanel = nullptr;
