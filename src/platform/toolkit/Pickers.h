// File, image and folder pickers. Each remembers its last folder in a section of the settings file.
#pragma once

#include "platform/toolkit/ToolkitIds.h"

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

struct FileNameRequest {
    HWND owner = nullptr;
    std::string title;
    std::string filter;
    std::string folder;
    std::string name;      // offered at first
    std::string extension; // for a name typed without one; no dot
    bool toWrite = false;
    std::string (*complete)(const std::string& path) = nullptr; // makes the final path of the chosen one
};

// The full path of one file, which need not exist; nothing on Cancel. Before a file is written over, the operator
// is asked about its final path.
std::optional<std::string> PickFileName(const FileNameRequest& request);

// The folder that a picker last showed for this section; empty when there is none or it has gone.
std::string LastPickerFolder(const std::string& section);
void RememberPickerFolder(const std::string& section, const std::string& folder);

constexpr int PICK_IMAGE_CANCELLED = -100;

// Lets the operator choose a picture and loads it into the target; the source receives its path. The title may be
// null. Returns 0 on success, PICK_IMAGE_CANCELLED, or the image library's error.
int PickImage(HWND owner, PictureSourceRecord& source, PictureTargetRecord& target, const char* title);

// The chosen folder, which is created when the operator asks for it; nothing on Cancel. The hook, which may be null, is
// the procedure of a hidden child of the picker's dialog. It gets WM_INITDIALOG, and WM_COMMAND with IDOK just before
// the picker closes with a folder. The dialog answers CDM_SETCONTROLTEXT.
std::optional<std::string> PickFolder(HWND owner, const std::string& title, DLGPROC hook, const std::string& section);
