#pragma once

#include "platform/base/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr std::uint64_t LARGEST_WHOLE_FILE = std::uint64_t{512} << 20;

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<std::uint64_t> FileSizeOf(const std::string& path);
// The names of the files in a folder that match a pattern such as "*.PXS".
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
// Creates the folder and those above it. True when it exists afterwards.
[[nodiscard]] bool MakeFolders(const std::string& path);
// A path beside the given one, with this extension, that names nothing yet.
std::string UnusedPathBeside(const std::string& path, const std::string& extension);

// Nothing when the file can't be read or is larger than the limit.
[[nodiscard]] std::optional<Bytes> ReadWholeFile(const std::string& path, std::uint64_t limit = LARGEST_WHOLE_FILE);
// Writes in place, for files that can be made again. A failed write leaves no file.
[[nodiscard]] bool WriteWholeFile(const std::string& path, ByteView bytes);
// Writes beside the target, flushes and only then takes its place: the name always holds a whole file.
[[nodiscard]] bool WriteFileSafely(const std::string& path, ByteView bytes);
// Gives a finished file the target's name in one step. With a backup path, the target's old content is kept there.
// On failure the target and the backup are as they were.
[[nodiscard]] bool ReplaceFileSafely(const std::string& finished, const std::string& target,
                                     const std::string& backup = {});

// While one stands, a folder's files are known from one listing of it. Wine looks for a name that a folder lacks by
// comparing it with every name there, so a pass over a folder of thousands asks the listing instead, and the files
// that the writers above make there are created without that search. They tell the listing of every file that they
// make; one made by other means is told with AddToListing. Names compare as the file system compares them.
class FolderListing {
public:
    explicit FolderListing(const std::string& folder);
    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

private:
    bool m_bOwned; // False inside another listing, which stays.
};

// Whether a standing listing holds the path's folder and lacks its file in every case.
bool ListingLacks(const std::string& path);
// Tells a standing listing of a file that was made in its folder.
void AddToListing(const std::string& path);
