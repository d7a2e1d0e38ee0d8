/*
 * Turns the job's counters and settings into records and back. The writers end in WriteRecord or
 * PutRecord, which queue a copy while a spool is set and otherwise write to g_hJobDb at once.
 * Reads go to g_hJobDb even then, so they do not see what is still in the spool. The values read
 * land in the job's globals.
 */
#include "job/files/RecordStore.h"

#include "job/JobState.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

CRecordStore g_recordStore;

std::optional<int> ReadNumber(JobRecordKey key)
{
    const std::optional<Bytes> record = DbRead(g_hJobDb, key);
    return record ? std::optional{ByteReader{*record}.Int32()} : std::nullopt;
}

} // namespace

CRecordStore* const g_pRecordStore = &g_recordStore;

EventNumberBatch::EventNumberBatch() : m_writes{g_hJobDb} {}

std::uint64_t CheckDiskSpace(const std::string& path, std::uint64_t bytes)
{
    const std::uint64_t available = DbFreeSpace(path);
    // Exactly enough counts as too little: 5000 bytes available for 5000 asked gives 0.
    return available > bytes ? available : 0;
}

bool CRecordStore::WriteRecord(JobRecordKey key, ByteView data)
{
    // True means only that the record is queued; a failed write shows up later, in the
    // SpoolWriter. The bytes are copied because the view need not outlive this call.
    if (m_spool) {
        m_spool->Add(SpooledRecord{key, CopyBytes(data), true});
        return true;
    }
    return g_hJobDb >= 0 && m_room.Take(g_hJobDb, data.size()) && DbWrite(g_hJobDb, key, data);
}

bool CRecordStore::PutRecord(JobRecordKey key, ByteView data)
{
    if (m_spool) {
        m_spool->Add(SpooledRecord{key, CopyBytes(data), false});
        return true;
    }
    return DbWrite(g_hJobDb, key, data);
}

Bytes CRecordStore::ReadRecord(JobRecordKey key) const
{
    return DbRead(g_hJobDb, key).value_or(Bytes{});
}

bool CRecordStore::WriteNumber(JobRecordKey key, int value)
{
    ByteWriter out;
    out.Int32(value);
    return PutRecord(key, out.Data());
}

void CRecordStore::ReadEventCounter()
{
    // A missing or negative counter starts at 0, so the first number drawn is 1.
    g_nEventCounter = std::max(ReadNumber(KEY_EVENT_COUNTER).value_or(0), 0);
}

int CRecordStore::NextEventNumber()
{
    // After INT_MAX the count starts again at 1, which avoids overflow and keeps 0 and negative
    // numbers out.
    g_nEventCounter = g_nEventCounter == INT_MAX ? 1 : g_nEventCounter + 1;
    WriteEventCounter(g_nEventCounter);
    return g_nEventCounter;
}

bool CRecordStore::WriteEventCounter(int counter)
{
    if (m_spool)
        return WriteVersion() && WriteNumber(KEY_EVENT_COUNTER, counter);
    // The version and the counter are committed together, and only when both writes succeeded.
    DbTransaction transaction{g_hJobDb};
    return WriteVersion() && WriteNumber(KEY_EVENT_COUNTER, counter) && transaction.Commit();
}

void CRecordStore::ReadEditorData()
{
    g_pJobEditorData = ReadRecord(KEY_EDITOR_DATA);
}

bool CRecordStore::WriteEditorData()
{
    return PutRecord(KEY_EDITOR_DATA, g_pJobEditorData);
}

void CRecordStore::ReadTimeCodeOffset()
{
    const Bytes record = ReadRecord(KEY_TIME_CODE_OFFSET);
    ByteReader in{record};
    g_nTimeCodeOffset = in.Int32();
    // Without a record the subtract setting keeps its present value.
    if (!record.empty())
        g_bSubtractOffset = in.Int32() != 0;
}

bool CRecordStore::WriteTimeCodeOffset()
{
    ByteWriter out;
    out.Int32(g_nTimeCodeOffset);
    out.Int32(g_bSubtractOffset);
    return PutRecord(KEY_TIME_CODE_OFFSET, out.Data());
}

bool CRecordStore::WriteStartEvent(int item)
{
    return WriteNumber(KEY_START_EVENT, item);
}

int CRecordStore::ReadVersion()
{
    if (g_hJobDb < 0)
        return 1;
    const std::optional<int> version = ReadNumber(KEY_VERSION);
    // The missing record is added, yet this call still returns 0, so the caller can tell such a
    // job from a current one.
    if (!version)
        WriteVersion();
    return version.value_or(0);
}

bool CRecordStore::WriteVersion()
{
    return WriteNumber(KEY_VERSION, JOB_VERSION);
}

int CRecordStore::ReadJobSettings()
{
    if (g_hJobDb < 0)
        return 1;
    ReadVersion();
    ReadTimeCodeOffset();
    const std::optional<int> start = ReadNumber(KEY_START_EVENT);
    if (!start)
        WriteStartEvent(0);
    g_nStartEvent = start.value_or(1);
    return g_nStartEvent;
}
