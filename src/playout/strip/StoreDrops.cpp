// What the job strip does for the still store and the scrap book.
#include "playout/strip/JobList.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/scrapbook/ScrapbookRecord.h"
#include "platform/store/Store.h"
#include "playout/channels/ProgramChannelBar.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/strip/Rearranging.h"
#include "playout/strip/StripEditing.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/Frame.h"
#include "shared/PacifyDlg.h"

#include <functional>

namespace {

// A drop of several images stops once it has filled this place of a group, which keeps the group's last places for
// the operator's own items.
constexpr int LAST_DROPPED_INDEX = 998;

// Calls `place` for each image until it answers false; a long list gets a progress window.
void ForEachImage(HWND owner, const std::vector<StoreImageRecord>& images,
                  const std::function<bool(const StoreImageRecord&)>& place)
{
    // A list of 100 images still runs without the window; 101 images get one.
    constexpr std::size_t MOST_WITHOUT_PROGRESS = 100;
    const CWaitCursor wait;
    std::optional<CPacifyDlg> progress;
    if (images.size() > MOST_WITHOUT_PROGRESS)
        progress.emplace(owner, g_chEdition == 'C' ? "Creating Playlist" : "Creating Joblist",
                         static_cast<int>(images.size()));
    for (const StoreImageRecord& image : images) {
        if (!place(image))
            return;
        // Steps after an image has been placed, so the image that ends the loop is not counted.
        if (progress)
            progress->StepIt();
    }
}

// The CG page that takes a drop at a strip position, made if need be, as the current event. Null when there is no room.
CRollEvent* PlaceItem(int position, DropCode drop)
{
    // Null when the position lies past the last event.
    CRollEvent* target = StripPosToEvent(position);
    // Just a drop onto a tile can reuse a page. Drops above and below leave this null and so reach
    // the insertion, as does a drop onto something that is not a page.
    CRollEvent* page = drop == DROP_ON ? ItemOrFirstPlayable(target) : nullptr;
    if (page && page->IsPage())
        page->m_pGroup->SetExpanded(true);
    else if (!target && (g_dwSequencerFlags & SEQUENCER_DEFAULT_TO_HEADER)) {
        // With this sequencer flag, a drop past the end opens a group after the last one and uses
        // that group's first playable event.
        const CEventGroup* group = InsertGroupAfter("", CountGroups(), GROUP_TYPE_PAGE);
        page = group ? group->FindNextPlayable() : nullptr;
    }
    else
        page = InsertAtStripPos(MakeEvent(EVENT_LAYOUT), position, drop == DROP_ABOVE);
    if (page) {
        // The callers go on with CG commands and GetCurrentEvent, so the page has to be current
        // and loaded in the editor before they fill it.
        MakeEventCurrent(page);
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    }
    return page;
}

// Copies a store image's transition values into an event, bounding the transition and fitting the
// pattern to the transition's class. An event without a frames field keeps just the first three
// values.
void TakeTransition(CRollEvent& event, const StoreTransitionRecord& values)
{
    event.SetValue(FIELD_TRANSITION, BoundTransition(values.transition));
    event.SetValue(FIELD_PATTERN, NormalizePattern(ClassOfTransition(values.transition), values.pattern));
    event.SetValue(FIELD_SIZE, values.size);
    if (CFramesField* length = event.FramesField()) {
        length->m_bSpeedMode = values.speedMode;
        length->m_dSpeed = values.speed;
        length->m_nFrames = values.frames;
        // For an animation the agreed length is at least one frame: a record with 0 frames gives
        // m_nFrames 0 but m_nAgreedFrames 1.
        const int type = GetLayoutType(&event.m_pLayout);
        if (type == TITLE_ANIMATION || type == TITLE_ANIMATION_FILE)
            length->m_nAgreedFrames = std::max(1, values.frames);
        length->SetModified();
    }
}

void PlaceImageOnPage(int code, CRollEvent& page, const StoreImageRecord& image)
{
    // A page that was there before keeps its own transition.
    const bool blank = page.m_pLayout.empty();
    // SNC_DROPSTORE_M2 places the image as an inset; the other drop codes make it the background.
    const CGPlaceImage request{code == SNC_DROPSTORE_M2 ? CGPLACE_INSET : CGPLACE_BACKGROUND, image.path};
    SendCGCommand(CGCMD_PLACEIMAGE, LiveRecord{request});
    // `blank` was read before the command because placing the image can give the page a layout. A
    // record that equals the default transition carries nothing to take over.
    if (blank && image.transition != StoreTransitionRecord{})
        TakeTransition(page, image.transition);
}

// The common last step of the operations that change the job here. They call it once after their
// loop or notification, not for each image.
void ShowChangedJob(CJobList& strip)
{
    strip.RefreshTiles();
    RedrawEventList();
    frame::RefreshRunPanel();
    frame::UpdateTitle();
    if (CRollEvent* current = GetCurrentEvent())
        current->ShowInEditor();
}

// The result points into image.path, so the image must outlive the parameters.
CGTAKEPARAMS TakeParamsOf(const StoreImageRecord& image, int channelMask)
{
    const StoreTransitionRecord& values = image.transition;
    const EventKindClass kindClass = ClassOfTransition(values.transition);
    CGTAKEPARAMS params;
    params.nSource = g_bOnLine ? CGTP_STORE_IMAGE : CGTP_OFFLINE;
    params.nTransitionClass = kindClass;
    params.nPattern = NormalizePattern(kindClass, values.pattern);
    params.nSize = values.size;
    // The sign tells which of the two values counts. With speed 2.5 and 30 frames, speed mode
    // gives 2.5 and -30, and frame mode gives -2.5 and 30.
    params.dSpeed = values.speedMode ? values.speed : -values.speed;
    params.nFrames = values.speedMode ? -values.frames : values.frames;
    params.pszImagePath = image.path.c_str();
    params.nChannelMask = channelMask;
    return params;
}

// Puts the image's thumbnail on the monitors of the selected channels. A take shows there in any
// case, a preview just while the channel bar is previewing. Without a thumbnail the monitors keep
// their pictures.
void ShowOnMonitors(const StoreImageRecord& image, bool taken)
{
    const CProgramChannelBar& bar = bars::ProgramChannels();
    const UniqueBitmap thumbnail = StoreReadThumbnail(image);
    if (!thumbnail)
        return;
    for (int channel = 0; channel < CProgramChannelBar::MAX_CHANNELS && (taken || bar.IsPreviewing()); ++channel) {
        // The shift binds tighter than the &, so this tests the channel's bit: mask 5 means
        // channels 0 and 2. An empty mask counts as 1, which is channel 0.
        if (std::max(1, bar.m_nChannelMask) & 1 << channel)
            SetCtlBitmap(bar.Monitor(channel), thumbnail.get());
    }
    if (g_bLivePreview && g_pRunPanel)
        SetCtlBitmap(g_pRunPanel->Item(IDC_RUN_MONITOR), thumbnail.get());
}

// Works on the first selected image of the store and does nothing without a selection.
void OnSelectionCommand(CJobList& strip, WPARAM code)
{
    const std::optional<StoreImageRecord> image = StoreGetFirstSelected();
    if (!image)
        return;
    // Cueing depends on the live modes: with live view the image is sent as a preview, with live
    // preview alone it just appears on the monitors, and with neither nothing happens.
    if (code == SNC_STORETOEDITOR)
        SendCGCommand(CGCMD_SHOWFILE, LiveRecord{image->path});
    else if (code != SNC_CUESTORE)
        strip.PlayStoreImage(static_cast<int>(code), *image);
    else if (g_bLiveView || g_bLivePreview)
        strip.PlayStoreImage(g_bLiveView ? PLAY_STORE_PREVIEW : SNC_SHOWSTORE, *image);
}

} // namespace

