/*
 * Keeps the scrap book's entries in a record file and mirrors their summaries in memory in
 * ascending key order. The summary holds kind and thumbnail, so the list can be shown without
 * loading the objects, which Read fetches on demand. Add and Remove commit to the file first and
 * change m_entries afterwards, so a failure leaves the list as it was.
 */
#include "platform/scrapbook/Album.h"

#include "platform/base/Files.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureOps.h"

namespace scrapbook {
namespace {

constexpr int THUMBNAIL_WIDTH = 136;
constexpr int THUMBNAIL_HEIGHT = 102;
constexpr int THUMBNAIL_DEPTH = 24;
constexpr Pixel THUMBNAIL_BACKGROUND = MakePixel(48, 51, 56);

// An entry's summary has an even key, and its object the next one.
constexpr DbKey KEYS_PER_ENTRY = 2;

DbKey ObjectKey(DbKey key)
{
    return key + 1;
}

// Falls back to the record's small picture when the full image does not decode. If neither does,
// the entry gets a plain background.
Picture MakeThumbnail(const ScrapbookRecord& record)
{
    Picture picture = DecodeDib(record.image);
    if (picture.Empty())
        picture = DecodeDib(record.picture);
    Picture thumbnail{THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, THUMBNAIL_BACKGROUND};
    if (!picture.Empty())
        DrawOver(thumbnail, FitPicture(picture, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT));
    return thumbnail;
}

bool HoldsObject(const ScrapbookRecord& record)
{
    return !(record.kind == SCRAP_PICTURE ? record.image : record.data).empty();
}

} // namespace

Album::Album(const std::string& path)
{
    Open(path);
    // Asked after Open, because reading the entries can be what brings damage to light.
    if (m_db && DbMetDamage(m_db.get())) {
        // The database is let go first, since Windows does not move a file that SQLite holds open.
        m_db.reset();
        MoveFile(path.c_str(), UnusedPathBeside(path, ".BAD").c_str());
        Open(path);
    }
}

void Album::Open(const std::string& path)
{
    m_db.reset(DbOpen(path));
    m_entries.clear();
    // The optional-access check loses the key's test on the way round this loop.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    for (std::optional<DbKey> key = DbFirst(m_db.get(), 0); key; key = DbNext(m_db.get(), *key))
        if (*key % KEYS_PER_ENTRY == 0)
            AddEntry(*key);
    // NOLINTEND(bugprone-unchecked-optional-access)
}

void Album::AddEntry(DbKey key)
{
    const std::optional<Bytes> summary = DbRead(m_db.get(), key);
    if (!summary)
        return;
    ByteReader in{*summary};
    // Braces evaluate from left to right, so the kind is taken off before Rest reads the
    // thumbnail.
    m_entries.push_back({key, in.Int32(), DecodeDib(in.Rest())});
}

bool Album::Add(const ScrapbookRecord& record)
{
    if (!HoldsObject(record))
        return false;
    // The last entry has the highest key: after 6 the new summary gets 8 and its object 9.
    Entry entry{m_entries.empty() ? 0 : m_entries.back().key + KEYS_PER_ENTRY, record.kind, MakeThumbnail(record)};
    ByteWriter summary;
    summary.Int32(entry.kind);
    summary.Block(EncodeDib(entry.thumbnail, THUMBNAIL_DEPTH));
    ByteWriter object;
    // The length in front tells Read where the data ends and the image begins.
    object.UInt32(static_cast<std::uint32_t>(record.data.size()));
    object.Block(record.data);
    object.Block(record.image);

    // One transaction covers both records, so a summary is not stored without its object.
    DbTransaction transaction{m_db.get()};
    if (!DbWrite(m_db.get(), entry.key, summary.Data()) || !DbWrite(m_db.get(), ObjectKey(entry.key), object.Data()) ||
        !transaction.Commit())
        return false;
    m_entries.push_back(std::move(entry));
    return true;
}

std::optional<ScrapbookRecord> Album::Read(size_t index) const
{
    const auto object = index < m_entries.size() ? DbRead(m_db.get(), ObjectKey(m_entries[index].key)) : std::nullopt;
    if (!object)
        return std::nullopt;
    ByteReader in{*object};
    ScrapbookRecord record;
    record.kind = m_entries[index].kind;
    record.data = CopyBytes(in.Block(in.UInt32()));
    record.image = CopyBytes(in.Rest());
    // The picture given to Add is not stored; the thumbnail serves in its place.
    record.picture = EncodeDib(m_entries[index].thumbnail, THUMBNAIL_DEPTH);
    return in.Ok() ? std::optional{std::move(record)} : std::nullopt;
}

bool Album::Remove(size_t index)
{
    if (index >= m_entries.size())
        return false;
    DbTransaction transaction{m_db.get()};
    // The result is ignored so that an entry whose object is already gone can still be removed.
    DbDelete(m_db.get(), ObjectKey(m_entries[index].key));
    if (!DbDelete(m_db.get(), m_entries[index].key) || !transaction.Commit())
        return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

} // namespace scrapbook
