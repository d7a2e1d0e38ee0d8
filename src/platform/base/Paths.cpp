#include "platform/base/Paths.h"

#include "platform/base/Text.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr DWORD LONGEST_PATH = 32767;

// Where the file name begins. The second byte of a double-byte character may look like a backslash.
size_t NameStart(std::string_view path)
{
    size_t start = 0;
    for (size_t index = 0; index < path.size(); ++index) {
        if (IsDBCSLeadByte(static_cast<BYTE>(path[index])))
            ++index;
        else if (path[index] == '\\' || path[index] == '/' || path[index] == ':')
            start = index + 1;
    }
    return start;
}

size_t ExtensionStart(std::string_view path)
{
    const size_t dot = path.rfind('.');
    return dot != std::string_view::npos && dot >= NameStart(path) ? dot : path.size();
}

bool IsDeviceName(std::string_view name)
{
    const std::string base = ToUpper(Trim(name.substr(0, name.find('.'))));
    if (base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")))
        return base[3] >= '1' && base[3] <= '9';
    return base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" || base == "CONOUT$";
}

// "\\.\" reaches devices by their own names; "\\?\" does too, unless a drive or a share follows it.
bool IsDeviceNamespace(std::string_view path)
{
    const std::string upper = ToUpper(path.substr(0, 8));
    if (upper.starts_with("\\\\.\\") || upper.starts_with("//./"))
        return true;
    if (!upper.starts_with("\\\\?\\"))
        return false;
    const std::string_view rest = std::string_view{upper}.substr(4);
    return !(rest.size() >= 2 && rest[1] == ':') && !rest.starts_with("UNC\\");
}

} // namespace

std::string ProgramFile()
{
    std::string path(LONGEST_PATH, '\0');
    return path.substr(0, GetModuleFileNameA(nullptr, path.data(), LONGEST_PATH));
}

std::string ProgramFolder()
{
    static const std::string folder = FolderOf(ProgramFile());
    return folder;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string path{folder};
    if (!path.empty() && (NameStart(path) < path.size() || path.back() == ':'))
        path += '\\';
    return path.append(name);
}

std::string FolderOf(std::string_view path)
{
    std::string folder{path.substr(0, NameStart(path))};
    const bool isRoot = folder.size() <= 1 || (folder.size() <= 3 && folder[1] == ':');
    if (!isRoot)
        folder.pop_back();
    return folder;
}

std::string FileNameOf(std::string_view path)
{
    return std::string{path.substr(NameStart(path))};
}

std::string StemOf(std::string_view path)
{
    return FileNameOf(path.substr(0, ExtensionStart(path)));
}

std::string ExtensionOf(std::string_view path)
{
    return std::string{path.substr(ExtensionStart(path))};
}

std::string WithExtension(std::string_view path, std::string_view extension)
{
    return std::string{path.substr(0, ExtensionStart(path))}.append(extension);
}

bool HasExtension(std::string_view path, std::string_view extension)
{
    return EqualsNoCase(ExtensionOf(path), extension);
}

bool IsAbsolutePath(std::string_view path)
{
    return path.starts_with('\\') || path.starts_with('/') || (path.size() > 1 && path[1] == ':');
}

std::string FullPath(std::string_view path)
{
    std::string given{path};
    std::string full(GetFullPathNameA(given.c_str(), 0, nullptr, nullptr), '\0');
    const DWORD length = GetFullPathNameA(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    return length > 0 && length < full.size() ? full.substr(0, length) : given;
}

bool IsSamePath(std::string_view a, std::string_view b)
{
    return EqualsNoCase(FullPath(a), FullPath(b));
}

bool IsPlainFileName(std::string_view name)
{
    const std::wstring wide = Widen(name);
    const bool hasControl = std::ranges::any_of(wide, [](wchar_t character) { return character < L' '; });
    return name.find_first_not_of(". ") != std::string_view::npos && !hasControl &&
           wide.find_first_of(L"\\/:*?\"<>|") == std::wstring::npos && name.find("..") == std::string_view::npos &&
           !IsDeviceName(name);
}

bool NamesDevice(std::string_view path)
{
    if (IsDeviceNamespace(path))
        return true;
    size_t start = 0;
    for (size_t index = 0; index <= path.size(); ++index) {
        if (index < path.size() && IsDBCSLeadByte(static_cast<BYTE>(path[index]))) {
            ++index;
        }
        else if (index == path.size() || path[index] == '\\' || path[index] == '/' || path[index] == ':') {
            if (IsDeviceName(path.substr(start, index - start)))
                return true;
            start = index + 1;
        }
    }
    return false;
}

std::filesystem::path ToFilesystemPath(std::string_view path)
{
    return Widen(path);
}
