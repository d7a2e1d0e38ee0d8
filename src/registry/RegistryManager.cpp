/*
 * Runs the manager dialog. RegistryDlg creates a ManagerDialog for each window, keeps it in
 * g_managers until the window is destroyed and passes the messages on to it. Starting up either
 * fills the list and picks the default button or ends the dialog with an error; after that, each
 * command goes to a registry operation, and the buttons are then enabled to suit the new
 * selection. The dialog works on the caller's block by reference, so the block must live as long
 * as the window does.
 */
#include "registry/RegistryManager.h"

#include "registry/RegistryIds.h"
#include "registry/RegistryList.h"
#include "registry/RegistryOperations.h"
#include "registry/RegistryPrompts.h"

#include <windowsx.h>

#include <cstdlib>
#include <map>

namespace {

constexpr int LIST_TAB_STOP = 24;

class ManagerDialog {
public:
    ManagerDialog(HWND dialog, RegistryDialogBlock& block) : m_session{dialog, GetDlgItem(dialog, IDC_REG_LIST), block}
    {
    }

    void OnInitDialog();
    void OnCommand(int id, int code);
    void OnDestroy() const;

private:
    HWND Item(int id) const { return GetDlgItem(m_session.dialog, id); }
    void LayOutButtons() const;
    void WarnOfFailedBackup() const;
    void SelectOwnersChoice() const;
    void EnableButtons() const;
    void Load() const;
    void Close(int result);
    void End(int result) const;

    RegistrySession m_session;
    // Keeps the file open from command to command, and tells OnInitDialog whether it could be
    // opened at all.
    RegistryUse m_use;
};

// Every open manager. A modeless one has no stack frame to live in.
std::map<HWND, std::shared_ptr<ManagerDialog>> g_managers;

void UseOwnersResources(const RegistryDialogBlock& block)
{
    g_hRegistryInstance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(block.owner, GWLP_HINSTANCE));
    // An empty noun leaves the one set before in place, so the prompts still have a word to use.
    if (std::string noun = RegistryCategoryNoun(block.category); !noun.empty())
        g_szCategoryNoun = std::move(noun);
}

void ManagerDialog::OnInitDialog()
{
    RegistryDialogBlock& block = m_session.block;
    block.flags |= RDF_STARTED;
    UseOwnersResources(block);
    LayOutButtons();
    ListBox_SetTabStops(m_session.list, 1, &LIST_TAB_STOP);
    SetWindowTextA(Item(IDC_REG_HEADING), RegistryCategoryName(block.category).c_str());
    WarnOfFailedBackup();
    // End destroys a modeless dialog at once and frees its block with it, so nothing may touch the
    // session after this.
    if (!m_use || (m_session.Has(RDF_RETURN_ITEM) && !block.request)) {
        End(m_use ? REGISTRY_ERROR_NO_REQUEST : REGISTRY_ERROR_NO_FILE);
        return;
    }
    RegistryFillList(m_session.list, block.category);
    SelectOwnersChoice();
    EnableButtons();

    const bool loadIsDefault = m_session.Has(RDF_RETURN_ITEM | RDF_DEFAULT_LOAD) && !m_session.Has(RDF_HIDE_LOAD);
    const int defaultButton = loadIsDefault ? IDC_REG_LOAD : IDOK;
    SendMessageA(m_session.dialog, DM_SETDEFID, defaultButton, 0);
    // A disabled button cannot take the focus. Load is disabled while no line is selected, and the
    // list takes its place.
    SetFocus(IsWindowEnabled(Item(defaultButton)) ? Item(defaultButton) : m_session.list);
}

void ManagerDialog::LayOutButtons() const
{
    const bool hasCancel = m_session.Has(RDF_KEEP_CANCEL | RDF_RETURN_ITEM);
    // Must be listed from top to bottom, as each button's shift builds on those above it.
    const std::pair<int, bool> buttons[] = {
        {IDC_REG_ADD, m_session.Has(RDF_HIDE_ADD)},
        {IDC_REG_UPDATE, m_session.Has(RDF_HIDE_UPDATE)},
        {IDC_REG_RENAME, m_session.Has(RDF_HIDE_RENAME)},
        {IDC_REG_DELETE, m_session.Has(RDF_HIDE_DELETE)},
        {IDC_REG_LOAD, m_session.Has(RDF_HIDE_LOAD)},
        {IDOK, m_session.Has(RDF_RETURN_ITEM)},
        {IDCANCEL, !hasCancel},
    };
    int freed = 0;
    std::optional<int> topOfHidden;
    for (const auto& [id, hidden] : buttons) {
        RECT place{};
        GetWindowRect(Item(id), &place);
        // GetWindowRect gives screen coordinates, but a child window is placed in those of its
        // parent.
        MapWindowRect(nullptr, m_session.dialog, &place);
        // A button after a hidden one moves up by the distance between the two, and all later ones
        // follow. With tops at 10, 40 and 70 and the first hidden, the second moves to 10 and the
        // third to 40.
        freed += place.top - topOfHidden.value_or(place.top);
        topOfHidden = hidden ? std::optional<int>{place.top} : std::nullopt;
        SetWindowPos(Item(id), nullptr, place.left, place.top - freed, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | (hidden ? SWP_HIDEWINDOW : 0));
    }
    if (!hasCancel)
        SetWindowTextA(Item(IDOK), "Close");
}

void ManagerDialog::WarnOfFailedBackup() const
{
    if (!m_session.Has(RDF_EDITABLE) || !m_session.Has(RDF_BACKUP_FAILED))
        return;
    char caption[32] = {};
    GetWindowTextA(m_session.dialog, caption, sizeof caption);
    MessageBoxA(m_session.dialog, RegistryString(IDS_REG_BACKUP_FAILED).c_str(), caption, MB_ICONWARNING);
}