// Entry point for what the store and the scrap book tell the strip. The query is the one message
// with a meaningful answer; the others return 0 whether or not they changed anything.
LRESULT CJobList::OnJobStripNotify(WPARAM code, LPARAM record)
{
    // Null when the parameter is no live StripDropInfo, which is normal for codes that carry
    // another record or none. Each case that uses it tests it first.
    const auto* info = FindLiveRecord<const StripDropInfo>(record);
    switch (code) {
    case SNC_QUERYDROP:
        return info ? OnQueryDrop(info->point) : DROP_NONE;
    case SNC_DROPSTORE:
    case SNC_DROPSTORE_M1:
    case SNC_DROPSTORE_M2:
        if (info)
            OnDropStore(static_cast<int>(code), *info);
        break;
    case SNC_DROPSCRAPBOOK:
    case SNC_SCRAPBOOKONTILE:
        // Gets the raw parameter, because it looks up a ScrapbookRecord and not the drop info
        // found above.
        OnDropScrapbook(static_cast<int>(code), record);
        break;
    case SNC_NEWJOBFROMSTORE:
        NewJobFromStore();
        break;
    case SNC_CUESTORE:
    case SNC_TAKESTORE:
    case SNC_SHOWSTORE:
    case SNC_STORETOEDITOR:
        OnSelectionCommand(*this, code);
        break;
    case SNC_TAKERECORD:
        // The image comes with the message here, so the store's selection plays no part.
        if (const auto* image = FindLiveRecord<const StoreImageRecord>(record))
            PlayStoreImage(SNC_TAKESTORE, *image);
        break;
    default:
        // A click reported by window is turned into the command that the tile itself would send,
        // so it passes the same in-use test in OnTileCommand.
        if (const auto tile =
                info && code >= SNC_CLICK_FIRST && code <= SNC_CLICKCHILD ? TileOf(info->window) : std::nullopt)
            OnTileCommand(MAKEWPARAM(IDC_STRIP_TILE_FIRST + *tile, BN_CLICKED));
    }
    return 0;
}

