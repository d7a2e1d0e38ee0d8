#pragma once

#include "job/events/RollEvent.h"
#include "platform/base/Bytes.h"
#include "platform/base/Handles.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/bars/DialogBar.h"
#include "platform/store/StripNotify.h"
#include "playout/strip/DropPosition.h"
#include "playout/strip/StripIds.h"
#include "playout/strip/StripSelection.h"

#include <array>
#include <optional>

struct ScrapbookRecord;

// The code of PlayStoreImage that previews. SNC_TAKESTORE takes; any other only fills the monitors.
constexpr int PLAY_STORE_PREVIEW = 0;

// The job strip: a docking bar that shows the job as a column or row of thumbnail tiles and holds the current item.
// It handles its tiles' clicks and drags itself.
class CJobList : public CDialogBar, public StripSelection {
public:
    static constexpr int TILE_WIDTH = 140;
    static constexpr int TILE_HEIGHT = 110;
    static constexpr int MAX_TILES = IDC_STRIP_TILE_LAST - IDC_STRIP_TILE_FIRST + 1;

    // ---- The bar and its tiles: JobList.cpp

    CJobList();
    ~CJobList() override;

    bool Create(CFrameWnd* frame, UINT templateId, DWORD style, UINT id);
    SIZE CalcFixedLayout(bool horizontal) override;
    void OnFloatingResize(SIZE wanted) override;
    // Lays the tiles out again, in the present colours.
    void RecalcSize();
    // Gives the tiles their pictures and captions from the job: all of them, or from a position on.
    void RefreshTiles(int firstItem = 0, bool updateChecks = true) override;
    void InvalidateTiles() override;
    void UpdateCheckMarks();
    void UpdateScrollBar();
    // An event's picture (a packed DIB, or a BMP file image, which is scaled to fit the area) as a bitmap.
    static UniqueBitmap MakeTileBitmap(ByteView picture, const RECT& area);

    // ---- The current item: StripCommands.cpp

    // Makes position tile + top current and scrolls it into view.
    void SelectItem(int tile, int top = 0, bool redraw = true) override;
    void SetSelection(int tile, int firstVisible, bool updateChecks);
    void ScrollTo(int firstVisible);
    // A click or double click of a tile.
    void OnTileCommand(WPARAM wParam);
    void OnCutEvent(bool refresh);
    void OnCopyEvent();
    void OnPasteEvent();
    // Adds a page after the current item, or a new group after a header, and makes it current.
    void GoToNextItem(bool cue, bool refreshEditor);

    // ---- Dragging tiles: TileDrag.cpp

    bool IsDragging() const { return m_drag.has_value(); }

    // ---- The still store and the scrap book: StoreDrops.cpp

    // JOBSTRIP_NOTIFY. A record in lParam counts only while a LiveRecord vouches for it.
    LRESULT OnJobStripNotify(WPARAM code, LPARAM record);
    // The store's selection goes into the job: the first image into the current item, the others after it.
    void DropStoreSelectionAtCurrentItem();
    // Takes the image to air (SNC_TAKESTORE) or previews it (PLAY_STORE_PREVIEW), and shows it on the monitors.
    void PlayStoreImage(int code, const StoreImageRecord& image);
    // Makes the image the current event's background, and gives the event its name and transition.
    void FillCurrentEventFromStore(const StoreImageRecord& image, bool keepTypedName);

    bool m_bBusy = false;  // items are being built from the store
    bool m_bQuiet = false; // GoToNextItem leaves the cursor and the CG editor alone
    std::array<KTButton, MAX_TILES> m_aTiles;

    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT position, HWND scrollBar) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnTimer(UINT_PTR id) override;

private:
    // A tile on its way.
    struct Drag {
        EventRef source;
        int firstVisible; // the view when the drag began
        bool move;
    };

    void LayOutTiles();
    void FillTile(int tile);
    // From 0; nothing for a window that is no tile.
    std::optional<int> TileOf(HWND window) const;
    int PositionOfTile(int tile) const { return m_nFirstVisible + tile + 1; }
    LRESULT OnMouseWheel(WPARAM wParam, LPARAM);

    // A run, a save or a drop is going on: the job and its current item must be left alone.
    bool IsJobInUse() const;
    void OnTileClicked(int tile);

    void BeginTileDrag(int tile, bool move);
    std::optional<Drag> EndTileDrag();
    void DropOnStrip(const Drag& drag, DropPosition drop);
    LRESULT OnCaptureChanged(WPARAM, LPARAM);
    DropPosition GetDropPosition(POINT screenPoint) const;
    void ShowDropCursor(DropCode code) const;
    // Keeps the strip scrolling for as long as a dragging cursor is above or below it.
    void UpdateAutoScroll(POINT screenPoint);

    DropCode OnQueryDrop(POINT screenPoint);
    DropPosition FindDrop(HWND window, POINT screenPoint);
    void OnDropStore(int code, const StripDropInfo& info);
    void DropStoreImages(int code, int position, DropCode drop);
    void OnDropScrapbook(int code, LPARAM param);
    void NewJobFromStore();

    UniqueBitmap m_hDefaultBitmap;
    std::array<UniqueIcon, DROP_LEFT + 1> m_cursors; // by DropCode
    SIZE m_floatingCells{1, 4};
    bool m_bRefreshing = false;
    int m_nWheel = 0; // turned, but not yet a whole notch
    std::optional<Drag> m_drag;
    std::optional<POINT> m_lastQuery; // where another window's drag last asked about a drop
    ULONGLONG m_nLastAutoScroll = 0;
};
