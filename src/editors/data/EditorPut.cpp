// The put entries: which event a put acts on, and which code goes where.

#include "editors/data/EditorDataCallbacks.h"
#include "editors/data/EventBlocks.h"
#include "editors/data/PagePuts.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/OnlineFiles.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/image/PictureLoader.h"
#include "platform/scrapbook/ScrapbookRecord.h"
#include "shared/AppState.h"
#include "shared/PlayoutWindows.h"

namespace {

constexpr int SCRAP_THUMBNAIL_WIDTH = 136;
constexpr int SCRAP_THUMBNAIL_HEIGHT = 102;
constexpr int SCRAP_THUMBNAIL_DEPTH = 24;
constexpr int FIRST_OTHER_LAYOUT_CODE = 16;
constexpr int LAST_OTHER_LAYOUT_CODE = 49;

enum class Sender {
    Editor,
    Program
};

bool IsLayoutCode(int code)
{
    return code == EDC_LAYOUT ||
           (code >= FIRST_OTHER_LAYOUT_CODE && code <= LAST_OTHER_LAYOUT_CODE && code != EDC_JOB_DATA);
}

// The strip stands past the job's last item, so the put adds one.
CRollEvent* AppendEvent()
{
    if (!g_pFirstGroup)
        CreateFirstGroup();
    CRollEvent* event = nullptr;
    if (g_dwSequencerFlags & SEQUENCER_DEFAULT_TO_HEADER) {
        if (CEventGroup* group = CreateGroup("", CountGroups() + 1, GROUP_TYPE_PAGE)) {
            group->SetExpanded(true);
            event = group->LastEvent();
        }
    }
    else if (CEventGroup* group = LastGroup()) {
        group->SetExpanded(true);
        event = group->AddEvent(INSERT_AT_END, EVENT_LAYOUT);
    }
    if (event) {
        MakeEventCurrent(event);
        playout::RedrawEventList();
    }
    return event;
}

// Nothing when the put is refused; a null event when a header has none of the wanted kind.
std::optional<CRollEvent*> FindTarget()
{
    CRollEvent* event = CallbackOrCurrentEvent();
    if (!event)
        event = AppendEvent();
    if (!event)
        return std::nullopt;
    if (!event->IsHeader())
        return IsAcceptedEvent(*event) ? std::optional{event} : std::nullopt;
    if (g_nWorkspace == WORKSPACE_FRAME_GRAB || !event->m_pGroup)
        return std::nullopt;
    return WantedKind() == EVENT_LAYOUT ? event->m_pGroup->FindNextPlayable()
                                        : event->m_pGroup->FindNextEvent(WantedKind());
}

void PutScrapImage(ScrapbookRecord& record, ByteView dib, bool withThumbnail)
{
    record.image = CopyBytes(dib);
    if (withThumbnail)
        record.picture = LoadAsDib({.dib = dib}, SCRAP_THUMBNAIL_DEPTH, SCRAP_THUMBNAIL_WIDTH, SCRAP_THUMBNAIL_HEIGHT);
}

// Copies what the scrap book wants of a put into its record. A result ends the put; without one it goes on to the
// event.
std::optional<int> PutIntoScrap(ScrapbookRecord& record, int code, ByteView data)
{
    const bool logo = g_nWorkspace == WORKSPACE_LOGO;
    const bool grab = g_nWorkspace == WORKSPACE_FRAME_GRAB;
    const bool animation = g_nWorkspace == WORKSPACE_ANIMATION;
    const bool hasOwnPage = !animation && g_nWorkspace != WORKSPACE_STORE;

    if (code == EDC_PICTURE && hasOwnPage) {
        record.picture = CopyBytes(data);
        if (logo || grab)
            return TRUE;
    }
    else if (code == EDC_PRELOAD) {
        if (logo)
            PutScrapImage(record, data, true);
        return logo;
    }
    else if (code == EDC_IMAGE && !animation) {
        PutScrapImage(record, data, record.picture.empty() && (logo || (!grab && g_chEdition == 'C')));
        return logo;
    }
    else if ((code == EDC_SCRAP_DATA && !animation) || (IsLayoutCode(code) && hasOwnPage)) {
        record.data = CopyBytes(data);
    }
    return std::nullopt;
}

void PutIntoEvent(CRollEvent& event, int code, ByteView data)
{
    switch (code) {
    case EDC_PICTURE:
        return PutPicture(event, data);
    case EDC_PRELOAD:
        event.m_pPreloaded.reset();
        event.m_pPreloaded = AllocLockedBlock(data);
        return;
    case EDC_PAINT_LIST:
        event.m_hPaintList = CopyBytes(data);
        return;
    case EDC_BLOCK_8:
        return event.IsPage() ? PutAnimation(event, data) : void();
    case EDC_BLOCK_9:
        return event.IsPage() ? PutBlock9(event, data) : void();
    case EDC_PAGE_PATH:
        return PutPagePath(event, data);
    case EDC_TIMES:
        return PutTimes(event, data);
    case EDC_TIMES_TEXT:
        return PutTimesText(event, data);
    default:
        if (IsLayoutCode(code))
            PutLayout(event, data);
    }
}

int Put(int code, ByteView data, Sender sender)
{
    if (CRollEvent* current = code == EDC_RENDERED ? GetCurrentEvent() : nullptr)
        StampOnlineFile(GetOnlineFilePath(current), current);
    const std::optional<CRollEvent*> target = IsDataCode(code) ? FindTarget() : std::nullopt;
    if (!target)
        return FALSE;
    if (g_pScrapbookRecord)
        if (const std::optional<int> result = PutIntoScrap(*g_pScrapbookRecord, code, data))
            return *result;

    // An editor's page must not replace the effect of a DVE or switcher event that happens to be current.
    CRollEvent* event = *target;
    const bool isPage = event && event->IsPage();
    if (code == EDC_PENDING_4 || code == EDC_PENDING_5)
        Mailbox(code) = CopyBytes(data);
    else if (code == EDC_JOB_DATA)
        g_pJobEditorData = CopyBytes(data);
    else if (isPage || (event && sender == Sender::Program))
        PutIntoEvent(*event, code, data);
    return code == EDC_PICTURE || IsLayoutCode(code) || (isPage && (code == EDC_BLOCK_8 || code == EDC_BLOCK_9));
}

} // namespace

int EditorPutData(int code, ByteView data)
{
    return Put(code, data, Sender::Program);
}

int EditorPutGlobal(int code, Bytes block)
{
    CRollEvent* event = IsDataCode(code) ? CallbackOrCurrentEvent() : nullptr;
    if (event && event->IsHeader() && event->m_pGroup)
        event = event->m_pGroup->FindNextEvent(EVENT_LAYOUT);
    if (event && event->m_nKind == WantedKind()) {
        event->InvalidateRender();
        if (!event->IsPage())
            event->m_pLayout = std::move(block);
    }
    return FALSE;
}

const EditorDataCallbacks& JobEditorCallbacks()
{
    static const EditorDataCallbacks callbacks{
        .put = [](int code, ByteView data) { return Put(code, data, Sender::Editor); },
        .getEventData = [](void* event, int code, void* buffer,
                           int* size) { return GetEventData(static_cast<CRollEvent*>(event), code, buffer, size); },
        .putGlobal = EditorPutGlobal,
        .getCopy = EditorGetCopy,
        .getGlobal = EditorGetGlobal,
        .get = [](int code, void* buffer, int* size) { return GetEventData(nullptr, code, buffer, size); },
    };
    return callbacks;
}
