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

// Writes the named records of one pass of a save, each once however many events name it.
class NamedRecordWriter {
public:
    NamedRecordWriter();

    // No data, or a name that cannot be entered, writes nothing and is no failure.
    [[nodiscard]] bool WriteNamedRecord(const std::string& name, ByteView data);
    // Stores the scrap book's entry of that name, else the previous generation's record.
    [[nodiscard]] bool CarryOver(const std::string& name);
    Bytes ReadPrevious(const std::string& name) const { return m_previous.Read(name); }
    // Writes the table of names.
    [[nodiscard]] bool Finish() const { return m_table.Write(); }

private:
    NameTable m_table;
    NameTable m_previous;
    std::unordered_set<std::string> m_carried;
};
