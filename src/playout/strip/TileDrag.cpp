// Dragging a tile: within the strip, onto a channel, into the CG editor or into the scrap book.
#include "playout/strip/JobList.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "editors/data/EditorDataCallbacks.h"
#include "job/list/EventClipboard.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/image/PictureLoader.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/strip/Rearranging.h"
#include "playout/strip/StripEditing.h"
#include "playout/take/Take.h"
#include "shared/AppState.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

#include <vector>

namespace {

constexpr UINT_PTR AUTO_SCROLL_TIMER = 1;

// Where a dragged tile can go when it is released at no drop position of the strip.
enum class Destination {
    None,
    ScrapBook,
    Editor,
    Channel
};

// The channel, from 0, of a monitor or a channel button.
std::optional<int> ChannelOf(HWND window)
{
    const CProgramChannelBar& bar = bars::ProgramChannels();
    // The test for a null window keeps it from matching a monitor that has no window.
    for (int channel = 0; window && channel < std::min(g_nBoards, CProgramChannelBar::MAX_CHANNELS); ++channel) {
        if (window == bar.Monitor(channel) || window == bar.Item(IDC_CHANNEL_FIRST + channel))
            return channel;
    }
    return std::nullopt;
}

// Tells by the window under the cursor what a drop there would mean. It is asked during the drag
// for the cursor and again at the drop.
Destination DestinationAt(POINT point)
{
    const HWND window = WindowFromPoint(point);
    if (!window)
        return Destination::None;
    // Without an open scrap book GetDlgItem gives null, which cannot match because the window is
    // known to exist here.
    if (window == GetDlgItem(g_hwndScrapBook, SCRAPBOOK_LIST_ID))
        return Destination::ScrapBook;
    if (g_apEditorBar[WORKSPACE_CG] && window == g_apEditorBar[WORKSPACE_CG]->m_hWndEditor)
        return Destination::Editor;
    return ChannelOf(window) ? Destination::Channel : Destination::None;
}

void AddToScrapBook(CRollEvent& event)
{
    // A scrap needs both its layout and a picture to show for it.
    if (event.m_pLayout.empty() || event.m_hImage.empty())
        return;
    ScrapbookRecord record;
    {
        // For these two commands the globals point to the local record and the dragged event, so
        // the editor's callbacks work on them. The inner block ends that before the record is
        // completed and added.
        const ScopedValue filling{g_pScrapbookRecord, &record};
        const ScopedValue subject{g_pCallbackEvent, &event};
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
        SendCGCommand(CGCMD_HANDOVER, TRUE);
    }
    record.kind = g_chEdition == 'C' ? SCRAP_PICTURE : SCRAP_PAGE;
    record.data = event.m_pLayout;
    record.picture = LoadAsDib({.dib = event.m_hImage}, 24);
    if (!SB_Add(record))
        ToolkitMessageBox(nullptr, "Error adding layout to scrap book", "Debug", MB_OK);
}

// The event goes out on that channel, whatever its own channels are.
void PlayOnChannel(CRollEvent& event, int channel)
{
    CProgramChannelBar& bar = bars::ProgramChannels();
    // Selecting the channel comes first, because the mask read below is the one that the bar then
    // holds.
    bar.SelectChannel(IDC_CHANNEL_FIRST + channel);

    // Taking the event can delete it, and its channels field with it. The reference tells whether
    // the field can still be written afterwards.
    const EventRef stillThere{&event};
    CValueField* channels = event.ValueField(FIELD_CHANNELS);
    // The event carries the bar's channels just for this take; its own value is kept to be put
    // back.
    const int own = channels ? std::exchange(channels->m_nValue, bar.m_nChannelMask) : 0;
    {
        const ScopedValue subject{g_pCallbackEvent, &event};
        if (!g_bOnLine)
            SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
        // While the bar is previewing, the event is set up but not taken.
        if (bar.IsPreviewing())
            SetupEvent(&event, TAKE_MODE_TAKE);
        else
            TakeEvent(&event, TAKE_MODE_TAKE);
    }
    if (channels && stillThere.Get())
        channels->m_nValue = own;
}

void DropOutside(CRollEvent& event, POINT point)
{
    switch (DestinationAt(point)) {
    case Destination::None:
        // A release over nothing of interest also skips the editor refresh below.
        return;
    case Destination::ScrapBook:
        AddToScrapBook(event);
        break;
    case Destination::Channel:
        PlayOnChannel(event, ChannelOf(WindowFromPoint(point)).value_or(0));
        break;
    case Destination::Editor:
        MakeEventCurrent(&event);
        break;
    }
    // Loads the current event into the editor again, since the scrap book and the channel had it
    // work on the dragged one.
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
}

CRollEvent* Overwrite(CRollEvent* target, CRollEvent& source, bool move)
{
    // Dropping an event on itself is no mistake, so it ends without a message.
    if (target == &source)
        return nullptr;
    // The target is null when the item dropped on has no playable event to offer.
    if (!target || target->m_nKind != source.m_nKind) {
        ShowJobMessage("Invalid Overwrite\nSource type not the same as destination.");
        return nullptr;
    }
    // A move removes the target and puts the source itself there; a copy keeps the target and
    // changes its content.
    return move ? ReplaceEvent(*target, source) : OverwriteEvent(*target, source);
}

// The editors load the event and put it back, which on-line also renders it.
void PassThroughEditors(CRollEvent& event)
{
    if (!event.IsPage())
        return;
    // Kept across the round trip, because the editors' update can write another pattern into the
    // event.
    const int pattern = event.Value(FIELD_PATTERN);
    const bool animated = !event.m_pLayout.empty() && GetLayoutType(&event.m_pLayout) == TITLE_ANIMATION;
    const ScopedValue subject{g_pCallbackEvent, &event};
    // For an animation the effects editor brackets the CG editor: it loads the event first and
    // writes it back last.
    if (animated)
        SendEffectsCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    if (animated)
        SendEffectsCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    event.SetValue(FIELD_PATTERN, pattern);
}

} // namespace

