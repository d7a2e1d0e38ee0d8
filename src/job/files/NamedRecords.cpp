#include "job/files/NamedRecords.h"

#include "job/JobState.h"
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
    if (name.empty() || name.size() >= NAME_SLOT_SIZE || m_names.size() >= MAX_NAMED_RECORDS)
        return std::nullopt;
    const JobRecordKey key = KEY_FIRST_NAMED_RECORD + static_cast<JobRecordKey>(m_names.size());
    m_names.push_back(name);
    m_keys.emplace(name, key);
    return key;
}

bool NameTable::Write() const
{
    return m_names.empty() || DbWrite(m_db, KEY_NAME_TABLE, PackNameTable(m_names));
}

NamedRecordWriter::NamedRecordWriter() : m_table{g_hJobDb}, m_previous{g_hBackupDb} {}

bool NamedRecordWriter::WriteNamedRecord(const std::string& name, ByteView data)
{
    const std::optional<JobRecordKey> key = data.empty() ? std::nullopt : m_table.GetRecordId(name);
    return !key || DbWrite(g_hJobDb, *key, data);
}

bool NamedRecordWriter::CarryOver(const std::string& name)
{
    if (!m_carried.insert(name).second)
        return true;
    const Bytes payload = ScrapPayload(name);
    return payload.empty() ? WriteNamedRecord(name, ReadPrevious(name)) : WriteNamedRecord(name, payload);
}
