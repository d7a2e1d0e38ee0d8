#pragma once

// The job's side of the editors' callbacks: how a page, its picture and its times get into an event, and back.
// Each call acts on g_pCallbackEvent, else on the current event.

#include "platform/base/Bytes.h"
#include "platform/cgeditor/EditorData.h"

class CRollEvent;
struct ScrapbookRecord;

// Which events the callbacks accept in the sequencer workspace.
enum EditorDataMode : int {
    EDITOR_DATA_PLAYABLE,
    EDITOR_DATA_SWITCHER,
    EDITOR_DATA_DVE
};
inline EditorDataMode g_nEditorDataMode = EDITOR_DATA_PLAYABLE;

// While set, what the editors put is copied into this record on its way to the scrap book.
inline ScrapbookRecord* g_pScrapbookRecord = nullptr;

// The table that the editor libraries are given. Its put reaches CG pages only.
const EditorDataCallbacks& JobEditorCallbacks();

// Stores data under an EditorDataCode in any playable event. When the job has no current event, one is made.
int EditorPutData(int code, ByteView data);
int EditorPutGlobal(int code, Bytes block);

// The event's working block (its animation, for EDC_BLOCK_8). Without a buffer it reports the size; with one it copies
// at most *size bytes, or all when that is 0. Non-zero when there is such a block.
int GetEventData(CRollEvent* event, int code, void* buffer, int* size);
Bytes EditorGetGlobal(int code);
Bytes EditorGetCopy(int code);