void CJobList::BeginTileDrag(int tile, bool move)
{
    // Pending edits go into the event first, so that a copy made at the drop includes them.
    CommitEditors();
    const CRollEvent* source = ItemOrFirstPlayable(StripPosToEvent(PositionOfTile(tile)));
    if (!source || !source->IsPlayable())
        return;
    SetCapture(m_hWnd);
    // The view's start is kept for scrolling back if the drag comes to nothing. The event is held
    // by reference because it can disappear before the drop.
    m_drag = Drag{EventRef{source}, m_nFirstVisible, move};
    ShowDropCursor(DROP_ON);
}

std::optional<CJobList::Drag> CJobList::EndTileDrag()
{
    // The drag is cleared before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED
    // at once, and OnCaptureChanged would otherwise take this for a lost drag and scroll back.
    std::optional<Drag> drag = std::exchange(m_drag, std::nullopt);
    KillTimer(m_hWnd, AUTO_SCROLL_TIMER);
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    SetCursor(g_hArrowCursor);
    return drag;
}

LRESULT CJobList::OnCaptureChanged(WPARAM, LPARAM)
{
    // Reached with a drag still set when something else takes the capture. The drag is then given
    // up and the view returns to where it began.
    if (const std::optional<Drag> drag = m_drag ? EndTileDrag() : std::nullopt)
        ScrollTo(drag->firstVisible);
    return 0;
}

void CJobList::OnMouseMove(UINT flags, POINT point)
{
    if (!m_drag) {
        CDialogBar::OnMouseMove(flags, point);
        return;
    }
    ClientToScreen(m_hWnd, &point);
    UpdateAutoScroll(point);
    const DropCode code = GetDropPosition(point).code;
    // Outside the strip, a place that can take the event shows the same cursor as a drop onto a
    // tile.
    ShowDropCursor(code == DROP_NONE && DestinationAt(point) != Destination::None ? DROP_ON : code);
}

void CJobList::OnLButtonUp(UINT flags, POINT point)
{
    // Ends the drag before anything is done with it, so messages that arrive during the drop find
    // none in progress.
    const std::optional<Drag> ended = m_drag ? EndTileDrag() : std::nullopt;
    if (!ended) {
        CDialogBar::OnLButtonUp(flags, point);
        return;
    }
    const Drag& drag = *ended;
    ClientToScreen(m_hWnd, &point);
    if (const DropPosition drop = GetDropPosition(point); drop.code != DROP_NONE)
        DropOnStrip(drag, drop);
    else {
        // Auto-scrolling may have moved the view on the way out, and the job's order does not
        // change here.
        ScrollTo(drag.firstVisible);
        if (CRollEvent* source = drag.source.Get(); source && !IsJobInUse())
            DropOutside(*source, point);
    }
    RefreshTiles();
    frame::RefreshRunPanel();
    if (g_nWorkspace == WORKSPACE_CG)
        frame::FocusEditor();
}

