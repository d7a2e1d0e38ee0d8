#pragma once

#include "platform/recorddb/RecordDb.h"
#include "platform/recorddb/RecordFile.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace recorddb {

// The records behind one handle: a file's own, or those of one of its named tables.
class RecordTable {
public:
    RecordTable(std::shared_ptr<RecordFile> file, std::optional<std::string> name);

    const std::shared_ptr<RecordFile>& File() const { return m_file; }

    int Count();
    std::optional<Bytes> Read(DbKey key, DbName* name);
    std::optional<DbKey> Seek(std::int64_t lowestKey, DbName* name);
    bool Write(DbKey key, ByteView data, const DbName* name);
    bool Delete(DbKey key);

    // Checks the whole file, named tables included.
    bool VerifyFile();

private:
    enum Operation {
        COUNT_ROWS,
        READ_ROW,
        SEEK_ROW,
        WRITE_ROW,
        DELETE_ROW,
        OPERATIONS
    };

    std::string SqlFor(Operation operation) const;
    // The operation's statement with the table and the key bound; null when the file lacks the table.
    sqlite3_stmt* Begin(Operation operation, std::int64_t key = 0);

    std::shared_ptr<RecordFile> m_file;
    std::optional<std::string> m_name;
    std::array<Statement, OPERATIONS> m_statements;
};

} // namespace recorddb
