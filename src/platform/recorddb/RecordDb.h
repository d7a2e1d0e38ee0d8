// Keyed record files: jobs, the registry, presets, animations. Each is one SQLite file (docs/file-formats.md).
// Every function accepts a closed or invalid handle and then fails. One handle is for one thread at a time.
#pragma once

#include "platform/base/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// An open file or named table. Negative: none.
using DbHandle = int;
constexpr DbHandle DB_NO_HANDLE = -1;

using DbKey = std::uint32_t;

// The optional name of a record: raw bytes, which need not be text.
using DbName = std::array<char, 64>;

// What opening does with a journal that lies beside the file, as a write that was cut short leaves one.
enum class DbJournal {
    // For a file that is changed where it lies: played back, its own journal undoes the write that was cut short.
    PlayBack,
    // For a file that is written whole beside its place and then moved there: a journal beside it is not that write's
    // and may be anybody's, and another file's would turn it into that file, one of junk would destroy it. It is moved
    // to the first free name of the form NEWS.TLJ.JOURNAL, NEWS.TLJ.1.JOURNAL before SQLite could find it, and is
    // never played. When it can't be moved, because its writer is still at work, the open fails.
    KeepAside,
};

// Opens a record file, creating it when it is absent. Until it is closed, nobody else can open it this way.
// A damaged or foreign file opens too and is left untouched: DbVerify tells, and writes to it fail.
[[nodiscard]] DbHandle DbOpen(const std::string& path, DbJournal journal = DbJournal::PlayBack);

// Whether a file is a record file, sound or damaged, rather than one of another kind that DbOpen must not be given.
// False for an empty or absent file and for a folder.
[[nodiscard]] bool DbIsRecordFile(const std::string& path);

// Opens an existing file for reading only; it may be open elsewhere too.
[[nodiscard]] DbHandle DbOpenToRead(const std::string& path);

// Opens a named table of an open file; it is closed with DbClose. A table exists once it holds a record:
// without `create`, an absent one gives DB_NO_HANDLE.
[[nodiscard]] DbHandle DbOpenTable(DbHandle file, const std::string& name, bool create = false);

void DbClose(DbHandle db);

// Whether the file's structure and the checksum of every record are sound.
[[nodiscard]] bool DbVerify(DbHandle db);

// Whether any operation since the file was opened met damage, which tells a damaged record from an absent one.
[[nodiscard]] bool DbMetDamage(DbHandle db);

int DbCount(DbHandle db);

// The record's data, and its name when asked for. Nothing when it is absent or its checksum is wrong.
[[nodiscard]] std::optional<Bytes> DbRead(DbHandle db, DbKey key, DbName* name = nullptr);
[[nodiscard]] bool DbExists(DbHandle db, DbKey key);

// Creates or replaces a record. Outside a DbTransaction it is on disk when the call returns.
[[nodiscard]] bool DbWrite(DbHandle db, DbKey key, ByteView data, const DbName* name = nullptr);

// False when there was no such record or the file cannot be written.
bool DbDelete(DbHandle db, DbKey key);

// The lowest stored key at or after (DbFirst) or strictly after (DbNext) the given one, and that record's name.
std::optional<DbKey> DbFirst(DbHandle db, DbKey key, DbName* name = nullptr);
std::optional<DbKey> DbNext(DbHandle db, DbKey key, DbName* name = nullptr);

// The full path of the file behind a handle, named tables included. Empty for none.
std::string DbPathOf(DbHandle db);

// Free bytes on the drive or share of a path, which need not exist. 0 when unknown.
std::uint64_t DbFreeSpace(const std::string& path);

// Deletes a closed record file together with the journal that a crash may have left beside it.
bool DbRemoveFile(const std::string& path);

// Groups writes: they all reach the file with Commit, or none does. Transactions may nest.
class DbTransaction {
public:
    explicit DbTransaction(DbHandle db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    [[nodiscard]] bool Commit();

private:
    DbHandle m_db;
    bool m_open;
};

// Owns a handle: UniqueDb db{DbOpen(path)};
class UniqueDb {
public:
    UniqueDb() = default;
    explicit UniqueDb(DbHandle db) : m_db(db) {}
    UniqueDb(UniqueDb&& other) noexcept : m_db(other.release()) {}
    UniqueDb& operator=(UniqueDb&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~UniqueDb() { reset(); }

    DbHandle get() const { return m_db; }
    explicit operator bool() const { return m_db >= 0; }
    DbHandle release() { return std::exchange(m_db, DB_NO_HANDLE); }
    void reset(DbHandle db = DB_NO_HANDLE) { DbClose(std::exchange(m_db, db)); }

private:
    DbHandle m_db = DB_NO_HANDLE;
};
