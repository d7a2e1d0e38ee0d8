#pragma once

#include "job/files/JobRecords.h"
#include "job/files/RecordSpool.h"
#include "platform/base/Bytes.h"
#include "platform/recorddb/RecordDb.h"

#include <cstdint>
#include <string>

// The free bytes of the path's drive when there are more than `bytes`, else 0.
std::uint64_t CheckDiskSpace(const std::string& path, std::uint64_t bytes);

class CRecordStore;
extern CRecordStore* const g_pRecordStore;

// The gateway to the records of the open job database, g_hJobDb, or, while a save makes its records, to its spool.
class CRecordStore {
public:
    // Fails when the drive of the job database's file lacks twice the record's size and a little more. A spooled
    // record meets that test where it is written.
    [[nodiscard]] bool WriteRecord(JobRecordKey key, ByteView data);
    // As WriteRecord, without the test of free space.
    [[nodiscard]] bool PutRecord(JobRecordKey key, ByteView data);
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

    // Where the writes go while it lives: the save's records are written elsewhere.
    class [[nodiscard]] Spooling {
    public:
        explicit Spooling(RecordSpool* spool) : m_previous{std::exchange(g_pRecordStore->m_spool, spool)} {}
        ~Spooling() { g_pRecordStore->m_spool = m_previous; }
        Spooling(const Spooling&) = delete;
        Spooling& operator=(const Spooling&) = delete;

    private:
        RecordSpool* m_previous;
    };

private:
    bool WriteNumber(JobRecordKey key, int value);

    RoomOnDrive m_room;
    RecordSpool* m_spool = nullptr;
};

// While it lives, the event numbers drawn reach the file in one write. A failure is no loss: every save writes the
// counter again.
class [[nodiscard]] EventNumberBatch {
public:
    EventNumberBatch();
    ~EventNumberBatch() { static_cast<void>(m_writes.Commit()); }

private:
    DbTransaction m_writes;
};
