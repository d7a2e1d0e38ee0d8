#pragma once

#include "platform/image/Picture.h"
#include "platform/recorddb/RecordDb.h"
#include "platform/store/catalog/IndexRecords.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace store {

// The store on disk: a PXS file for each image and an index of descriptions and thumbnails. A picture is written
// before its description and deleted before it, so that Tidy can put right whatever a kill interrupts.
class Catalog {
public:
    using Images = std::map<int, StoreImageRecord>;

    // Longer source paths would not fit an event's name once they are store paths.
    static constexpr std::size_t MAX_SOURCE_PATH = 238;

    [[nodiscard]] bool Open(const std::string& folder);
    void Close();
    bool IsOpen() const { return static_cast<bool>(m_index); }
    const std::string& Folder() const { return m_folder; }
    // Makes index and pictures agree. A damaged index is kept aside and built again.
    void Tidy();

    const Images& All() const { return m_images; }
    const StoreImageRecord* Find(int number) const;
    const StoreImageRecord* FindByStorePath(std::string_view path) const;
    // The newest image that came from the file with this path, or with this name.
    const StoreImageRecord* FindBySource(std::string_view path) const;
    const StoreImageRecord* FindByFileName(std::string_view name) const;

    std::string PictureFile(int number) const;
    // A packed DIB; made from the picture when the index has none.
    Bytes Thumbnail(int number) const;

    // `image.path` is the source's. Answers the new number, or 0.
    [[nodiscard]] int Add(StoreImageRecord image, const Picture& picture);
    [[nodiscard]] bool Update(const StoreImageRecord& image);
    // False when any of them stays.
    [[nodiscard]] bool Remove(std::span<const int> numbers);

    const IndexHeader& Header() const { return m_header; }
    [[nodiscard]] bool SetHeader(IndexHeader header);

private:
    bool OpenIndex();
    void ReadIndex();
    bool RebuildIndex();
    bool Enter(StoreImageRecord image, const Picture& picture);
    void AdoptStrayPictures();
    void RemoveUnfinishedPictures();

    std::string m_folder;
    UniqueDb m_index;
    UniqueDb m_thumbnails;
    IndexHeader m_header;
    Images m_images;
};

} // namespace store
