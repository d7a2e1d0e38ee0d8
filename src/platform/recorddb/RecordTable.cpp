/*
 * Maps numbered records onto rows of an SQLite file, either in its own table or in the shared
 * table of named ones. Operations go through Begin, which keeps a prepared statement per operation
 * and binds the key and table name anew. Rows read come through NextSoundRow, which checks key and
 * checksum; changes go to RecordFile::Change, which makes them last or reports failure. Damage
 * found here is noted on the shared RecordFile, which then refuses changes from all tables that
 * use it.
 */
#include "platform/recorddb/RecordTable.h"

#include "platform/base/Scope.h"

#include <zlib.h>

#include <algorithm>

namespace recorddb {
namespace {

// The numbers of the statements' parameters, and the order of their columns.
enum Parameter {
    // SQLite counts parameters from 1 but result columns from 0. The ?1 to ?5 in SqlFor rely on
    // these numbers.
    KEY = 1,
    NAME,
    DATA,
    CRC,
    TABLE
};
enum Column {
    KEY_COLUMN,
    NAME_COLUMN,
    DATA_COLUMN,
    CRC_COLUMN
};

struct Row {
    DbKey key;
    ByteView name;
    ByteView data;
};

// Covers the key and the name too, so sound data that turns up under another key still fails the
// check.
std::int64_t Checksum(const Row& row)
{
    ByteWriter key;
    key.UInt32(row.key);
    uLong crc = 0;
    for (const ByteView part : {ByteView{key.Data()}, row.name, row.data}) {
        if (!part.empty()) // zlib takes a null buffer as a request to start afresh
            crc = crc32_z(crc, part.data(), part.size());
    }
    return crc;
}

ByteView BlobColumn(sqlite3_stmt* query, Column column)
{
    // The pointer is fetched before the length, because fetching it may convert the value. NULL
    // and an empty blob both give a null pointer and become an empty view.
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(query, column));
    return {bytes, bytes ? static_cast<std::size_t>(sqlite3_column_bytes(query, column)) : 0};
}

// The query's next row, which lives until the query moves on. Nothing at the end, or for a damaged row.
std::optional<Row> NextSoundRow(RecordFile& file, sqlite3_stmt* query)
{
    // A null query means that the file lacks the table, which is not damage.
    if (!query || !file.NextRow(query))
        return std::nullopt;
    const std::int64_t key = sqlite3_column_int64(query, KEY_COLUMN);
    const Row row{static_cast<DbKey>(key), BlobColumn(query, NAME_COLUMN), BlobColumn(query, DATA_COLUMN)};
    // A stored key that DbKey cannot hold changes in the cast and no longer equals the column.
    if (row.key == key && Checksum(row) == sqlite3_column_int64(query, CRC_COLUMN))
        return row;
    file.NoteDamage();
    return std::nullopt;
}

// Zeros fill what a shorter stored name leaves free; a longer one is cut to fit.
void CopyName(const Row& row, DbName* name)
{
    if (!name)
        return;
    name->fill(0);
    std::copy_n(row.name.begin(), std::min(row.name.size(), name->size()), name->begin());
}

} // namespace

RecordTable::RecordTable(std::shared_ptr<RecordFile> file, std::optional<std::string> name)
    : m_file{std::move(file)}, m_name{std::move(name)}
{
}

std::string RecordTable::SqlFor(Operation operation) const
{
    // "WHERE true" lets the same key condition be appended for both tables: "FROM records WHERE
    // true AND key = ?1".
    const std::string rows = m_name ? "FROM table_records WHERE table_name = ?5" : "FROM records WHERE true";
    switch (operation) {
    case COUNT_ROWS:
        return "SELECT count(*) " + rows;
    case READ_ROW:
        return "SELECT key, name, data, crc " + rows + " AND key = ?1";
    case SEEK_ROW:
        return "SELECT key, name, data, crc " + rows + " AND key >= ?1 ORDER BY key LIMIT 1";
    // REPLACE overwrites the row of a key that is already in use.
    case WRITE_ROW:
        return m_name ? "REPLACE INTO table_records(key, name, data, crc, table_name) VALUES(?1, ?2, ?3, ?4, ?5)"
                      : "REPLACE INTO records(key, name, data, crc) VALUES(?1, ?2, ?3, ?4)";
    default:
        return "DELETE " + rows + " AND key = ?1";
    }
}

