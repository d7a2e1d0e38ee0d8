#include "platform/base/Files.h"

#include "platform/base/Handles.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"

#include <windows.h>

namespace {

enum class Flush {
    No,
    Yes
};

bool Write(const std::string& path, ByteView bytes, Flush flush)
{
    UniqueHandle file = OwnFileHandle(
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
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
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

// A second name for the file's present content; a copy where the file system has no links.
bool LinkOrCopy(const std::string& existing, const std::string& name)
{
    return CreateHardLinkA(name.c_str(), existing.c_str(), nullptr) || CopyFileA(existing.c_str(), name.c_str(), TRUE);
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
