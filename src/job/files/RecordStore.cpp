#include "job/files/RecordStore.h"

#include "job/JobState.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr std::uint64_t SPARE_BYTES_PER_WRITE = 2048;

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
    return available > bytes ? available : 0;
}

bool CRecordStore::HasRoomFor(std::size_t size)
{
    const std::uint64_t needed = 2 * std::uint64_t{size} + SPARE_BYTES_PER_WRITE;
    if (m_spaceDb != g_hJobDb || m_spaceLeft <= needed) {
        m_spaceDb = g_hJobDb;
        // Not the job's path: a save writes a new file first, and a tool may write a job that is not open.
        m_spaceLeft = CheckDiskSpace(DbPathOf(g_hJobDb), needed);
    }
    if (m_spaceLeft <= needed)
        return false;
    m_spaceLeft -= size;
    return true;
}

bool CRecordStore::WriteRecord(JobRecordKey key, ByteView data)
{
    return g_hJobDb >= 0 && HasRoomFor(data.size()) && DbWrite(g_hJobDb, key, data);
}

Bytes CRecordStore::ReadRecord(JobRecordKey key) const
{
    return DbRead(g_hJobDb, key).value_or(Bytes{});
}

bool CRecordStore::WriteNumber(JobRecordKey key, int value)
{
    ByteWriter out;
    out.Int32(value);
    return DbWrite(g_hJobDb, key, out.Data());
}

void CRecordStore::ReadEventCounter()
{
    g_nEventCounter = std::max(ReadNumber(KEY_EVENT_COUNTER).value_or(0), 0);
}

int CRecordStore::NextEventNumber()
{
    g_nEventCounter = g_nEventCounter == INT_MAX ? 1 : g_nEventCounter + 1;
    WriteEventCounter(g_nEventCounter);
    return g_nEventCounter;
}

bool CRecordStore::WriteEventCounter(int counter)
{
    DbTransaction transaction{g_hJobDb};
    return WriteVersion() && WriteNumber(KEY_EVENT_COUNTER, counter) && transaction.Commit();
}

void CRecordStore::ReadEditorData()
{
    g_pJobEditorData = ReadRecord(KEY_EDITOR_DATA);
}

bool CRecordStore::WriteEditorData()
{
    return DbWrite(g_hJobDb, KEY_EDITOR_DATA, g_pJobEditorData);
}

void CRecordStore::ReadTimeCodeOffset()
{
    const Bytes record = ReadRecord(KEY_TIME_CODE_OFFSET);
    ByteReader in{record};
    g_nTimeCodeOffset = in.Int32();
    if (!record.empty())
        g_bSubtractOffset = in.Int32() != 0;
}

bool CRecordStore::WriteTimeCodeOffset()
{
    ByteWriter out;
    out.Int32(g_nTimeCodeOffset);
    out.Int32(g_bSubtractOffset);
    return DbWrite(g_hJobDb, KEY_TIME_CODE_OFFSET, out.Data());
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