// A statement that could not be prepared leaves its slot empty, so the next call tries again and
// finds a table created since.
sqlite3_stmt* RecordTable::Begin(Operation operation, std::int64_t key)
{
    Statement& statement = m_statements.at(operation);
    if (!statement)
        statement = m_file->Prepare(SqlFor(operation));
    if (statement && operation != COUNT_ROWS)
        sqlite3_bind_int64(statement.get(), KEY, key);
    // SQLITE_STATIC makes SQLite keep the pointer, so m_name must stay unchanged while the
    // statement can run.
    if (statement && m_name)
        sqlite3_bind_text(statement.get(), TABLE, m_name->c_str(), -1, SQLITE_STATIC);
    return statement.get();
}

int RecordTable::Count()
{
    sqlite3_stmt* query = Begin(COUNT_ROWS);
    // SQLite refuses new bindings on a statement that is still running, so a kept one is reset
    // after use.
    const ScopeExit reset{[query] { sqlite3_reset(query); }};
    return query && m_file->NextRow(query) ? sqlite3_column_int(query, 0) : 0;
}

std::optional<Bytes> RecordTable::Read(DbKey key, DbName* name)
{
    sqlite3_stmt* query = Begin(READ_ROW, key);
    const ScopeExit reset{[query] { sqlite3_reset(query); }};
    const std::optional<Row> row = NextSoundRow(*m_file, query);
    if (!row)
        return std::nullopt;
    CopyName(*row, name);
    // Copied before the guard resets the query, which ends the life of the row's views.
    return CopyBytes(row->data);
}

std::optional<DbKey> RecordTable::Seek(std::int64_t lowestKey, DbName* name)
{
    sqlite3_stmt* query = Begin(SEEK_ROW, lowestKey);
    const ScopeExit reset{[query] { sqlite3_reset(query); }};
    const std::optional<Row> row = NextSoundRow(*m_file, query);
    // A damaged tree can answer with an earlier key, which would keep a walk going for ever.
    if (!row || row->key < lowestKey)
        return std::nullopt;
    CopyName(*row, name);
    return row->key;
}

bool RecordTable::Write(DbKey key, ByteView data, const DbName* name)
{
    const Row row{key, name ? AsBytes({name->data(), name->size()}) : ByteView{}, data};
    sqlite3_stmt* statement = Begin(WRITE_ROW, key);
    if (statement) {
        // A null pointer binds NULL: right for no name, wrong for no data.
        sqlite3_bind_blob64(statement, NAME, row.name.data(), row.name.size(), SQLITE_STATIC);
        if (data.empty())
            sqlite3_bind_zeroblob(statement, DATA, 0);
        else
            sqlite3_bind_blob64(statement, DATA, data.data(), data.size(), SQLITE_STATIC);
        sqlite3_bind_int64(statement, CRC, Checksum(row));
    }
    // REPLACE counts just the row it inserts, so success gives 1 and failure -1.
    const bool written = m_file->Change(statement) > 0;
    // The kept statement must not go on pointing at the caller's name and data.
    if (statement)
        sqlite3_clear_bindings(statement);
    return written;
}

// False also for a key without a row, though that alone does not spoil a surrounding transaction.
bool RecordTable::Delete(DbKey key)
{
    return m_file->Change(Begin(DELETE_ROW, key)) > 0;
}

bool RecordTable::VerifyFile()
{
    if (!m_file->IsStructureSound())
        m_file->NoteDamage();
    for (const char* sql :
         {"SELECT key, name, data, crc FROM records", "SELECT key, name, data, crc FROM table_records"}) {
        // Without named tables the second statement is null, and its loop ends at once.
        const Statement query = m_file->Prepare(sql);
        // Reading is itself the check: NextSoundRow notes the first bad row, which ends both
        // loops.
        while (!m_file->IsDamaged() && NextSoundRow(*m_file, query.get())) {
        }
    }
    return !m_file->IsDamaged();
}

} // namespace recorddb
