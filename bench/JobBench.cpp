// Saving, opening and going on-line with large jobs of copies of one page in the running program, against plain SQLite
// and against a smaller job; and exporting them with our library in the bench.
#include "bench/Report.h"
#include "job/JobState.h"
#include "job/export/JobExport.h"
#include "job/files/JobStorage.h"
#include "job/list/JobGroups.h"
#include "platform/cgeditor/page/LayoutRecord.h"
#include "platform/cgeditor/render/PageRenderer.h"
#include "platform/image/PictureFile.h"
#include "tests/system/support/JobFiles.h"
#include "tests/system/support/Program.h"

#include <psapi.h>
#include <sqlite3.h>

#include <memory>
#include <optional>

namespace {

constexpr int FEW = 1'000;
constexpr int MANY = 10'000;
constexpr int RUNS = 3;
// Opening is the quickest of the rows that a job gives, and so the one that a passing load upsets most.
constexpr int OPENS = 5;
const cg::View PAL{720, 576};

// A row of a record file as it lies on disk.
struct PlainRow {
    sqlite3_int64 key;
    std::optional<Bytes> name;
    Bytes data;
    sqlite3_int64 crc;
};

// The fastest plain way to write and read the rows of a record file with SQLite's own interface and nothing of ours
// around it: the same page size and journal, as durable at its commit, one transaction, one prepared statement.
// Measured here in turns, a larger cache or one that holds every page until the commit writes no faster than the
// default. It reads page by page, as a job is read: a job is never mapped into memory, since a read that fails on a
// network share would then end the program instead of failing the open, so a mapped read would be no floor of ours.
class PlainFile {
public:
    explicit PlainFile(const std::string& path)
    {
        if (sqlite3_open(ToUtf8(path).c_str(), &m_file) != SQLITE_OK)
            throw std::runtime_error{"can't open the plain file " + path};
    }
    ~PlainFile() { sqlite3_close(m_file); }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    int PageSize() { return std::stoi(Ask("PRAGMA page_size")); }

    // Into a new file.
    void Write(const std::vector<PlainRow>& rows, int pageSize)
    {
        Execute(Format("PRAGMA page_size=%d; PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; "
                       "BEGIN; "
                       "CREATE TABLE records(key INTEGER PRIMARY KEY, name BLOB, data BLOB NOT NULL, "
                       "crc INTEGER NOT NULL)",
                       pageSize));
        const Statement insert = Prepare("INSERT INTO records VALUES(?, ?, ?, ?)");
        for (const PlainRow& row : rows) {
            sqlite3_bind_int64(insert.get(), 1, row.key);
            if (row.name)
                BindBlob(insert.get(), 2, *row.name);
            else
                sqlite3_bind_null(insert.get(), 2);
            BindBlob(insert.get(), 3, row.data);
            sqlite3_bind_int64(insert.get(), 4, row.crc);
            if (sqlite3_step(insert.get()) != SQLITE_DONE)
                throw std::runtime_error{"plain SQLite: " + std::string{sqlite3_errmsg(m_file)}};
            sqlite3_reset(insert.get());
        }
        Execute("COMMIT");
    }

    std::vector<PlainRow> Read()
    {
        std::vector<PlainRow> rows;
        const Statement select = Prepare("SELECT key, name, data, crc FROM records");
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            std::optional<Bytes> name;
            if (sqlite3_column_type(select.get(), 1) != SQLITE_NULL)
                name = ColumnBlob(select.get(), 1);
            rows.push_back({sqlite3_column_int64(select.get(), 0), std::move(name), ColumnBlob(select.get(), 2),
                            sqlite3_column_int64(select.get(), 3)});
        }
        return rows;
    }

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