void CJobList::DropOnStrip(const Drag& drag, DropPosition drop)
{
    // Comes before the source is looked up, so an event that goes away with the switch is noticed.
    LeaveOnLineForEdit();
    CRollEvent* source = drag.source.Get();
    if (!source || IsJobInUse())
        return;
    const int position = PositionOfTile(drop.tile);
    CRollEvent* target = StripPosToEvent(position);
    CRollEvent* placed = nullptr;
    // DROP_ON past the last event has no target to overwrite and falls through to moving or
    // inserting at the end.
    if (drop.code == DROP_ON && target)
        placed = Overwrite(ItemOrFirstPlayable(target), *source, drag.move);
    else if (drag.move)
        placed = MoveToStripPos(*source, position, drop.InsertsBefore());
    else
        placed = InsertAtStripPos(source->Clone(), position, drop.InsertsBefore());

    // Null covers a refused overwrite, a full group and a move to the place that the event already
    // has.
    if (!placed) {
        ScrollTo(drag.firstVisible);
        return;
    }
    // A moved event is also put on the event clipboard.
    if (drag.move)
        g_EventClipboard.CopyEvent(placed);
    // The event becomes current first; the editors then load it and write it back.
    MakeEventCurrent(placed);
    PassThroughEditors(*placed);
    RedrawEventList();
    frame::UpdateTitle();
}

DropPosition CJobList::GetDropPosition(POINT screenPoint) const
{
    const HWND window = WindowFromPoint(screenPoint);
    // The strip must be what is visible at the point: another window lying over it gives no drop
    // position.
    if (!window || (window != m_hWnd && !TileOf(window)))
        return {};
    std::vector<RECT> tiles;
    for (int tile = 0; tile < TileCount(); ++tile)
        tiles.push_back(m_aTiles[tile].WindowRect());
    // Tells FindDropPosition whether the tiles run down a column.
    return FindDropPosition(tiles, m_nColumns == 1, screenPoint);
}

void CJobList::ShowDropCursor(DropCode code) const
{
    SetCursor(code == DROP_NONE ? LoadCursor(nullptr, IDC_NO) : m_cursors[code].get());
}

// The further away the cursor, the faster: one position a step upwards, two downwards.
void CJobList::UpdateAutoScroll(POINT screenPoint)
{
    const RECT strip = WindowRect();
    const bool inLine = IsShown() && screenPoint.x >= strip.left && screenPoint.x < strip.right;
    // Positive above the strip or below it, and zero or less between its edges.
    const int distance = std::max(strip.top - screenPoint.y, screenPoint.y - strip.bottom);
    // Without a captured mouse there is no drag. Over a channel the cursor has reached a
    // destination, so the strip stays still.
    if (!inLine || distance <= 0 || !GetCapture() || DestinationAt(screenPoint) == Destination::Channel) {
        KillTimer(m_hWnd, AUTO_SCROLL_TIMER);
        return;
    }
    // In milliseconds: 1 pixel away gives 1000, 40 pixels give 1000 / 11 = 90.
    const UINT period = 1000 / (distance / 4 + 1);
    if (GetTickCount64() - m_nLastAutoScroll >= period) {
        m_nLastAutoScroll = GetTickCount64();
        ScrollTo(m_nFirstVisible + (screenPoint.y < strip.top ? -1 : 2));
    }
    // The timer runs at half the period, while the tick count above sets the real pace. Mouse
    // moves therefore don't speed up the scrolling.
    SetTimer(m_hWnd, AUTO_SCROLL_TIMER, period / 2, nullptr);
}

void CJobList::OnTimer(UINT_PTR id)
{
    POINT cursor{};
    // Uses the cursor's present place, so scrolling goes on while the mouse is held still.
    if (id == AUTO_SCROLL_TIMER && GetCursorPos(&cursor))
        UpdateAutoScroll(cursor);
}
