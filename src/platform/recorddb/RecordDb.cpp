/*
 * Turns plain integer handles into calls on record tables. The open calls put a RecordTable into
 * the shared g_handles, and the other handle functions look theirs up and forward to it, or return
 * their failure value when the number is unknown. A transaction belongs to the file behind the
 * handle, not to a single table.
 */
#include "platform/recorddb/RecordDb.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/recorddb/RecordTable.h"

#include <windows.h>

#include <map>
#include <mutex>

using recorddb::RecordFile;
using recorddb::RecordTable;

namespace {

// The open handles. A number is never used twice, so a stale handle cannot reach another file.
class HandleTable {
public:
    DbHandle Add(std::shared_ptr<RecordFile> file, std::optional<std::string> tableName = std::nullopt)
    {
        if (!file)
            return DB_NO_HANDLE;
        const std::scoped_lock lock{m_mutex};
        m_tables.try_emplace(++m_last, std::move(file), std::move(tableName));
        return m_last;
    }

    // The lock covers the map, not the table it returns. Map entries don't move when others come
    // or go, so the pointer stays good until this very handle is removed; no other thread may
    // close it meanwhile.
    RecordTable* Find(DbHandle db)
    {
        const std::scoped_lock lock{m_mutex};
        const auto found = m_tables.find(db);
        return found == m_tables.end() ? nullptr : &found->second;
    }

    void Remove(DbHandle db)
    {
        const std::scoped_lock lock{m_mutex};
        m_tables.erase(db);
    }

private:
    std::mutex m_mutex;
    std::map<DbHandle, RecordTable> m_tables;
    DbHandle m_last = 0;
};

// Made before, and so destroyed after, the static objects that own handles.
[[gnu::init_priority(101)]] HandleTable g_handles;

bool EndTransaction(DbHandle db, bool commit)
{
    const RecordTable* table = g_handles.Find(db);
    return table && table->File()->EndTransaction(commit);
}

} // namespace

DbHandle DbOpen(const std::string& path, DbJournal journal)
{
    return g_handles.Add(RecordFile::Open(path, true, journal));
}

bool DbIsRecordFile(const std::string& path)
{
    // An absent or empty file is ruled out first, so RecordFile is asked only about one with
    // content.
    return FileSizeOf(path).value_or(0) > 0 && RecordFile::IsRecordFile(path);
}

DbHandle DbOpenToRead(const std::string& path)
{
    return g_handles.Add(RecordFile::Open(path, false, DbJournal::PlayBack));
}

DbHandle DbOpenTable(DbHandle file, const std::string& name, bool create)
{
    const RecordTable* owner = g_handles.Find(file);
    if (!owner || (create && !owner->File()->CreateNamedTables()))
        return DB_NO_HANDLE;
    // The new handle is given the owner's file instead of opening the path again. UniqueDb closes
    // it when the table turns out to be empty, and release() hands it to the caller otherwise.
    UniqueDb table{g_handles.Add(owner->File(), name)};
    return create || DbCount(table.get()) > 0 ? table.release() : DB_NO_HANDLE;
}

void DbClose(DbHandle db)
{
    g_handles.Remove(db);
}

bool DbVerify(DbHandle db)
{
    RecordTable* table = g_handles.Find(db);
    return table && table->VerifyFile();
}

bool DbMetDamage(DbHandle db)
{
    const RecordTable* table = g_handles.Find(db);
    return table && table->File()->IsDamaged();
}

int DbCount(DbHandle db)
{
    RecordTable* table = g_handles.Find(db);
    return table ? table->Count() : 0;
}

std::optional<Bytes> DbRead(DbHandle db, DbKey key, DbName* name)
{
    RecordTable* table = g_handles.Find(db);
    return table ? table->Read(key, name) : std::nullopt;
}

bool DbExists(DbHandle db, DbKey key)
{
    // Reads the whole record, so one with a wrong checksum counts as absent.
    return DbRead(db, key).has_value();
}

bool DbWrite(DbHandle db, DbKey key, ByteView data, const DbName* name)
{
    RecordTable* table = g_handles.Find(db);
    return table && table->Write(key, data, name);
}

bool DbDelete(DbHandle db, DbKey key)
{
    RecordTable* table = g_handles.Find(db);
    return table && table->Delete(key);
}

std::optional<DbKey> DbFirst(DbHandle db, DbKey key, DbName* name)
{
    RecordTable* table = g_handles.Find(db);
    return table ? table->Seek(key, name) : std::nullopt;
}

std::optional<DbKey> DbNext(DbHandle db, DbKey key, DbName* name)
{
    RecordTable* table = g_handles.Find(db);
    // Widened before adding, because 4294967295 + 1 would wrap to 0 in a DbKey and start the walk
    // again from the first record.
    return table ? table->Seek(std::int64_t{key} + 1, name) : std::nullopt;
}

std::string DbPathOf(DbHandle db)
{
    const RecordTable* table = g_handles.Find(db);
    return table ? table->File()->Path() : std::string{};
}

std::uint64_t DbFreeSpace(const std::string& path)
{
    // Climbs to the nearest folder that exists, since the path may be yet to be made. The climb
    // ends with 0 when there is no parent left or the parent is the folder itself.
    std::string folder = FullPath(path);
    while (!FolderExists(folder)) {
        std::string parent = FolderOf(folder);
        if (parent.empty() || parent == folder)
            return 0;
        folder = std::move(parent);
    }
    // A share's name must end in a backslash.
    if (!folder.ends_with('\\'))
        folder += '\\';
    ULARGE_INTEGER available{};
    return GetDiskFreeSpaceExA(folder.c_str(), &available, nullptr, nullptr) ? available.QuadPart : 0;
}

bool DbRemoveFile(const std::string& path)
{
    // A file that is already absent counts as removed, and its journal still goes. When the file
    // can't be deleted the journal stays, as it may be needed to repair it.
    if (!DeleteFileA(path.c_str()) && FileExists(path))
        return false;
    DeleteFileA((path + recorddb::JOURNAL_SUFFIX).c_str());
    return true;
}

// Keeps the handle's number, not the table, so a handle closed too early makes Commit fail instead
// of reaching a dead table.
DbTransaction::DbTransaction(DbHandle db) : m_db{db}, m_open{true}
{
    if (const RecordTable* table = g_handles.Find(db))
        table->File()->BeginTransaction();
}

DbTransaction::~DbTransaction()
{
    if (m_open)
        EndTransaction(m_db, false);
}

bool DbTransaction::Commit()
{
    // The flag is cleared before the attempt, so the destructor does not roll back after a Commit,
    // even a failed one, and a second Commit returns false without touching the file.
    return std::exchange(m_open, false) && EndTransaction(m_db, true);
}
