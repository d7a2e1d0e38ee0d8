#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/PictureLoader.h"
#include "platform/toolkit/Pickers.h"
#include "platform/toolkit/Profile.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr char LAST_FOLDER_KEY[] = "LastDirectory";
constexpr char IMAGE_SECTION[] = "Image Preferences";
constexpr size_t NAMES_BUFFER_SIZE = 256 * 1024;

// The dialog gives one full path, or a folder followed by several names.
std::vector<std::string> ChosenPaths(const char* names)
{
    const std::string first = names;
    std::vector<std::string> paths;
    for (const char* name = names + first.size() + 1; *name; name += std::strlen(name) + 1)
        paths.push_back(JoinPath(first, name));
    return paths.empty() ? std::vector{first} : paths;
}

} // namespace

std::string LastPickerFolder(const std::string& section)
{
    const std::string folder = Profile{SETTINGS_FILE_NAME, section}.Read(LAST_FOLDER_KEY).value_or("");
    return FolderExists(folder) ? folder : std::string{};
}

void RememberPickerFolder(const std::string& section, const std::string& folder)
{
    if (!section.empty())
        Profile{SETTINGS_FILE_NAME, section}.Write(LAST_FOLDER_KEY, folder);
}

std::vector<std::string> PickFiles(const FilePickerRequest& request)
{
    std::string filter = request.filter + '|';
    std::ranges::replace(filter, '|', '\0');
    std::string folder = LastPickerFolder(request.section);
    if (folder.empty())
        folder = ProgramFolder();
    std::vector<char> names(NAMES_BUFFER_SIZE);

    OPENFILENAME dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = static_cast<DWORD>(names.size() - 1);
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    if (request.multiple)
        dialog.Flags |= OFN_ALLOWMULTISELECT;
    if (!GetOpenFileName(&dialog))
        return {};

    std::vector<std::string> paths =
        request.multiple ? ChosenPaths(names.data()) : std::vector<std::string>{names.data()};
    RememberPickerFolder(request.section, FolderOf(paths.front()));
    return paths;
}

int PickImage(HWND owner, PictureSourceRecord& source, PictureTargetRecord& target, const char* title)
{
    const std::vector<std::string> paths =
        PickFiles({.owner = owner, .title = title && *title ? title : "Load Image", .section = IMAGE_SECTION});
    if (paths.empty())
        return PICK_IMAGE_CANCELLED;
    const CWaitCursor waiting;
    source = {.flags = source.flags, .name = paths.front()};
    return LoadPicture(source, target);
}
