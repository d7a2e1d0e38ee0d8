#include "job/pictures/Dib.h"

#include "job/JobState.h"
#include "job/files/RecordStore.h"
#include "platform/base/Clipboard.h"
#include "platform/image/Dib.h"

namespace {

constexpr int STORED_DEPTH = 8;

bool IsPictureKey(JobRecordKey key)
{
    return key > 0 && (key % KEYS_PER_GROUP == 0 || key % KEYS_PER_EVENT == EVENT_PICTURE_RECORD);
}

} // namespace

bool CDib::SaveToJobDatabase(JobRecordKey key) const
{
    const std::optional<DibLayout> layout = MeasureDib(m_hDib);
    if (!layout)
        return true;
    Bytes file;
    if (layout->depth > STORED_DEPTH && IsPictureKey(key))
        file = DibToBmpFile(EncodeDib(DecodeDib(m_hDib), STORED_DEPTH));
    if (file.empty())
        file = DibToBmpFile(m_hDib);
    return g_pRecordStore->PutRecord(key, file);
}

bool CopyDibToClipboard(HWND owner)
{
    const Bytes dib = std::exchange(g_Dib.m_hDib, {});
    return !dib.empty() && PutOnClipboard(owner, CF_DIB, dib);
}
