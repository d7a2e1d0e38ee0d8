/*
 * Loads a record file into a map sorted by key, builds larger jobs in such maps and writes them
 * out as a fresh file. The keys carry the structure: a group starts at a multiple of 1,000,000, an
 * event at a multiple of 1,000 within it, and an event's fields lie at offsets below 1,000.
 * Copying a page is therefore a shift of a range of keys. JournalOfPages stands apart from this
 * and works on a file's raw bytes.
 */
#include "tests/system/support/JobFiles.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr DbKey EVENT_COUNTER = 3;
constexpr DbKey GROUP = 1'000'000;
constexpr DbKey EVENT = 1'000;
constexpr DbKey FIRST_PAGE = GROUP + 2 * EVENT;
constexpr DbKey FIRST_FIELD = 201;

constexpr std::size_t NEXT_LINK_AT = 24;
constexpr std::size_t NAME_RECORD_SIZE = 508;
constexpr std::size_t SHOWN_NAME_AT = 300;
constexpr std::size_t RENDER_NAME_AT = 480;
constexpr std::size_t ID_AT = 500;

// The record file's own header tells its page size, big-endian; 1 stands for 65,536.
std::uint32_t PageSizeOf(ByteView file)
{
    constexpr std::size_t PAGE_SIZE_AT = 16;
    constexpr std::uint32_t LARGEST_PAGE = 65'536;
    if (file.size() < PAGE_SIZE_AT + 2)
        throw std::runtime_error{"no record file"};
    const std::uint32_t size = file[PAGE_SIZE_AT] << 8 | file[PAGE_SIZE_AT + 1];
    return size == 1 ? LARGEST_PAGE : size;
}

// Takes the keys from `first` up to but not including `end` and keeps their offsets: when the
// range from 1,002,000 goes to 1,003,000, record 1,002,201 lands on 1,003,201.
void CopyRange(const Records& source, DbKey first, DbKey end, Records& target, DbKey to)
{
    for (auto record = source.lower_bound(first); record != source.lower_bound(end); ++record)
        target[record->first - first + to] = record->second;
}

// The record holds its id twice, as text in the 20 bytes from 480 and as a number at 500, so both
// are replaced together.
Bytes WithId(const Bytes& name, int id)
{
    ByteWriter out;
    out.Block(ByteView{name}.first(RENDER_NAME_AT));
    out.Text(std::to_string(id), ID_AT - RENDER_NAME_AT);
    out.Int32(id);
    out.PadTo(NAME_RECORD_SIZE);
    return out.Take();
}

} // namespace

Records ReadRecords(const std::string& path)
{
    const UniqueDb db{DbOpenToRead(path)};
    if (!DbVerify(db.get()))
        throw std::runtime_error{path + " is missing or damaged"};
    Records records;
    // A record that can't be read still gets its key, with empty bytes.
    for (auto key = DbFirst(db.get(), 0); key; key = DbNext(db.get(), *key))
        records[*key] = DbRead(db.get(), *key).value_or(Bytes{});
    return records;
}

void WriteRecords(const std::string& path, const Records& records)
{
    // Otherwise old records whose keys are not in the map would stay in the file.
    DbRemoveFile(path);
    const UniqueDb db{DbOpen(path)};
    DbTransaction transaction{db.get()};
    const auto write = [&](const auto& record) { return DbWrite(db.get(), record.first, record.second); };
    // The first write that fails ends the loop and skips the commit.
    if (!std::ranges::all_of(records, write) || !transaction.Commit())
        throw std::runtime_error{"can't write " + path};
}

Bytes JournalOfPages(ByteView pages, std::uint32_t pageSize)
{
    constexpr std::uint8_t MAGIC[] = {0xD9, 0xD5, 0x05, 0xF9, 0x20, 0xA1, 0x63, 0xD7};
    constexpr std::uint32_t SECTOR_SIZE = 512;
    constexpr std::uint32_t NONCE = 0x5EED;
    // SQLite's check of a page: the nonce and every 200th byte, counted down from 200 before the page's end.
    constexpr int CHECKED_EVERY = 200;
    // Junk has no header to take a size from, so its caller has to pass one.
    if (pageSize == 0)
        pageSize = PageSizeOf(pages);
    const auto count = static_cast<std::uint32_t>(pages.size() / pageSize);

    Bytes journal{std::begin(MAGIC), std::end(MAGIC)};
    const auto put = [&](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            journal.push_back(static_cast<std::uint8_t>(value >> shift));
    };
    // The pages that follow, the nonce, the file's size in pages before the write, and the two sizes.
    for (const std::uint32_t value : {count, NONCE, count, SECTOR_SIZE, pageSize})
        put(value);
    // The header fills a whole sector, and the first page record starts at byte 512.
    journal.resize(SECTOR_SIZE);
    for (std::uint32_t page = 0; page < count; ++page) {
        const ByteView data = pages.subspan(std::size_t{page} * pageSize, pageSize);
        put(page + 1);
        journal.insert(journal.end(), data.begin(), data.end());
        // For a page of 1,024 bytes, the sum takes in bytes 824, 624, 424, 224 and 24.
        std::uint32_t sum = NONCE;
        for (int at = static_cast<int>(pageSize) - CHECKED_EVERY; at > 0; at -= CHECKED_EVERY)
            sum += data[at];
        put(sum);
    }
    return journal;
}

std::vector<std::string> PageNames(const Records& job)
{
    std::vector<std::string> names;
    for (const auto& [key, data] : job) {
        if (key >= GROUP && key % EVENT == FIRST_FIELD && data.size() == NAME_RECORD_SIZE)
            names.emplace_back(reinterpret_cast<const char*>(data.data()) + SHOWN_NAME_AT);
    }
    return names;
}

Records MultiplyFirstPage(const Records& job, int pages, int pagesPerGroup)
{
    Records many;
    CopyRange(job, 0, GROUP, many, 0);
    for (int page = 0; page < pages; ++page) {
        const DbKey group = GROUP * (page / pagesPerGroup + 1);
        // With 120 pages in groups of 50, page 50 (counted from 0) gets key 2,002,000 and page 119
        // gets 3,021,000. More than 998 pages in a group would run into the next group's keys.
        const DbKey key = group + EVENT * (page % pagesPerGroup + 2);
        if (page % pagesPerGroup == 0)
            CopyRange(job, GROUP, FIRST_PAGE, many, group);
        CopyRange(job, FIRST_PAGE, FIRST_PAGE + EVENT, many, key);
        // The link is 1 while another page follows in the same group; in that example pages 49, 99
        // and 119 get 0.
        many.at(key).at(NEXT_LINK_AT) = page + 1 < pages && (page + 1) % pagesPerGroup != 0;
        many[key + FIRST_FIELD] = WithId(many.at(key + FIRST_FIELD), page + 1);
    }
    // Replaces the counter that came over with the records below the first group.
    ByteWriter counter;
    counter.Int32(pages);
    many[EVENT_COUNTER] = counter.Take();
    return many;
}
