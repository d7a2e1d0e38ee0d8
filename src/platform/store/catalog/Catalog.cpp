/*
 * Keeps an image store in one folder: a picture file for each number, and an index that holds
 * description and thumbnail under the same number. Open loads the descriptions into m_images, from
 * which the finders answer without reading the disk. Add writes the file and then lets Enter
 * describe it, while Tidy drops descriptions that have no picture and has Enter describe pictures
 * that have no description. The pointers that the finders return lead into m_images and last until
 * the image is removed or the store is closed.
 */
#include "platform/store/catalog/Catalog.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureOps.h"
#include "platform/store/catalog/StorePath.h"

#include <windows.h>

#include <algorithm>
#include <ctime>
#include <ranges>
#include <regex>

namespace store {
namespace {

constexpr char INDEX_NAME[] = "INDEX.DAT";
constexpr DbKey HEADER_KEY = 0;
constexpr int LAST_IMAGE_NUMBER = 99'999'999;

// A picture is written beside its place, as 00000012.NEW for 00000012.PXS, or as 00000012.1.NEW and so on while such a
// file is in the way, and a kill during an import leaves it there. No other name is the store's to delete.
bool IsUnfinishedPicture(const std::string& name)
{
    static const std::regex form{R"(\d{8}(\.[1-9]\d*)?\.NEW)", std::regex::icase};
    return std::regex_match(name, form) && LeadingInt(name) > 0;
}

// The picture must not be empty, since its height is a divisor. 720 by 576 gives 1.25 and goes to
// ScalePicture; 1920 by 1080 gives 1.78 and goes to FitPicture.
Bytes MakeThumbnail(const Picture& picture)
{
    // A video frame has pixels that are not square, and fills the thumbnail as it fills the screen.
    const double aspect = static_cast<double>(picture.width) / picture.height;
    const auto resize = aspect >= 1.2 && aspect <= 1.5 ? ScalePicture : FitPicture;
    return EncodeDib(resize(picture, STORE_THUMBNAIL_WIDTH, STORE_THUMBNAIL_HEIGHT), 8);
}

template <class Matches>
const StoreImageRecord* FindNewest(const Catalog::Images& images, Matches matches)
{
    // Add gives ever higher numbers, so the highest number that matches is taken as the newest.
    for (const StoreImageRecord& image : images | std::views::values | std::views::reverse) {
        if (matches(image))
            return &image;
    }
    return nullptr;
}

} // namespace

bool Catalog::Open(const std::string& folder)
{
    m_folder = folder;
    if (!MakeFolders(folder) || !OpenIndex())
        return false;
    // The index is this program's now, so no import of another one is under way.
    RemoveUnfinishedPictures();
    ReadIndex();
    // An empty index may be a new one beside pictures that are already there, so it is tidied like
    // a damaged one. ReadIndex has to come first, as Tidy works from m_images.
    if (m_images.empty() || DbMetDamage(m_index.get()))
        Tidy();
    return IsOpen();
}

void Catalog::Close()
{
    // The table was opened from the index handle, so it is let go first.
    m_thumbnails.reset();
    m_index.reset();
    m_header = {};
    m_images.clear();
}

bool Catalog::OpenIndex()
{
    m_index.reset(DbOpen(JoinPath(m_folder, INDEX_NAME)));
    m_thumbnails.reset(DbOpenTable(m_index.get(), "Thumbnails", true));
    return IsOpen();
}

void Catalog::ReadIndex()
{
    const DbHandle index = m_index.get();
    m_header = UnpackHeader(DbRead(index, HEADER_KEY).value_or(Bytes{}));
    for (auto key = DbNext(index, HEADER_KEY); key && *key <= LAST_IMAGE_NUMBER; key = DbNext(index, *key)) {
        const int number = static_cast<int>(*key);
        if (auto image = UnpackImage(number, DbRead(index, *key).value_or(Bytes{})))
            m_images.emplace_hint(m_images.end(), number, std::move(*image));
        // Counted even when the record could not be unpacked, so that Add does not give its number
        // to another picture: a header with 7 and a key 9 make 10 the next number to try.
        m_header.lastNumber = std::max(m_header.lastNumber, number);
    }
}

void Catalog::Tidy()
{
    if (!IsOpen() || (!DbVerify(m_index.get()) && !RebuildIndex()))
        return;
    // Gathered first, because Remove erases from the map that the loop walks.
    std::vector<int> lost;
    for (const int number : m_images | std::views::keys) {
        if (!FileExists(PictureFile(number)))
            lost.push_back(number);
    }
    if (Remove(lost))
        AdoptStrayPictures();
}

// Thumbnails are left out: they are made from the pictures when they are asked for.
bool Catalog::RebuildIndex()
{
    const std::string path = JoinPath(m_folder, INDEX_NAME);
    // Both handles are let go so that the file can be renamed. OpenIndex is called even after a
    // failed move, to open the old file again. A new index is filled from m_header and m_images,
    // which must therefore have been read before.
    m_thumbnails.reset();
    m_index.reset();
    const bool moved = MoveFile(path.c_str(), UnusedPathBeside(path, ".BAD").c_str());
    if (!OpenIndex() || !moved)
        return false;
    DbTransaction transaction{m_index.get()};
    const auto write = [this](const auto& entry) {
        return DbWrite(m_index.get(), entry.first, PackImage(entry.second));
    };
    return SetHeader(m_header) && std::ranges::all_of(m_images, write) && transaction.Commit();
}

void Catalog::RemoveUnfinishedPictures()
{
    for (const std::string& name : ListFiles(m_folder, "*.NEW")) {
        if (IsUnfinishedPicture(name))
            DeleteFile(JoinPath(m_folder, name).c_str());
    }
}

void Catalog::AdoptStrayPictures()
{
    for (const std::string& name : ListFiles(m_folder, "*.PXS")) {
        StoreImageRecord image;
        image.number = LeadingInt(name);
        const std::string file = PictureFile(image.number);
        // Only the exact name that PictureFile makes is adopted: 12.PXS yields number 12, whose
        // file would be 00000012.PXS, so it is left alone.
        if (image.number <= 0 || Find(image.number) || !EqualsNoCase(name, FileNameOf(file)))
            continue;
        const Picture picture = ReadPictureFile(file);
        image.path = name;
        image.title = "Recovered";
        if (!picture.Empty())
            Enter(std::move(image), picture);
    }
}

const StoreImageRecord* Catalog::Find(int number) const
{
    const auto found = m_images.find(number);
    return found == m_images.end() ? nullptr : &found->second;
}

const StoreImageRecord* Catalog::FindByStorePath(std::string_view path) const
{
    const StoreImageRecord* image = Find(NumberOfStorePath(path));
    return image && EqualsNoCase(image->path, path) ? image : nullptr;
}

const StoreImageRecord* Catalog::FindBySource(std::string_view path) const
{
    return FindNewest(m_images, [&](const auto& image) { return EqualsNoCase(SourceOfStorePath(image.path), path); });
}

const StoreImageRecord* Catalog::FindByFileName(std::string_view name) const
{
    return FindNewest(m_images, [&](const auto& image) { return EqualsNoCase(image.fileName, name); });
}

std::string Catalog::PictureFile(int number) const
{
    return JoinPath(m_folder, Format("%08d.PXS", number));
}

Bytes Catalog::Thumbnail(int number) const
{
    if (auto stored = DbRead(m_thumbnails.get(), number))
        return std::move(*stored);
    // A thumbnail made here is not stored, so the next call makes it again.
    const Picture picture = ReadPictureFile(PictureFile(number));
    return picture.Empty() ? Bytes{} : MakeThumbnail(picture);
}

int Catalog::Add(StoreImageRecord image, const Picture& picture)
{
    if (!IsOpen() || picture.Empty() || image.path.size() > MAX_SOURCE_PATH)
        return 0;
    // Numbers whose file exists are passed over, so a picture that the index does not know is not
    // overwritten: after 12, with 00000013.PXS present, the new image gets 14.
    int number = m_header.lastNumber;
    do {
        if (number >= LAST_IMAGE_NUMBER)
            return 0;
    } while (FileExists(PictureFile(++number)));

    const Bytes file = EncodePicture(picture, PictureFormat::Pxs);
    if (file.empty() || !WriteFileSafely(PictureFile(number), file))
        return 0;
    image.number = number;
    if (Enter(std::move(image), picture))
        return number;
    // Left in place without a description, the file would be adopted as a stray by a later Tidy.
    DeleteFile(PictureFile(number).c_str());
    return 0;
}

// Describes a picture whose file is already in place.
bool Catalog::Enter(StoreImageRecord image, const Picture& picture)
{
    // The file name must be taken before the next line replaces the source path with the store
    // path.
    image.fileName = FileNameOf(image.path);
    image.path = MakeStorePath(image.number, image.path);
    image.date = std::time(nullptr);
    image.width = picture.width;
    image.height = picture.height;
    image.compressedSize = static_cast<std::uint32_t>(FileSizeOf(PictureFile(image.number)).value_or(0));

    IndexHeader header = m_header;
    // An adopted picture may have a low number, which must not pull lastNumber back.
    header.lastNumber = std::max(header.lastNumber, image.number);
    DbTransaction transaction{m_index.get()};
    if (!DbWrite(m_index.get(), image.number, PackImage(image)) ||
        !DbWrite(m_thumbnails.get(), image.number, MakeThumbnail(picture)) || !SetHeader(std::move(header)) ||
        !transaction.Commit())
        return false;
    m_images[image.number] = std::move(image);
    return true;
}

bool Catalog::Update(const StoreImageRecord& image)
{
    if (!Find(image.number) || !DbWrite(m_index.get(), image.number, PackImage(image)))
        return false;
    m_images[image.number] = image;
    return true;
}

bool Catalog::Remove(std::span<const int> numbers)
{
    if (numbers.empty())
        return true;
    bool all = true;
    DbTransaction transaction{m_index.get()};
    for (const int number : numbers) {
        const std::string file = PictureFile(number);
        // A file that is already gone counts as deleted, which is how Tidy drops lost images. Of
        // 3, 4 and 5 with 4 locked, 3 and 5 go and the answer is false.
        if (!DeleteFile(file.c_str()) && FileExists(file)) {
            all = false;
            continue;
        }
        DbDelete(m_index.get(), number);
        DbDelete(m_thumbnails.get(), number);
        m_images.erase(number);
    }
    // Commit stands first so that it runs even when a file has stayed.
    return transaction.Commit() && all;
}

bool Catalog::SetHeader(IndexHeader header)
{
    if (!DbWrite(m_index.get(), HEADER_KEY, PackHeader(header)))
        return false;
    m_header = std::move(header);
    return true;
}

} // namespace store
