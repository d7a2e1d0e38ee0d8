// File, image and folder pickers. Each remembers its last folder in a section of the settings file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <windows.h>

struct PictureSourceRecord;
struct PictureTargetRecord;

// The filter for the picture formats that the image library reads.
constexpr char IMAGE_FILE_FILTER[] =
    "All pictures|*.pxs;*.tga;*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff;*.gif;*.pct;*.qy|All files (*.*)|*.*";

struct FilePickerRequest {
    HWND owner = nullptr;
    std::string title;
    std::string filter = IMAGE_FILE_FILTER; // names and patterns in turn, separated by '|'
    std::string section;
    bool multiple = false;
};

// The full paths of the chosen, existing files; none on Cancel.
std::vector<std::string> PickFiles(const FilePickerRequest& request);

constexpr int PICK_IMAGE_CANCELLED = -1;

// Lets the operator choose a picture and loads it into the target; the source receives its path. The title may be
// null. Returns 0 on success, PICK_IMAGE_CANCELLED, or the image library's error.
int PickImage(HWND owner, PictureSourceRecord& source, PictureTargetRecord& target, const char* title);

// Controls of the folder picker that a hook may use: an empty label, and a hidden list that marks a free place.
constexpr int FOLDER_PICKER_TYPE_LABEL = 1089;
constexpr int FOLDER_PICKER_TYPE_LIST = 1136;

// The chosen, existing folder; nothing on Cancel. The hook, which may be null, is the procedure of a hidden child of
// the picker's dialog. It gets WM_INITDIALOG, and WM_COMMAND with IDOK just before the picker closes with a folder.
// The dialog answers CDM_SETCONTROLTEXT.
std::optional<std::string> PickFolder(HWND owner, const std::string& title, DLGPROC hook, const std::string& section);
