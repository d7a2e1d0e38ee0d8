/*
 * Runs the system's file dialogs and turns what they leave in their buffers into full paths.
 * PickFiles starts in the folder remembered for its section and records the folder of its first
 * result, while PickFileName takes its folder from the request and remembers none. PickImage gets
 * one path through PickFiles and loads it.
 */
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/PictureLoader.h"
#include "platform/toolkit/MessageBox.h"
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
    // For several files the buffer holds the folder and then the names, each ended by a null, with
    // one more null at the end: C:\pics, a.tga, b.tga gives C:\pics\a.tga and C:\pics\b.tga. After
    // a single full path the next text is empty, so the loop finds no names and the path itself is
    // returned.
    const std::string first = names;
    std::vector<std::string> paths;
    for (const char* name = names + first.size() + 1; *name; name += std::strlen(name) + 1)
        paths.push_back(JoinPath(first, name));
    return paths.empty() ? std::vector{first} : paths;
}

std::string DialogFilter(const std::string& filter)
{
    // The dialog expects a null after each text and one more after the last. The added bar becomes
    // the first of these at the end, and the string's own terminator is the second.
    std::string texts = filter + '|';
    std::ranges::replace(texts, '|', '\0');
    return texts;
}

const char* TextOrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

bool MayReplace(const FileNameRequest& request, const std::string& path)
{
    return ToolkitMessageBox(request.owner, path + " already exists.\nDo you want to replace it?",
                             request.title.empty() ? "Save As" : request.title, MB_YESNO | MB_ICONWARNING) == IDYES;
}

} // namespace

std::string LastPickerFolder(const std::string& section)
{
    const std::string folder = Profile{SETTINGS_FILE_NAME, section}.Read(LAST_FOLDER_KEY).value_or("");
    return FolderExists(folder) ? folder : std::string{};
}

void RememberPickerFolder(const std::string& section, const std::string& folder)
{
    // Without a section there is nowhere to remember the folder, so the call does nothing.
    if (!section.empty())
        Profile{SETTINGS_FILE_NAME, section}.Write(LAST_FOLDER_KEY, folder);
}

std::vector<std::string> PickFiles(const FilePickerRequest& request)
{
    const std::string filter = DialogFilter(request.filter);
    std::string folder = LastPickerFolder(request.section);
    if (folder.empty())
        folder = ProgramFolder();
    // The dialog reads this buffer as the name to offer at first, so it must start out zeroed.
    std::vector<char> names(NAMES_BUFFER_SIZE);

    OPENFILENAME dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = static_cast<DWORD>(names.size() - 1);
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = TextOrNull(request.title);
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    // ChosenPaths depends on OFN_EXPLORER here: without it the dialog would separate several names
    // by spaces instead of nulls.
    if (request.multiple)
        dialog.Flags |= OFN_ALLOWMULTISELECT;
    if (!GetOpenFileName(&dialog))
        return {};

    std::vector<std::string> paths =
        request.multiple ? ChosenPaths(names.data()) : std::vector<std::string>{names.data()};
    // Both branches above give at least one path, so front() has something to return.
    RememberPickerFolder(request.section, FolderOf(paths.front()));
    return paths;
}

std::optional<std::string> PickFileName(const FileNameRequest& request)
{
    const std::string filter = DialogFilter(request.filter);
    char chosen[MAX_PATH]{};
    // copy() writes no terminator. The last byte stays zero and ends the text, and a longer name
    // is cut at 259 characters.
    request.name.copy(chosen, sizeof chosen - 1);

    OPENFILENAME dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = chosen;
    dialog.nMaxFile = sizeof chosen;
    dialog.lpstrInitialDir = TextOrNull(request.folder);
    dialog.lpstrTitle = TextOrNull(request.title);
    dialog.lpstrDefExt = TextOrNull(request.extension);
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | (request.toWrite ? OFN_OVERWRITEPROMPT : 0);
    if (!(request.toWrite ? GetSaveFileName(&dialog) : GetOpenFileName(&dialog)))
        return std::nullopt;

    const std::string path = request.complete ? request.complete(chosen) : chosen;
    // The dialog asked only about the name that was chosen in it.
    if (request.toWrite && !IsSamePath(path, chosen) && FileExists(path) && !MayReplace(request, path))
        return std::nullopt;
    return path;
}

int PickImage(HWND owner, PictureSourceRecord& source, PictureTargetRecord& target, const char* title)
{
    // The request keeps its default picture filter and single choice, so there is at most one
    // path.
    const std::vector<std::string> paths =
        PickFiles({.owner = owner, .title = title && *title ? title : "Load Image", .section = IMAGE_SECTION});
    if (paths.empty())
        return PICK_IMAGE_CANCELLED;
    const CWaitCursor waiting;
    // Only the flags survive from the caller's record; the other fields return to their defaults.
    source = {.flags = source.flags, .name = paths.front()};
    return LoadPicture(source, target);
}
