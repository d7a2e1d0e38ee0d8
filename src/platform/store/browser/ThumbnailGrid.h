#pragma once

#include "platform/framework/Wnd.h"
#include "platform/image/Picture.h"

#include <optional>
#include <unordered_map>

struct StoreImageRecord;

namespace store {

class Browser;

// The scrolling grid of thumbnails. It draws and loads only what is on show, so its speed does not depend on the size
// of the store.
class ThumbnailGrid : public CWnd {
public:
    static constexpr SIZE CELL{150, 134};

    explicit ThumbnailGrid(Browser& browser) : m_browser{browser} {}

    // The view holds the scroll bar IDC_STORE_SCROLL.
    bool CreateIn(HWND view);
    void Fill(int viewWidth, int viewHeight);

    // Whole cells across and down, at least one of each.
    SIZE Cells() const;
    int FirstPlace() const { return m_topRow * Cells().cx; }
    void ScrollTo(int row);
    void ScrollIntoView(int place);
    void Scroll(UINT scrollBarCode);
    // The list or the selection has changed.
    void Refresh() { ScrollTo(m_topRow); }
    // Tells the view which thumbnail was picked.
    void ReportPick(int place) const;
    // Loads one thumbnail of the page after this one.
    void LoadAhead();

protected:
    const MessageMap& GetMessageMap() const override;
    void OnPaint() override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonDblClk(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;

private:
    // The mouse is down on a selected thumbnail.
    struct Press {
        POINT point;
        int place;
        bool narrows; // a release without a drag selects this image alone
        bool dragging = false;
    };

    LRESULT OnGetDlgCode(WPARAM, LPARAM);
    LRESULT OnMouseWheel(WPARAM wParam, LPARAM);
    LRESULT OnCaptureChanged(WPARAM, LPARAM);

    int PlaceAt(POINT point) const;
    RECT CellRect(int place) const;
    void DrawCell(HDC dc, const RECT& cell, const StoreImageRecord& image);
    void DrawEmptyNotice(HDC dc, RECT area) const;
    const Picture& ThumbnailOf(int number);

    Browser& m_browser;
    HWND m_scrollBar = nullptr;
    int m_topRow = 0;
    int m_wheel = 0; // turned, but not yet a whole notch
    std::optional<Press> m_press;
    std::unordered_map<int, Picture> m_thumbnails;
};

} // namespace store
