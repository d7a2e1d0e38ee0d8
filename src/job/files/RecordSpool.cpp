/*
 * Carries out a save's queued writes against one target database. SpoolWriter::Write takes them in
 * order and picks the Apply for each type; named and carried records meet in WriteNamed, where the
 * target's own name table supplies the key. RoomOnDrive keeps a running estimate of the free space
 * for the records that ask for it.
 */
#include "job/files/RecordSpool.h"

#include "job/files/RecordStore.h"

#include <algorithm>

namespace {

constexpr std::uint64_t SPARE_BYTES_PER_WRITE = 2048;

} // namespace

bool RoomOnDrive::Take(DbHandle db, std::size_t size)
{
    const std::uint64_t needed = 2 * std::uint64_t{size} + SPARE_BYTES_PER_WRITE;
    // A record of 10,000 bytes needs more than 22,048 free. CheckDiskSpace gives either 0 or more
    // than was needed, so the subtraction below cannot wrap around.
    if (m_db != db || m_left <= needed) {
        m_db = db;
        // Not the job's path: a save writes a new file first, and a tool may write a job that is not open.
        m_left = CheckDiskSpace(DbPathOf(db), needed);
    }
    if (m_left <= needed)
        return false;
    m_left -= size;
    return true;
}

SpoolWriter::SpoolWriter(DbHandle target, DbHandle previous) : m_target{target}, m_table{target}, m_previous{previous}
{
}

bool SpoolWriter::Write(const SpooledWrites& writes)
{
    m_failed = m_failed || !std::ranges::all_of(writes, [this](const SpooledWrite& write) {
                   return std::visit([this](const auto& one) { return Apply(one); }, write);
               });
    return !m_failed;
}

bool SpoolWriter::Apply(const SpooledRecord& record)
{
    return (!record.needsRoom || m_room.Take(m_target, record.data.size())) &&
           DbWrite(m_target, record.key, record.data);
}

bool SpoolWriter::WriteNamed(const std::string& name, ByteView data)
{
    // Empty data draws no key and counts as written, so a carried record that the previous file
    // lacks does not fail the save.
    const std::optional<JobRecordKey> key = data.empty() ? std::nullopt : m_table.GetRecordId(name);
    return !key || DbWrite(m_target, *key, data);
}

bool SpoolWriter::Apply(const SpooledNamedRecord& record)
{
    return WriteNamed(record.name, record.data);
}

bool SpoolWriter::Apply(const CarriedRecord& record)
{
    return WriteNamed(record.name, m_previous.Read(record.name));
}

bool SpoolWriter::Apply(const CarriedPaintImages& images)
{
    for (int image = 0;; ++image) {
        const std::string name = PaintRecordName(images.eventId, image);
        const Bytes data = m_previous.Read(name);
        if (data.empty())
            return true;
        if (!WriteNamed(name, data))
            return false;
    }
}
