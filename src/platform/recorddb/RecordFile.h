#pragma once

#include "platform/base/Handles.h"
#include "platform/recorddb/RecordDb.h"

#include <sqlite3.h>

#include <memory>
#include <string>

namespace recorddb {

using Statement = Owned<sqlite3_stmt*, sqlite3_finalize>;

// What SQLite adds to a file's name for its journal.
constexpr char JOURNAL_SUFFIX[] = "-journal";

// The connection to one record file.
//
// A writable file always has a transaction open: its reserved lock keeps other writers out while readers may come,
// and reads need not lock the file one by one. Committing ends that transaction and begins the next.
class RecordFile {
public:
    // Null when the file cannot be opened or another writer has it.
    static std::shared_ptr<RecordFile> Open(const std::string& path, bool toWrite, DbJournal journal);
    // Whether an existing file, sound or damaged, began as a record file.
    static bool IsRecordFile(const std::string& path);

    // Null when the file lacks what the statement names.
    Statement Prepare(const std::string& sql);
    // Whether the statement gave a row. An error counts as damage.
    bool NextRow(sqlite3_stmt* query);
    // Runs a statement that changes the file; outside a transaction, durably. Returns the rows changed, or -1.
    int Change(sqlite3_stmt* statement);
    bool CreateNamedTables();
    const std::string& Path() const { return m_path; }

    void BeginTransaction() { ++m_depth; }
    bool EndTransaction(bool commit);

    bool IsStructureSound();
    void NoteDamage() { m_damaged = true; }
    bool IsDamaged() const { return m_damaged; }

private:
    bool Start(bool toWrite);
    bool Execute(const char* sql);
    std::string Ask(const char* sql);
    bool Settle();

    Owned<sqlite3*, sqlite3_close_v2> m_connection;
    std::string m_path;
    bool m_writable = false;
    bool m_damaged = false;
    int m_depth = 0;
    bool m_doomed = false; // something in the present transaction failed
};

} // namespace recorddb
