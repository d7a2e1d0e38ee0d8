/*
 * Finds and stores records by name, translating each name into a numeric key through the file's
 * name table. Reading prefers the scrap book's temporary entry and falls back on the job database.
 * During a save, NamedRecordWriter only queues work in the spool, and Finish must follow the last
 * name.
 */
#include "job/files/NamedRecords.h"

#include "job/JobState.h"
#include "job/files/RecordSpool.h"
#include "platform/scrapbook/Scrapbook.h"

Bytes ScrapPayload(const std::string& name)
{
    std::optional<ScrapbookRecord> entry = SB_GetTmp(name, SCRAP_FETCH_DATA | SCRAP_FETCH_IMAGE);
    if (!entry)
        return {};
    return std::move(entry->kind == SCRAP_PICTURE ? entry->image : entry->data);
}

Bytes LoadNamedRecord(const std::string& name)
{
    Bytes payload = ScrapPayload(name);
    // An entry with an empty payload counts as absent.
    return payload.empty() ? NameTable{g_hJobDb}.Read(name) : payload;
}

NameTable::NameTable(DbHandle db) : m_db{db}, m_names{UnpackNameTable(DbRead(db, KEY_NAME_TABLE).value_or(Bytes{}))}
{
    JobRecordKey key = KEY_FIRST_NAMED_RECORD;
    for (const std::string& name : m_names)
        m_keys.try_emplace(name, key++);
}

Bytes NameTable::Read(const std::string& name) const
{
    const auto found = m_keys.find(name);
    return found == m_keys.end() ? Bytes{} : DbRead(m_db, found->second).value_or(Bytes{});
}

std::optional<JobRecordKey> NameTable::GetRecordId(const std::string& name)
{
    if (const auto found = m_keys.find(name); found != m_keys.end())
        return found->second;
    // A name must leave room for its terminator, hence at most 255 characters. An empty one would
    // end the table when it is read back and lose the names after it.
    if (name.empty() || name.size() >= NAME_SLOT_SIZE || m_names.size() >= MAX_NAMED_RECORDS)
        return std::nullopt;
    // With two names entered, the third gets 100,002.
    const JobRecordKey key = KEY_FIRST_NAMED_RECORD + static_cast<JobRecordKey>(m_names.size());
    m_names.push_back(name);
    m_keys.emplace(name, key);
    return key;
}

bool NameTable::Write() const
{
    return m_names.empty() || DbWrite(m_db, KEY_NAME_TABLE, PackNameTable(m_names));
}

void NamedRecordWriter::WriteNamedRecord(const std::string& name, Bytes data)
{
    m_spool.Add(SpooledNamedRecord{name, std::move(data)});
}

void NamedRecordWriter::CarryOver(const std::string& name)
{
    // Only names that came through here are remembered; WriteNamedRecord does not add to the set.
    if (!m_carried.insert(name).second)
        return;
    Bytes payload = ScrapPayload(name);
    if (payload.empty())
        m_spool.Add(CarriedRecord{name});
    else
        WriteNamedRecord(name, std::move(payload));
}

void NamedRecordWriter::CarryPaintImages(int eventId)
{
    m_spool.Add(CarriedPaintImages{eventId});
}

void NamedRecordWriter::Finish()
{
    m_spool.Add(SpooledNameTable{});
}
