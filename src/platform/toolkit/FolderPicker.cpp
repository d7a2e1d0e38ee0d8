/*
 * Shows a modal dialog in which the operator moves through folders by list, drive box or typed
 * path, and returns the folder confirmed with OK. Open takes over a folder and refreshes the list,
 * the drive box and the path box, while a single click on a row changes only the path box. OK
 * reads that path box, so a folder that was merely clicked can be confirmed too. PickFolder looks
 * up the remembered folder before the dialog runs and saves the new one afterwards.
 */
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/framework/Dialog.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Pickers.h"

#include <commdlg.h>

#include <algorithm>

namespace {

constexpr char PARENT_FOLDER[] = "..";

std::vector<std::string> SubFolders(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATA entry{};
    HANDLE search = FindFirstFile(JoinPath(folder, "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const DWORD attributes = entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN);
        // The directory bit must be set and the hidden bit clear. The test for a dot also drops
        // the "." and ".." entries of the search; Open adds the parent itself.
        if (attributes == FILE_ATTRIBUTE_DIRECTORY && entry.cFileName[0] != '.')
            names.emplace_back(entry.cFileName);
    } while (FindNextFile(search, &entry));
    FindClose(search);
    std::ranges::sort(names, {}, [](const std::string& name) { return ToLower(name); });
    return names;
}

class FolderPicker : public CDialog {
public:
    FolderPicker(HWND owner, std::string title, DLGPROC hook, std::string folder)
        : CDialog{IDD_FOLDER_PICKER, owner}, m_title{std::move(title)}, m_hook{hook}, m_folder{std::move(folder)}
    {
    }

    const std::string& Folder() const { return m_folder; }

private:
    const MessageMap& GetMessageMap() const override
    {
        static const MessageMap map{CDialog::GetMessageMap(),
                                    {
                                        on::Control(LBN_SELCHANGE, IDC_FOLDER_LIST, &FolderPicker::OnFolderSelected),
                                        on::Control(LBN_DBLCLK, IDC_FOLDER_LIST, &FolderPicker::OnFolderOpened),
                                        on::Control(CBN_SELCHANGE, IDC_FOLDER_DRIVE, &FolderPicker::OnDriveChosen),
                                        on::Message(CDM_SETCONTROLTEXT, &FolderPicker::OnSetControlText),
                                    }};
        return map;
    }

    bool OnInitDialog() override
    {
        SetWindowText(m_hWnd, m_title.c_str());
        const DWORD drives = GetLogicalDrives();
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            if (drives >> (letter - 'A') & 1)
                SendItem(IDC_FOLDER_DRIVE, CB_ADDSTRING, Format("%c:\\", letter));
        }
        // The drive box must be filled by now, because Open selects the current drive in it. The
        // hook's window is created afterwards, so its WM_INITDIALOG finds the picker already
        // filled.
        Open(m_folder);
        if (m_hook)
            m_hookWindow = CreateDialog(ResourceModule(), MAKEINTRESOURCE(IDD_FOLDER_PICKER_HOOK), m_hWnd, m_hook);
        return true;
    }

    void OnOK() override
    {
        const std::string typed{Trim(ItemText(IDC_FOLDER_PATH))};
        // A relative entry counts from the open folder: new typed in C:\pics means C:\pics\new.
        const std::string folder = FullPath(IsAbsolutePath(typed) ? typed : JoinPath(m_folder, typed));
        // When the operator declines or the folder cannot be made, the dialog stays open with
        // m_folder unchanged.
        if (!FolderExists(folder) && !OfferToCreate(folder))
            return;
        m_folder = folder;
        // SendMessage returns only after the hook has handled IDOK, so the hook can still read the
        // picker's controls before the dialog closes.
        if (m_hookWindow)
            SendMessage(m_hookWindow, WM_COMMAND, IDOK, 0);
        CDialog::OnOK();
    }

    bool OfferToCreate(const std::string& folder) const
    {
        const std::string question = folder + "\nThis folder does not exist. Create it?";
        if (ToolkitMessageBox(m_hWnd, question, m_title, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        if (MakeFolders(folder))
            return true;
        ToolkitMessageBox(m_hWnd, "The folder cannot be created.", m_title, MB_ICONEXCLAMATION);
        return false;
    }

    void SendItem(int id, UINT message, const std::string& text) const
    {
        // For CB_SELECTSTRING the -1 means a search from the first item; the messages that add a
        // string ignore it.
        SendMessage(Item(id), message, -1, reinterpret_cast<LPARAM>(text.c_str()));
    }

    void Open(const std::string& folder)
    {
        // The argument may be m_folder itself, as in OnInitDialog, so it must not be read after
        // this assignment.
        m_folder = FullPath(folder);
        m_names = SubFolders(m_folder);
        // At the root of a drive the parent is the same folder, so no parent row is offered.
        // Elsewhere it goes in after the sort, to stand first.
        if (!IsSamePath(m_folder, JoinPath(m_folder, PARENT_FOLDER)))
            m_names.insert(m_names.begin(), PARENT_FOLDER);
        SendMessage(Item(IDC_FOLDER_LIST), LB_RESETCONTENT, 0, 0);
        for (const std::string& name : m_names)
            SendItem(IDC_FOLDER_LIST, LB_ADDSTRING, name);
        // The first two characters, such as C:, are enough, since the message looks for an item
        // that begins with them.
        SendItem(IDC_FOLDER_DRIVE, CB_SELECTSTRING, m_folder.substr(0, 2));
        SetDlgItemText(m_hWnd, IDC_FOLDER_PATH, m_folder.c_str());
    }

    std::string SelectedFolder() const
    {
        // LB_ERR is -1 and becomes a huge size_t, so without a selection the range test fails and
        // the open folder is returned.
        const auto index = static_cast<size_t>(SendMessage(Item(IDC_FOLDER_LIST), LB_GETCURSEL, 0, 0));
        return index < m_names.size() ? FullPath(JoinPath(m_folder, m_names[index])) : m_folder;
    }

    void OnFolderSelected() { SetDlgItemText(m_hWnd, IDC_FOLDER_PATH, SelectedFolder().c_str()); }
    void OnFolderOpened() { Open(SelectedFolder()); }
    void OnDriveChosen() { Open(ItemText(IDC_FOLDER_DRIVE)); }

    LRESULT OnSetControlText(WPARAM id, LPARAM text)
    {
        const auto* const caption = reinterpret_cast<const char*>(text);
        return !IsBadStringPtr(caption, UINT_MAX) && SetDlgItemText(m_hWnd, static_cast<int>(id), caption);
    }

    std::string m_title;
    DLGPROC m_hook;
    HWND m_hookWindow = nullptr;
    std::string m_folder;
    // Must keep the order of the rows in the list box, because SelectedFolder uses the row number
    // as an index into it.
    std::vector<std::string> m_names;
};

} // namespace

std::optional<std::string> PickFolder(HWND owner, const std::string& title, DLGPROC hook, const std::string& section)
{
    const std::string last = LastPickerFolder(section);
    FolderPicker picker{owner, title, hook, last.empty() ? ProgramFolder() : last};
    if (picker.DoModal() != IDOK)
        return std::nullopt;
    // Reached only after OK, so Cancel leaves the remembered folder as it was.
    RememberPickerFolder(section, picker.Folder());
    return picker.Folder();
}
