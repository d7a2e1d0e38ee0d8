#pragma once

#include "job/files/JobRecords.h"
#include "platform/base/Bytes.h"
#include "platform/recorddb/RecordDb.h"

#include <cstdint>
#include <string>

// The free bytes of the path's drive when there are more than `bytes`, else 0.
std::uint64_t CheckDiskSpace(const std::string& path, std::uint64_t bytes);

// The gateway to the records of the open job database, g_hJobDb.
class CRecordStore {
public:
    // Fails when the drive of the job database's file lacks twice the record's size and a little more.
    [[nodiscard]] bool WriteRecord(JobRecordKey key, ByteView data);
    // Empty when the record is absent.
    Bytes ReadRecord(JobRecordKey key) const;

    // Counts the job's event counter up, in the file too, and returns it.
    int NextEventNumber();
    void ReadEventCounter();
    bool WriteEventCounter(int counter);

    void ReadEditorData();
    bool WriteEditorData();
    void ReadTimeCodeOffset();
    bool WriteTimeCodeOffset();
    bool WriteStartEvent(int item);
    // 0 for a job that had no version record.
    int ReadVersion();
    bool WriteVersion();
    // Reads the version, the time-code offset and the start event, and returns the start event.
    int ReadJobSettings();

private:
    bool WriteNumber(JobRecordKey key, int value);
    bool HasRoomFor(std::size_t size);

    // Asking Windows for the free space costs more than writing a record, so it is asked once for many of them.
    DbHandle m_spaceDb = DB_NO_HANDLE;
    std::uint64_t m_spaceLeft = 0;
};

extern CRecordStore* const g_pRecordStore;

// While it lives, the event numbers drawn reach the file in one write. A failure is no loss: every save writes the
// counter again.
class [[nodiscard]] EventNumberBatch {
public:
    EventNumberBatch();
    ~EventNumberBatch() { static_cast<void>(m_writes.Commit()); }

private:
    DbTransaction m_writes;
};
