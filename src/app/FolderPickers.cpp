/*
 * Lets the user pick a folder and accepts it only when its path starts with a drive letter. The
 * image variant adds a list of picture formats to the dialog through a hook procedure. The hook
 * stores the chosen entry in a file-level index when OK is pressed, and once the dialog has closed
 * the caller turns that index into a file extension.
 */
#include "app/FolderPickers.h"

#include "platform/framework/WindowTools.h"
#include "platform/framework/Wnd.h"
#include "platform/toolkit/Pickers.h"

#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

namespace {

constexpr int IDC_IMAGE_TYPE = 1138;
constexpr std::array IMAGE_TYPES{"PXS", "TGA", "BMP", "PCT"};

// Index into IMAGE_TYPES. It outlives the dialog, so the next one opens with the same entry
// selected.
size_t g_nPickerImageType = 0;

void AddImageTypeList(HWND picker)
{
    // The height given to a drop-down list includes its opened part, so the placeholder's own
    // height would leave no room for the entries.
    constexpr int droppedHeight = 120;
    SendMessage(picker, CDM_SETCONTROLTEXT, FOLDER_PICKER_TYPE_LABEL, reinterpret_cast<LPARAM>("Export Type:"));
    const RECT place = RectInParent(GetDlgItem(picker, FOLDER_PICKER_TYPE_LIST));
    const HWND list = CreateWindow("ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, place.left,
                                   place.top, Width(place) + 1, droppedHeight, picker,
                                   reinterpret_cast<HMENU>(INT_PTR{IDC_IMAGE_TYPE}), ResourceModule(), nullptr);
    SetWindowFont(list, GetWindowFont(picker), FALSE);
    for (const char* type : IMAGE_TYPES)
        ComboBox_AddString(list, type);
    ComboBox_SetCurSel(list, g_nPickerImageType);
}

INT_PTR CALLBACK ImageFolderHookProc(HWND hook, UINT message, WPARAM wParam, LPARAM)
{
    const HWND picker = GetParent(hook);
    if (message == WM_INITDIALOG)
        AddImageTypeList(picker);
    else if (message == WM_COMMAND && LOWORD(wParam) == IDOK)
        g_nPickerImageType = static_cast<size_t>(std::max(0, ComboBox_GetCurSel(GetDlgItem(picker, IDC_IMAGE_TYPE))));
    return message == WM_INITDIALOG;
}

std::optional<std::string> PickDriveFolder(HWND owner, const char* title, DLGPROC hook, const char* section)
{
    auto folder = PickFolder(owner, title, hook, section);
    // "C:\" is just long enough, "C:" is too short, and a network path fails because it begins
    // with a backslash.
    const bool onDrive = folder && folder->size() >= std::string_view{"C:\\"}.size() && IsCharAlpha(folder->front());
    return onDrive ? folder : std::nullopt;
}

} // namespace

std::optional<std::string> BrowseOnlineOutputFolder(HWND owner)
{
    return PickDriveFolder(owner, "Select Online Output Directory", nullptr, "Online Images Preferences");
}

std::optional<ImageFolder> BrowseImageFolder(HWND owner)
{
    const auto folder =
        PickDriveFolder(owner, "Select an Image Directory", ImageFolderHookProc, "Export All Images Preferences");
    if (!folder)
        return std::nullopt;
    // Index 1, for example, gives ".TGA".
    return ImageFolder{*folder, std::string{"."} + IMAGE_TYPES[std::min(g_nPickerImageType, IMAGE_TYPES.size() - 1)]};
}
