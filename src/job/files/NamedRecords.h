// Records of a job that are known by name, such as an event's paint images.
#pragma once

#include "job/files/JobRecords.h"
#include "platform/base/Bytes.h"
#include "platform/recorddb/RecordDb.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The scrap book's temporary entry of that name, else the job's record; empty when there is neither.
Bytes LoadNamedRecord(const std::string& name);

// The payload of a temporary entry of the scrap book; empty when there is none.
Bytes ScrapPayload(const std::string& name);

// One file's table of names. Every generation of a job has its own, so a key means nothing in another file.
class NameTable {
public:
    explicit NameTable(DbHandle db);

    // Empty when the file has no such record.
    Bytes Read(const std::string& name) const;
    // The key of the name's record; a new name is entered. Nothing when the name does not fit the table.
    std::optional<JobRecordKey> GetRecordId(const std::string& name);
    [[nodiscard]] bool Write() const;

private:
    DbHandle m_db;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, JobRecordKey> m_keys;
};

class RecordSpool;

// Hands the named records of one pass of a save to its spool, each once however many events name it. What the scrap
// book holds goes as bytes; what it lacks comes from the previous generation where the file is written.
class NamedRecordWriter {
public:
    explicit NamedRecordWriter(RecordSpool& spool) : m_spool{spool} {}

    // No data, or a name that cannot be entered, writes nothing and is no failure.
    void WriteNamedRecord(const std::string& name, Bytes data);
    // Stores the scrap book's entry of that name, else the previous generation's record.
    void CarryOver(const std::string& name);
    // Stores the previous generation's paint images of the event.
    void CarryPaintImages(int eventId);
    // Writes the table of names.
    void Finish();

private:
    RecordSpool& m_spool;
    std::unordered_set<std::string> m_carried;
};