// Answers a drag from outside while it hovers, and scrolls the strip when the cursor is beyond its
// end. Left and right are answered as no drop, and so is any position while the job is in use.
DropCode CJobList::OnQueryDrop(POINT screenPoint)
{
    UpdateAutoScroll(screenPoint);
    // Remembered even if the answer is DROP_NONE, so that FindDrop can tell that a drop ends this
    // drag and go by the point instead of the tile.
    m_lastQuery = screenPoint;
    const DropCode code = GetDropPosition(screenPoint).code;
    if (code == DROP_NONE || code == DROP_LEFT || code == DROP_RIGHT || IsJobInUse())
        return DROP_NONE;
    ShowDropCursor(code);
    return code;
}

// A drop that names a tile goes onto it, unless it ends a drag whose last query was answered otherwise.
DropPosition CJobList::FindDrop(HWND window, POINT screenPoint)
{
    // Taking the query out makes it count for one drop; a later drop at the same point is not
    // mistaken for the end of this drag.
    const std::optional<POINT> query = std::exchange(m_lastQuery, std::nullopt);
    // A drop that ends a drag has the very point of the last query.
    const bool queried = query && query->x == screenPoint.x && query->y == screenPoint.y;
    if (const auto tile = TileOf(window); tile && !queried)
        return {DROP_ON, *tile};
    const DropPosition drop = GetDropPosition(screenPoint);
    // Side drops become a default DropPosition, which the callers see as DROP_NONE.
    return drop.code == DROP_LEFT || drop.code == DROP_RIGHT ? DropPosition{} : drop;
}

void CJobList::OnDropStore(int code, const StripDropInfo& info)
{
    // Without a window there is no tile to aim at, so the images go below the current item.
    if (!info.window)
        DropStoreImages(code, m_nCurrentItem, DROP_BELOW);
    else if (const DropPosition drop = FindDrop(info.window, info.point); drop.code != DROP_NONE)
        DropStoreImages(code, PositionOfTile(drop.tile), drop.code);
}

void CJobList::DropStoreSelectionAtCurrentItem()
{
    DropStoreImages(SNC_DROPSTORE, m_nCurrentItem, DROP_ON);
}

// Places the selected images one after another. The first goes where the drop says, and each later
// one goes below the page before it.
void CJobList::DropStoreImages(int code, int position, DropCode drop)
{
    const std::vector<StoreImageRecord> images = StoreGetSelected();
    if (images.empty() || IsJobInUse())
        return;
    LeaveOnLineForEdit();
    // Has to come before PlaceItem makes another event current, or the open edits would miss their
    // event.
    CommitEditors();
    // While this is set IsJobInUse answers true, which turns away clicks and drops that arrive
    // during the loop.
    const ScopedValue busy{m_bBusy, true};
    ForEachImage(m_hWnd, images, [&](const StoreImageRecord& image) {
        CRollEvent* page = PlaceItem(position, drop);
        if (!page)
            return false;
        // Three images dropped on a page at position 4 fill that page and then new ones at 5 and
        // 6. The position is looked up anew because the page can end up elsewhere than asked, for
        // example in a new group.
        position = EventToStripPos(page);
        drop = DROP_BELOW;
        // In edition 'C' a plain drop sets the event's name, source and transition as well;
        // otherwise the image is just placed on the page.
        if (code == SNC_DROPSTORE && g_chEdition == 'C')
            FillCurrentEventFromStore(image, false);
        else
            PlaceImageOnPage(code, *page, image);
        // Tested after the page is filled, so the image at place 998 stays and those after it are
        // left out.
        if (page->m_nIndex >= LAST_DROPPED_INDEX) {
            ReportNoRoom();
            return false;
        }
        return true;
    });
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_FULL);
    ShowChangedJob(*this);
}