    void Execute(const std::string& sql)
    {
        if (sqlite3_exec(m_file, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error{"plain SQLite: " + std::string{sqlite3_errmsg(m_file)}};
    }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_file, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error{"plain SQLite: " + std::string{sqlite3_errmsg(m_file)}};
        return Statement{statement};
    }

    std::string Ask(const char* sql)
    {
        const Statement query = Prepare(sql);
        if (sqlite3_step(query.get()) != SQLITE_ROW)
            throw std::runtime_error{"plain SQLite: no answer to " + std::string{sql}};
        return reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    }

    static void BindBlob(sqlite3_stmt* statement, int column, const Bytes& blob)
    {
        // An empty block is a blob of no bytes, not a missing one.
        if (blob.empty())
            sqlite3_bind_zeroblob(statement, column, 0);
        else
            sqlite3_bind_blob64(statement, column, blob.data(), blob.size(), SQLITE_STATIC);
    }

    static Bytes ColumnBlob(sqlite3_stmt* statement, int column)
    {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
        return data ? Bytes(data, data + sqlite3_column_bytes(statement, column)) : Bytes{};
    }

    sqlite3* m_file = nullptr;
};

struct Costs {
    double open, save, online, stl, kilobytesPerPage;
};

double KilobytesOf(const Program& program)
{
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(program.Process(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize) / 1024;
}

// The job of that file, in this process.
void Adopt(const std::string& path)
{
    const UniqueDb db{DbOpenToRead(path)};
    g_hJobDb = db.get();
    AdoptLoadedJob(LoadJobRecords({}).value());
}

// The program asks for the export's file in a dialog, so this part runs here.
double MillisecondsToExport(const std::string& path)
{
    Adopt(path);
    return MedianMilliseconds(RUNS, [&] {
        if (!ExportEbuFile(WithExtension(path, ".STL"), CP_ACP, [] {}))
            throw std::runtime_error{"can't export"};
    });
}

Costs Measure(Program& program, const Records& records, int pages)
{
    const std::string path = program.File(Format("PAGES%d.TLJ", pages));
    WriteRecords(path, records);
    Costs costs{};
    std::vector<double> opens;
    for (int run = 0; run < OPENS; ++run) {
        program.Control("file", "new");
        const double before = KilobytesOf(program);
        opens.push_back(Milliseconds([&] { program.Control("file", "open", path); }));
        costs.kilobytesPerPage = std::max(costs.kilobytesPerPage, (KilobytesOf(program) - before) / pages);
    }
    if (LeadingInt(program.Get("total")) != pages)
        throw std::runtime_error{"the job did not open"};
    costs.open = Percentile(opens, 0.5);
    costs.save = MedianMilliseconds(RUNS, [&] { program.Control("file", "save"); });
    // Once: after that every file is current, and nothing is left to render.
    costs.online = Milliseconds([&] {
        program.Set("online", "on");
        Await("the job on-line", [&] { return program.Get("online") == "1"; });
    });
    program.Set("online", "off");
    program.Control("file", "new");
    costs.stl = MillisecondsToExport(path);
    return costs;
}

// The rows of the job file that the program opened, written and read the plain way.
void ReportAgainstSqlite(const Program& program, int pages, const Costs& costs)
{
    constexpr double MOST_TIMES_PLAIN = 3;
    PlainFile job{program.File(Format("PAGES%d.TLJ", pages))};
    const std::vector<PlainRow> rows = job.Read();
    const int pageSize = job.PageSize();
    const std::string path = program.File("PLAIN.DB");
    const double write = MedianMilliseconds(RUNS, [&] {
        DeleteFileA(path.c_str());
        PlainFile{path}.Write(rows, pageSize);
    });
    const double read = MedianMilliseconds(OPENS, [&] {
        if (PlainFile{path}.Read().size() != rows.size())
            throw std::runtime_error{"the plain file lost rows"};
    });
    const std::string count = Format("%d,%03d", pages / 1000, pages % 1000);
    Report("Save " + count + " pages" + COPIES_OF_ONE_PAGE, costs.save, "ms", "plain SQLite, one transaction", write,
           MOST_TIMES_PLAIN);
    Report("Open " + count + " pages" + COPIES_OF_ONE_PAGE, costs.open, "ms", "plain SQLite, one statement", read,
           MOST_TIMES_PLAIN);
}

// The reference for going on-line: rendering the job's page that often and writing each as the on-line file would be.
double MillisecondsToRender(const Program& program, const std::string& path, int pages)
{
    Adopt(path);
    const cg::Page page = cg::DecodeLayout(g_pFirstGroup->FindNextPlayable()->m_pLayout).value();
    return Milliseconds([&] {
        for (int number = 0; number < pages; ++number) {
            if (!WritePictureFile(program.File(Format("RENDERED/%d.PXS", number)), cg::RenderPage(page, PAL, {})))
                throw std::runtime_error{"can't write a rendered page"};
        }
    });
}

void ReportJobCosts()
{
    // Ten times the pages, and a little for the longer file.
    constexpr double MOST_GROWTH = 12;
    // A page costs as much memory in a long job as in a short one.
    constexpr double MOST_MEMORY_GROWTH = 1.5;
    constexpr double MOST_RENDERING = 2;
    Program program;
    program.Setting("Configuration", "ScanMode", "PAL");
    program.Setting("Configuration", "HorzResolution", std::to_string(PAL.width));
    program.Setting("Configuration", "VertResolution", std::to_string(PAL.height));
    program.Start();
    program.Set("text", "Maren Holt\nEditor of the evening news");
    program.Control("file", "saveas", program.File("PAGE.TLJ"));
    program.Control("file", "new");
    const Records page = ReadRecords(program.File("PAGE.TLJ"));

    const Costs few = Measure(program, MultiplyFirstPage(page, FEW), FEW);
    ReportAgainstSqlite(program, FEW, few);
    CreateDirectoryA(program.File("RENDERED").c_str(), nullptr);
    const double rendering = MillisecondsToRender(program, program.File("PAGE.TLJ"), FEW);
    Report(std::string{"Go on-line with 1,000 changed pages"} + COPIES_OF_ONE_PAGE, few.online, "ms",
           std::string{"rendering them to PXS"} + IN_THE_BENCH, rendering, MOST_RENDERING);
    const Records manyPages = MultiplyFirstPage(page, MANY);
    const Costs many = Measure(program, manyPages, MANY);
    ReportAgainstSqlite(program, MANY, many);
    const std::string copies = COPIES_OF_ONE_PAGE;
    Report("Save 10,000 pages" + copies, many.save, "ms", "1,000 pages", few.save, MOST_GROWTH);
    Report("Open 10,000 pages" + copies, many.open, "ms", "1,000 pages", few.open, MOST_GROWTH);
    Report("Go on-line with 10,000 pages" + copies, many.online, "ms", "1,000 pages", few.online, MOST_GROWTH);
    Report("Export 10,000 subtitles" + copies + IN_THE_BENCH, many.stl, "ms", "1,000 subtitles", few.stl, MOST_GROWTH);
    Report("Memory for each of 10,000 pages" + copies, many.kilobytesPerPage, "KB", "1,000 pages", few.kilobytesPerPage,
           MOST_MEMORY_GROWTH);
}

} // namespace

int main(int count, char** arguments)
{
    return RunRows(count, arguments, {{"job", ReportJobCosts, TRIES_UNDER_LOAD}});
}
