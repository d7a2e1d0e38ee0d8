#include "platform/recorddb/RecordFile.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

namespace recorddb {
namespace {

constexpr int LARGEST_RECORD = 512 << 20;
constexpr int WAIT_FOR_READERS_MS = 2000;
constexpr int WAIT_FOR_A_COMMIT_MS = 2000;

constexpr char CREATE_RECORDS[] =
    "CREATE TABLE records(key INTEGER PRIMARY KEY, name BLOB, data BLOB NOT NULL, crc INTEGER NOT NULL)";
constexpr char CREATE_NAMED_TABLES[] =
    "CREATE TABLE IF NOT EXISTS table_records(table_name TEXT NOT NULL, key INTEGER NOT NULL, name BLOB, "
    "data BLOB NOT NULL, crc INTEGER NOT NULL, PRIMARY KEY(table_name, key))";

// What every record file begins with, and how far its first page, which holds its tables' definitions, may reach.
constexpr std::string_view FILE_HEADER{"SQLite format 3", sizeof "SQLite format 3"};
constexpr std::size_t LARGEST_PAGE = 65'536;

// What a journal that is kept aside is called instead, where SQLite does not look for it.
constexpr char KEPT_JOURNAL_EXTENSION[] = ".JOURNAL";

// A file may come from anywhere, so nothing that its schema holds is run.
void Distrust(sqlite3* connection)
{
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, LARGEST_RECORD);
}

// Tells a fault in the file's content from one in reaching the file.
bool BlamesContent(int error)
{
    return error == SQLITE_NOTADB || error == SQLITE_CORRUPT || error == SQLITE_ERROR;
}

// SQLite keeps a journal open while its transaction lasts and shares no right to move or delete it, so a journal that
// can be moved is one whose writer is gone.
bool MoveJournalAside(const std::string& path)
{
    const std::string journal = path + JOURNAL_SUFFIX;
    if (!FileExists(journal))
        return true;
    const std::string kept = path + KEPT_JOURNAL_EXTENSION;
    return MoveFileA(journal.c_str(), UnusedPathBeside(kept, KEPT_JOURNAL_EXTENSION).c_str());
}

} // namespace

std::shared_ptr<RecordFile> RecordFile::Open(const std::string& path, bool toWrite, DbJournal journal)
{
    if (path.empty())
        return nullptr;
    auto file = std::make_shared<RecordFile>();
    file->m_path = FullPath(path);
    if (journal == DbJournal::KeepAside && !MoveJournalAside(file->m_path))
        return nullptr;
    const int access = toWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(ToUtf8(file->m_path).c_str(), &connection, access, nullptr);
    file->m_connection.reset(connection);
    return result == SQLITE_OK && file->Start(toWrite) ? file : nullptr;
}

// Damage to the header leaves the definition of the records table; another program's file has neither.
bool RecordFile::IsRecordFile(const std::string& path)
{
    const UniqueHandle file =
        OwnFileHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    std::string start(LARGEST_PAGE, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), start.data(), static_cast<DWORD>(start.size()), &read, nullptr))
        return false;
    start.resize(read);
    return start.starts_with(FILE_HEADER.substr(0, std::min(start.size(), FILE_HEADER.size()))) ||
           start.find(CREATE_RECORDS) != std::string::npos;
}

bool RecordFile::Start(bool toWrite)
{
    sqlite3* connection = m_connection.get();
    Distrust(connection);
    // Another connection may be committing just now, which is no reason to give up on a sound file.
    sqlite3_busy_timeout(connection, WAIT_FOR_A_COMMIT_MS);
    // This is the first read, and so also undoes a write that a crash cut short.
    if (!Execute("PRAGMA synchronous=FULL; PRAGMA cell_size_check=ON; PRAGMA cache_size=-8192; "
                 "SELECT count(*) FROM sqlite_master")) {
        m_damaged = BlamesContent(sqlite3_errcode(connection));
        return m_damaged;
    }

    const bool blank = FileSizeOf(m_path) == 0;
    const bool mayWrite = toWrite && !sqlite3_db_readonly(connection, "main");
    if (blank && mayWrite && !Execute(CREATE_RECORDS))
        return false;
    m_damaged = Ask("PRAGMA journal_mode") != "delete" || !Prepare("SELECT key, name, data, crc FROM records");
    if (mayWrite && !m_damaged) {
        // A file that another writer holds is refused at once: it stays with that writer.
        sqlite3_busy_timeout(connection, 0);
        m_writable = Execute("BEGIN IMMEDIATE");
        if (sqlite3_errcode(connection) == SQLITE_BUSY)
            return false;
    }
    sqlite3_busy_timeout(connection, WAIT_FOR_READERS_MS);
    return true;
}

bool RecordFile::Execute(const char* sql)
{
    return sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string RecordFile::Ask(const char* sql)
{
    const Statement query = Prepare(sql);
    if (!query || !NextRow(query.get()))
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    return text ? text : "";
}

Statement RecordFile::Prepare(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &statement, nullptr);
    return Statement{statement};
}

bool RecordFile::NextRow(sqlite3_stmt* query)
{
    const int result = sqlite3_step(query);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        m_damaged = true;
    return result == SQLITE_ROW;
}

int RecordFile::Change(sqlite3_stmt* statement)
{
    const bool done = statement && m_writable && !m_damaged && !m_doomed && sqlite3_step(statement) == SQLITE_DONE;
    const int rows = sqlite3_changes(m_connection.get());
    sqlite3_reset(statement);
    m_doomed = !done;
    return Settle() ? rows : -1;
}

bool RecordFile::CreateNamedTables()
{
    return Change(Prepare(CREATE_NAMED_TABLES).get()) >= 0;
}

bool RecordFile::EndTransaction(bool commit)
{
    --m_depth;
    m_doomed = m_doomed || !commit;
    return Settle();
}

// Outside a caller's transaction, makes what was written durable or drops it. Returns whether all is well.
bool RecordFile::Settle()
{
    if (m_depth > 0)
        return !m_doomed;
    const bool doomed = std::exchange(m_doomed, false);
    if (!m_writable)
        return false;
    const bool committed = !doomed && Execute("COMMIT");
    if (!committed)
        Execute("ROLLBACK");
    m_writable = Execute("BEGIN IMMEDIATE");
    return committed;
}

bool RecordFile::IsStructureSound()
{
    if (m_damaged || Ask("PRAGMA quick_check(1)") != "ok")
        return false;
    // SQLite reads the missing end of a cut page as zeros.
    const auto pageSize = static_cast<std::uint64_t>(LeadingInt(Ask("PRAGMA page_size")));
    return pageSize > 0 && FileSizeOf(m_path).value_or(1) % pageSize == 0;
}

} // namespace recorddb
