#pragma once

#include "platform/controls/KTButton.h"
#include "platform/scrapbook/Album.h"

#include <optional>

namespace scrapbook {

// The list of entries: a list box whose items can be dragged out.
class EntryList : public CWnd {
public:
    explicit EntryList(const Album& album) : m_album{album} {}

    // An index past the end when nothing is selected.
    size_t Selection() const { return static_cast<size_t>(Send(LB_GETCURSEL)); }
    void Refill(size_t selection);
    void DrawEntry(const DRAWITEMSTRUCT& item) const;

    HWND m_frame = nullptr;

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    bool SelectAt(POINT point);
    std::optional<ScrapbookRecord> ReadSelected() const;

    const Album& m_album;
    std::optional<POINT> m_press;
    bool m_dragging = false;
};

// The scrap book's window: the list under the buttons Add and Delete.
class ScrapbookWindow : public CWnd {
public:
    explicit ScrapbookWindow(const std::string& path) : m_album{path}, m_list{m_album} {}

    void Show(HWND parent, const RECT& rect);
    [[nodiscard]] bool Add(const ScrapbookRecord& record);
    void SetCurrentKind(int kind);

private:
    const MessageMap& GetMessageMap() const override;
    bool OnEraseBkgnd(HDC dc) override;
    LRESULT OnDrawItem(WPARAM, LPARAM item);
    void OnAdd();
    void OnDelete();
    void ShowEntries(size_t selection);

    Album m_album;
    EntryList m_list;
    KTButton m_add;
    KTButton m_delete;
};

} // namespace scrapbook
