// Saving, opening and exporting large jobs in the running program, against plain SQLite and against a smaller job.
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

namespace {

constexpr int FEW = 1'000;
constexpr int MANY = 10'000;
constexpr int RUNS = 3;
// Opening is the quickest of the rows that a job gives, and so the one that a passing load upsets most.
constexpr int OPENS = 5;
const cg::View PAL{720, 576};

// A file of the same records with nothing of ours around it.
class PlainFile {
public:
    explicit PlainFile(const std::string& path) { sqlite3_open(ToUtf8(path).c_str(), &m_file); }
    ~PlainFile()
    {
        sqlite3_finalize(m_statement);
        sqlite3_close(m_file);
    }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    void Write(const Records& records)
    {
        sqlite3_exec(m_file, "BEGIN; CREATE TABLE records(key INTEGER PRIMARY KEY, data BLOB)", nullptr, nullptr,
                     nullptr);
        sqlite3_prepare_v2(m_file, "INSERT INTO records VALUES(?, ?)", -1, &m_statement, nullptr);
        for (const auto& [key, data] : records) {
            sqlite3_bind_int64(m_statement, 1, key);
            sqlite3_bind_blob64(m_statement, 2, data.data(), data.size(), SQLITE_STATIC);
            sqlite3_step(m_statement);
            sqlite3_reset(m_statement);
        }
        if (sqlite3_exec(m_file, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error{"can't write the plain file"};
    }

    std::vector<Bytes> Read()
    {
        std::vector<Bytes> records;
        sqlite3_prepare_v2(m_file, "SELECT data FROM records", -1, &m_statement, nullptr);
        while (sqlite3_step(m_statement) == SQLITE_ROW) {
            const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, 0));
            records.emplace_back(data, data + sqlite3_column_bytes(m_statement, 0));
        }
        return records;
    }

private:
    sqlite3* m_file = nullptr;
    sqlite3_stmt* m_statement = nullptr;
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

void ReportAgainstSqlite(const Program& program, const Records& records, int pages, const Costs& costs)
{
    constexpr double MOST_TIMES_PLAIN = 3;
    const std::string path = program.File("PLAIN.DB");
    const double write = MedianMilliseconds(RUNS, [&] {
        DeleteFileA(path.c_str());
        PlainFile{path}.Write(records);
    });
    const double read = MedianMilliseconds(OPENS, [&] { PlainFile{path}.Read(); });
    const std::string count = Format("%d,%03d", pages / 1000, pages % 1000);
    Report("Save " + count + " pages", costs.save, "ms", "plain SQLite", write, MOST_TIMES_PLAIN);
    Report("Open " + count + " pages", costs.open, "ms", "plain SQLite", read, MOST_TIMES_PLAIN);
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
    ReportAgainstSqlite(program, MultiplyFirstPage(page, FEW), FEW, few);
    CreateDirectoryA(program.File("RENDERED").c_str(), nullptr);
    const double rendering = MillisecondsToRender(program, program.File("PAGE.TLJ"), FEW);
    Report("Go on-line with 1,000 changed pages", few.online, "ms", "rendering them to PXS", rendering, MOST_RENDERING);
    const Records manyPages = MultiplyFirstPage(page, MANY);
    const Costs many = Measure(program, manyPages, MANY);
    ReportAgainstSqlite(program, manyPages, MANY, many);
    Report("Save 10,000 pages", many.save, "ms", "1,000 pages", few.save, MOST_GROWTH);
    Report("Open 10,000 pages", many.open, "ms", "1,000 pages", few.open, MOST_GROWTH);
    Report("Go on-line with 10,000 pages", many.online, "ms", "1,000 pages", few.online, MOST_GROWTH);
    Report("Export 10,000 subtitles", many.stl, "ms", "1,000 subtitles", few.stl, MOST_GROWTH);
    Report("Memory for each of 10,000 pages", many.kilobytesPerPage, "KB", "1,000 pages", few.kilobytesPerPage,
           MOST_MEMORY_GROWTH);
}

} // namespace

int main(int count, char** arguments)
{
    return RunRows(count, arguments, {{"job", ReportJobCosts}});
}
