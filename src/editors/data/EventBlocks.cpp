#include "editors/data/EventBlocks.h"

#include "editors/data/EditorDataCallbacks.h"
#include "job/Sites.h"
#include "job/list/Numbering.h"

#include <algorithm>

Bytes& Mailbox(int code)
{
    static Bytes g_hPendingBlock4;
    static Bytes g_hPendingBlock5;
    return code == EDC_PENDING_4 ? g_hPendingBlock4 : g_hPendingBlock5;
}

bool IsDataCode(int code)
{
    return code >= 0 && code <= EDC_LAST;
}

CRollEvent* CallbackOrCurrentEvent()
{
    return g_pCallbackEvent ? g_pCallbackEvent : GetCurrentEvent();
}

EventKind WantedKind()
{
    if (g_nWorkspace != WORKSPACE_SEQUENCER || g_nEditorDataMode == EDITOR_DATA_PLAYABLE)
        return EVENT_LAYOUT;
    return g_nEditorDataMode == EDITOR_DATA_DVE ? EVENT_DVE : EVENT_SWITCHER;
}

bool IsAcceptedEvent(const CRollEvent& event)
{
    return WantedKind() == EVENT_LAYOUT ? event.IsPlayable() : event.m_nKind == WantedKind();
}

std::int32_t ReadWordAt(ByteView block, std::size_t offset)
{
    ByteReader in{block};
    in.Seek(offset);
    return in.Int32();
}

void WriteWordAt(Bytes& block, std::size_t offset, std::int32_t value)
{
    ByteWriter word;
    word.Int32(value);
    if (block.size() >= offset + word.Size())
        std::ranges::copy(word.Data(), block.data() + offset);
}
