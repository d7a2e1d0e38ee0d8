// The get entries: how an editor fetches back what the job holds for it.

#include "editors/data/EditorDataCallbacks.h"
#include "editors/data/EventBlocks.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/events/EventGroup.h"
#include "job/files/JobPaths.h"
#include "job/files/OnlineFiles.h"
#include "job/files/RecordStore.h"
#include "job/list/Numbering.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int EDC_PAINT_RECORD = 6;

bool MeansWorkingBlock(int code)
{
    return code != EDC_PRELOAD && code != EDC_PAINT_RECORD && code != EDC_IMAGE && code != EDC_PAGE_PATH &&
           code != EDC_JOB_DATA;
}

CRollEvent* NextOfKind(const CRollEvent& event, EventKind kind)
{
    return event.m_pGroup ? event.m_pGroup->FindNextEvent(kind, &event) : nullptr;
}

CRollEvent* GlobalTarget(int code)
{
    CRollEvent* event = CallbackOrCurrentEvent();
    if (!event || (g_pCallbackEvent && !event->IsHeader()))
        return event;
    switch (g_nWorkspace) {
    case WORKSPACE_CG:
    case WORKSPACE_STORE:
        if (!event->IsHeader() && (code == EDC_BLOCK_8 || code == EDC_BLOCK_9))
            return event;
        return NextOfKind(*event, EVENT_LAYOUT);
    case WORKSPACE_SEQUENCER:
        if (!event->IsHeader() && IsAcceptedEvent(*event))
            return event;
        return event->IsHeader() || WantedKind() == EVENT_LAYOUT ? NextOfKind(*event, WantedKind()) : nullptr;
    case WORKSPACE_ANIMATION:
        return event->IsHeader() ? nullptr : event;
    default:
        return nullptr;
    }
}

// The effects editor reads the event's in time and name from the effect's own data.
void DescribeEventInEffect(CRollEvent& event)
{
    Bytes& effect = event.m_pLayout;
    WriteWordAt(effect, EFFECT_IN_TIME_OFFSET, TimeCodeToFrames(event.Value(FIELD_IN)));
    if (effect.size() <= EFFECT_NAME_OFFSET || !event.NameField())
        return;
    const std::string name = event.NameField()->GetName().substr(0, effect.size() - EFFECT_NAME_OFFSET - 1);
    std::memcpy(effect.data() + EFFECT_NAME_OFFSET, name.c_str(), name.size() + 1);
}

int HandOut(ByteView block, void* buffer, int* size)
{
    if (block.empty())
        return FALSE;
    if (!buffer)
        *size = static_cast<int>(block.size());
    else
        std::memcpy(buffer, block.data(), *size > 0 ? std::min<std::size_t>(*size, block.size()) : block.size());
    return TRUE;
}

// The event that the editor did not name; null when it does not suit the workspace.
CRollEvent* ImpliedEvent()
{
    CRollEvent* event = CallbackOrCurrentEvent();
    if (event && event->IsHeader())
        event = NextOfKind(*event, EVENT_LAYOUT);
    if (!event || g_pCallbackEvent)
        return event;
    const bool suits = g_nWorkspace == WORKSPACE_CG          ? event->IsPage()
                       : g_nWorkspace == WORKSPACE_SEQUENCER ? IsAcceptedEvent(*event)
                                                             : true;
    return suits ? event : nullptr;
}

} // namespace

int GetEventData(CRollEvent* event, int code, void* buffer, int* size)
{
    if (!event)
        event = ImpliedEvent();
    if (!event || !size || !IsDataCode(code))
        return FALSE;
    if (code == EDC_BLOCK_8)
        return HandOut(event->m_pEditorBlock8, buffer, size);
    if (MeansWorkingBlock(code) && !event->m_pLayout.empty())
        return HandOut(event->m_pLayout, buffer, size);
    return g_bLoadingJob &&
           HandOut(g_pRecordStore->ReadRecord(EventKey(event->m_nGroupNumber, 0) + code), buffer, size);
}

Bytes EditorGetGlobal(int code)
{
    if (!IsDataCode(code))
        return {};
    CRollEvent* event = GlobalTarget(code);
    if (event && event->m_nKind == EVENT_DVE)
        DescribeEventInEffect(*event);
    if (event && !event->IsPage())
        return event->m_nKind == EVENT_DVE || event->m_nKind == EVENT_SWITCHER ? event->m_pLayout : Bytes{};
    if (code == EDC_JOB_DATA)
        return g_pJobEditorData;
    if (event && (code == EDC_BLOCK_8 || code == EDC_BLOCK_9))
        return code == EDC_BLOCK_8 ? event->m_pEditorBlock8 : event->m_pEditorBlock9;
    return {};
}

Bytes EditorGetCopy(int code)
{
    if (code == EDC_PENDING_4 || code == EDC_PENDING_5)
        return std::exchange(Mailbox(code), {});
    if (CRollEvent* current = code == EDC_ONLINE_PATH ? GetCurrentEvent() : nullptr) {
        CreateOnlineFolder(g_szJobPath);
        return CopyBytes(AsBytes(GetOnlineFilePath(current)));
    }
    return EditorGetGlobal(code);
}