// Only a page can be inserted between tiles; any other record goes onto the tile that it was dropped on.
void CJobList::OnDropScrapbook(int code, LPARAM param)
{
    const auto* record = FindLiveRecord<const ScrapbookRecord>(param);
    // A record dropped on the strip's own window names no tile, so the on-tile code has nothing to
    // work on.
    if (!record || IsJobInUse() || (code == SNC_SCRAPBOOKONTILE && record->window == m_hWnd))
        return;
    LeaveOnLineForEdit();
    const DropPosition drop = FindDrop(record->window, record->point);
    const std::optional<int> tile = TileOf(record->window);
    // A page dropped between tiles is inserted even when the message says that it fell on a tile.
    const bool inserts = record->kind == SCRAP_PAGE && (drop.code == DROP_ABOVE || drop.code == DROP_BELOW);
    if (code == SNC_DROPSCRAPBOOK || inserts) {
        CommitEditors();
        // PlaceItem makes the page current, which the notification below relies on; without a
        // place or room nothing is sent.
        if (drop.code == DROP_NONE || !PlaceItem(PositionOfTile(drop.tile), drop.code))
            return;
    }
    else if (tile)
        OnTileClicked(*tile);
    // From here the item chosen above is current. The scrap book gets its own parameter back and
    // works while the strip turns away other changes.
    const ScopedValue busy{m_bBusy, true};
    frame::ScrapbookNotify(SBN_DROP, param);
    ShowChangedJob(*this);
}

void CJobList::NewJobFromStore()
{
    const std::vector<StoreImageRecord> images = StoreGetSelected();
    // NewJob comes last in the test, so an empty selection or a job in use leaves the present job
    // alone.
    if (images.empty() || IsJobInUse() || !frame::NewJob())
        return;

    const ScopedValue busy{m_bBusy, true};
    // Keeps GoToNextItem from refreshing the editor and the tiles for each image; the lines after
    // the loop do that once.
    const ScopedValue quiet{m_bQuiet, true};
    ForEachImage(m_hWnd, images, [&](const StoreImageRecord& image) {
        FillCurrentEventFromStore(image, true);
        const CRollEvent* filled = GetCurrentEvent();
        // Logging leaves a group's last place free.
        if (&image == &images.back() || !filled || !filled->m_pGroup->CheckRoomFor(2))
            return false;
        GoToNextItem(true, false);
        // An unchanged current event means that no further item could be logged; going on would
        // overwrite the one just filled.
        return GetCurrentEvent() != filled;
    });
    MakeEventCurrent(StripPosToEvent(1));
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_FULL);
    ShowChangedJob(*this);
}

// Fills the current event by way of the CG editor: load the event, set the image as background,
// write the page back. Name, source and transition are then set on the event itself. An image that
// is not available leaves the event as it was.
void CJobList::FillCurrentEventFromStore(const StoreImageRecord& image, bool keepTypedName)
{
    if (!StoreQuickCheckIfAvail(image.path))
        return;
    SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    SendCGCommand(CGCMD_SETBACKGROUND, LiveRecord{image.path});
    SendCGCommand(CGCMD_UPDATE, CGUPDATE_STORE_IMAGE);
    // Looked up after the update, because on a blank position the update can be what creates the
    // event.
    CRollEvent* event = ItemOrFirstPlayable(GetCurrentEvent());
    if (!event || !event->IsPage())
        return;
    if (IsAnimationFile(getLayoutBackground(&event->m_pLayout)))
        event->SetValue(FIELD_SOURCE, SOURCE_REMOTE);
    CNameField& name = *event->NameField();
    // With keepTypedName, a name survives if the user gave it and it is not empty. Otherwise the
    // image's file name replaces it and counts as not typed.
    if (!keepTypedName || !name.m_bNamedByUser || name.GetPathName().empty()) {
        name.SetName(FileNameOf(StoreBaseName(image.path)));
        name.m_bNamedByUser = false;
        name.SetModified();
    }
    TakeTransition(*event, image.transition);
    event->MarkChanged();
}

// Plays a store image without making it an event of the job. The code decides how far it goes:
// SNC_TAKESTORE loads it for output, PLAY_STORE_PREVIEW previews it, and another code such as
// SNC_SHOWSTORE just changes the monitors.
void CJobList::PlayStoreImage(int code, const StoreImageRecord& image)
{
    // With Ctrl and Shift held, the same action clears the output instead.
    if (IsCtrlShiftHeld()) {
        frame::Send(WM_COMMAND, ID_CLEAR_OUTPUT);
        return;
    }
    const bool take = code == SNC_TAKESTORE;
    if (take && g_nBoardType == BOARD_TYPE_5200)
        StopBoard();
    if (take || code == PLAY_STORE_PREVIEW) {
        const CGTAKEPARAMS params = TakeParamsOf(image, bars::ProgramChannels().m_nChannelMask);
        // When the command fails, the monitors keep showing what they showed.
        if (!SendCGCommand(take ? CGCMD_LOADIMAGE : CGCMD_PREVIEWIMAGE, LiveRecord{params}))
            return;
    }
    ShowOnMonitors(image, take);
}