void ManagerDialog::SelectOwnersChoice() const
{
    RegistryRequest request = m_session.NewRequest();
    // Set ahead so that an owner that does not answer selects nothing. A 0 would not do, since an
    // item may lie at position 0.
    request.position = REGISTRY_NO_POSITION;
    m_session.Notify(RNC_INIT, request);
    if (request.position != REGISTRY_NO_POSITION)
        RegistryListSelect(m_session.list, request.position);
}

void ManagerDialog::EnableButtons() const
{
    const auto entry = RegistryListGetSel(m_session.list);
    // Item 0 can be changed only with the flag for that operation, but loading it needs none.
    const auto allows = [&](DWORD zeroFlag) { return entry && (entry->position != 0 || m_session.Has(zeroFlag)); };
    EnableWindow(Item(IDC_REG_LOAD), entry.has_value());
    EnableWindow(Item(IDC_REG_UPDATE), allows(RDF_ZERO_UPDATE));
    EnableWindow(Item(IDC_REG_RENAME), allows(RDF_ZERO_RENAME));
    EnableWindow(Item(IDC_REG_DELETE), allows(RDF_ZERO_DELETE));
}

void ManagerDialog::OnCommand(int id, int code)
{
    // The module and the noun are globals that all open managers share, so they are set again
    // before each command in case another manager has changed them.
    UseOwnersResources(m_session.block);
    switch (id) {
    case IDC_REG_ADD:
        RegistryOnAdd(m_session);
        break;
    case IDC_REG_UPDATE:
        RegistryOnUpdate(m_session);
        break;
    case IDC_REG_RENAME:
        RegistryOnRename(m_session);
        break;
    case IDC_REG_DELETE:
        RegistryOnDelete(m_session);
        break;
    case IDC_REG_LOAD:
        Load();
        break;
    case IDC_REG_LIST:
        if (code == LBN_DBLCLK && m_session.Has(RDF_DBLCLK_LOAD))
            Load();
        break;
    case IDOK:
    case IDCANCEL:
        Close(id == IDOK);
        break;
    default:
        break;
    }
    // A modeless dialog that has ended has taken its block with it.
    if (IsWindow(m_session.dialog))
        EnableButtons();
}

void ManagerDialog::Load() const
{
    // Without RDF_RETURN_ITEM the dialog stays open, and more items can be loaded.
    if (RegistryOnLoad(m_session) && m_session.Has(RDF_RETURN_ITEM))
        End(TRUE);
}

void ManagerDialog::Close(int result)
{
    if (result && m_session.Has(RDF_LOAD_ON_OK)) {
        // Without RDF_RETURN_ITEM the item goes to the owner as a message instead of into the
        // caller's request. With RDF_LOAD_ON_OK cleared too, a second OK does not load again when
        // the owner has kept the dialog open.
        m_session.block.flags &= ~(RDF_LOAD_ON_OK | RDF_RETURN_ITEM);
        RegistryOnLoad(m_session);
    }
    // The owner may want the file to itself when it hears of the close.
    m_use.Release();
    RegistryRequest request = m_session.NewRequest();
    // If the owner keeps the dialog open, the use stays released, and each later operation opens
    // the file for itself.
    if (m_session.Notify(RNC_CLOSING, request) == 0)
        End(result);
}

void ManagerDialog::End(int result) const
{
    if (m_session.Has(RDF_MODELESS))
        DestroyWindow(m_session.dialog);
    else
        EndDialog(m_session.dialog, result);
}

void ManagerDialog::OnDestroy() const
{
    // The session holds by reference the block that the caller took from malloc.
    if (RegistryDialogBlock* block = &m_session.block; m_session.Has(RDF_MODELESS))
        std::free(block);
}

} // namespace

int RegistryShowDialog(HWND owner, WORD category, WORD flags, RegistryRequest* request)
{
    // Checked again in OnInitDialog, for programs that use RegistryDlg without this function.
    if ((flags & RDF_RETURN_ITEM) && !request)
        return REGISTRY_ERROR_NO_REQUEST;
    // One visible editing button is enough: only when all four are hidden is the dialog not
    // editable.
    const bool editable = (flags & RDF_HIDE_EDITING) != RDF_HIDE_EDITING;
    // The block can live on the stack because the call below returns only after the dialog has
    // ended. The flags come in as a WORD, too narrow for RDF_MODELESS, so OnDestroy does not free
    // it.
    RegistryDialogBlock block{request, flags | (editable ? RDF_EDITABLE : 0), owner, category};
    UseOwnersResources(block);
    return static_cast<int>(
        DialogBoxParamA(g_hRegistryInstance, "REG_MAIN", owner, RegistryDlg, reinterpret_cast<LPARAM>(&block)));
}

INT_PTR CALLBACK RegistryDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        g_managers[dialog] = std::make_shared<ManagerDialog>(dialog, *reinterpret_cast<RegistryDialogBlock*>(lParam));
    // Messages that arrive before WM_INITDIALOG find no manager and are left to the default
    // handling.
    const auto found = g_managers.find(dialog);
    if (found == g_managers.end())
        return FALSE;
    // The handler may destroy the window, and must outlive that.
    const std::shared_ptr<ManagerDialog> manager = found->second;
    switch (message) {
    case WM_INITDIALOG:
        manager->OnInitDialog();
        // FALSE tells the system to leave the focus where OnInitDialog has put it.
        return FALSE;
    case WM_COMMAND:
        manager->OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_DESTROY:
        // Only the map's share goes here. The manager itself lasts until the last handler still
        // running on it has returned.
        g_managers.erase(found);
        manager->OnDestroy();
        return FALSE;
    default:
        return FALSE;
    }
}
