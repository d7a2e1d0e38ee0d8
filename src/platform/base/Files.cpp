#include "platform/base/Files.h"

#include "platform/base/Handles.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace {

enum class Flush {
    No,
    Yes
};

// Wine's path of a folder on its host, in which a name is taken exactly as it is given. Empty elsewhere.
std::wstring HostPathOf(const std::string& folder)
{
    using UnixFileName = char*(LPCWSTR);
    const auto unixFileName = reinterpret_cast<UnixFileName*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    char* host = unixFileName && FolderExists(folder) ? unixFileName(Widen(folder).c_str()) : nullptr;
    if (!host)
        return {};
    const ScopeExit release{[&] { HeapFree(GetProcessHeap(), 0, host); }};
    std::wstring path = L"\\\\?\\unix" + WidenUtf8(host);
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

// A name as the file system compares it: without case, and without the dots and blanks that Windows drops at its end.
std::string NameKey(std::string_view name)
{
    return ToUpper(name.substr(0, name.find_last_not_of(". ") + 1));
}

struct Listing {
    std::string folder;
    std::wstring hostFolder;
    std::unordered_set<std::string> names;

    bool Holds(const std::string& path) const { return EqualsNoCase(FolderOf(path), folder); }
};

std::optional<Listing> g_listing;

// Where a file that the listing lacks in every case can be made under exactly its name: on Wine its host path, which
// spares the search of the folder for the name in another case. Empty for any other file.
std::wstring HostPathOfNewFile(const std::string& path)
{
    const std::string name = FileNameOf(path);
    if (!g_listing || g_listing->hostFolder.empty() || !ListingLacks(path) || NameKey(name).size() != name.size())
        return {};
    return g_listing->hostFolder + L'\\' + Widen(name);
}

// Any file but a new one is opened by its name as usual, so that a file of another case stays the same file. Either
// way the listing learns of the file.
UniqueHandle CreateToWrite(const std::string& path)
{
    const std::wstring newFile = HostPathOfNewFile(path);
    UniqueHandle file;
    if (!newFile.empty())
        file = OwnFileHandle(
            CreateFileW(newFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        file = OwnFileHandle(
            CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file)
        AddToListing(path);
    return file;
}

bool Write(const std::string& path, ByteView bytes, Flush flush)
{
    UniqueHandle file = CreateToWrite(path);
    if (!file)
        return false;
    DWORD written = 0;
    const bool whole = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size() && (flush == Flush::No || FlushFileBuffers(file.get()));
    file.reset();
    if (!whole)
        DeleteFileA(path.c_str());
    return whole;
}

bool MoveOver(const std::string& from, const std::string& to)
{
    if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return false;
    AddToListing(to);
    return true;
}

// A second name for the file's present content; a copy where the file system has no links.
bool LinkOrCopy(const std::string& existing, const std::string& name)
{
    if (!CreateHardLinkA(name.c_str(), existing.c_str(), nullptr) && !CopyFileA(existing.c_str(), name.c_str(), TRUE))
        return false;
    AddToListing(name);
    return true;
}

bool CanReplace(const std::string& path)
{
    return OwnFileHandle(CreateFileA(path.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, 0, nullptr)) != nullptr;
}

// The target is never moved away, so its name holds a whole file at every instant.
bool ReplaceKeepingBackup(const std::string& finished, const std::string& target, const std::string& backup)
{
    // A link shares its file's locks, so one made to a locked target could not be removed again.
    if (!CanReplace(target))
        return false;
    const std::string previous = UnusedPathBeside(target, ".OLD");
    const ScopeExit tidy{[&] { DeleteFileA(previous.c_str()); }};
    if (!LinkOrCopy(target, previous) || !MoveOver(finished, target))
        return false;
    if (MoveOver(previous, backup))
        return true;
    // The backup can't be replaced, so the old file goes back. Should even that fail, the new one stands.
    return !MoveOver(previous, target);
}

} // namespace

bool FileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::uint64_t> FileSizeOf(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return ULARGE_INTEGER{{data.nFileSizeLow, data.nFileSizeHigh}}.QuadPart;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    const HANDLE search = FindFirstFileA(JoinPath(folder, pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    const ScopeExit close{[&] { FindClose(search); }};
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    return names;
}

bool MakeFolders(const std::string& path)
{
    if (FolderExists(path))
        return true;
    const std::string parent = FolderOf(path);
    if (!parent.empty() && parent.size() < path.size() && !MakeFolders(parent))
        return false;
    return CreateDirectoryA(path.c_str(), nullptr) || FolderExists(path);
}

std::string UnusedPathBeside(const std::string& path, const std::string& extension)
{
    std::string candidate = WithExtension(path, extension);
    for (int number = 1; GetFileAttributesA(candidate.c_str()) != INVALID_FILE_ATTRIBUTES; ++number)
        candidate = WithExtension(path, Format(".%d%s", number, extension.c_str()));
    return candidate;
}

std::optional<Bytes> ReadWholeFile(const std::string& path, std::uint64_t limit)
{
    const UniqueHandle file = OwnFileHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                        nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || static_cast<std::uint64_t>(size.QuadPart) > limit ||
        size.HighPart != 0)
        return std::nullopt;
    Bytes bytes(size.LowPart);
    DWORD read = 0;
    if (!bytes.empty() && (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart))
        return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& path, ByteView bytes)
{
    return Write(path, bytes, Flush::No);
}

bool WriteFileSafely(const std::string& path, ByteView bytes)
{
    const std::string finished = UnusedPathBeside(path, ".NEW");
    if (Write(finished, bytes, Flush::Yes) && ReplaceFileSafely(finished, path))
        return true;
    DeleteFileA(finished.c_str());
    return false;
}

bool ReplaceFileSafely(const std::string& finished, const std::string& target, const std::string& backup)
{
    if (backup.empty() || !FileExists(target))
        return MoveOver(finished, target);
    return ReplaceKeepingBackup(finished, target, backup);
}

FolderListing::FolderListing(const std::string& folder) : m_bOwned{!g_listing}
{
    if (!m_bOwned)
        return;
    std::unordered_set<std::string> names;
    for (const std::string& name : ListFiles(folder, "*"))
        names.insert(NameKey(name));
    // As the paths of its files give it.
    g_listing = Listing{FolderOf(JoinPath(folder, "_")), HostPathOf(folder), std::move(names)};
}

FolderListing::~FolderListing()
{
    if (m_bOwned)
        g_listing.reset();
}

bool ListingLacks(const std::string& path)
{
    return g_listing && g_listing->Holds(path) && !g_listing->names.contains(NameKey(FileNameOf(path)));
}

void AddToListing(const std::string& path)
{
    if (g_listing && g_listing->Holds(path))
        g_listing->names.insert(NameKey(FileNameOf(path)));
}
