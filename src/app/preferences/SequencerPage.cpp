/*
 * Edits the text and background colours of four list items and checks the folder for on-line
 * files. The colours arrive one at a time as text through the page's value messages and leave the
 * same way. In between, buttons change g_current, and g_stored keeps the values to return to.
 * After each handled command the palette buttons and the sample are redrawn from g_current. OK is
 * answered according to whether the folder can be used.
 */
#include "app/FolderPickers.h"
#include "app/preferences/PageControlIds.h"
#include "app/preferences/PreferencePages.h"
#include "job/ValueTables.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/controls/KTButton.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/recorddb/RecordDb.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/PageBindings.h"
#include "platform/toolkit/Profile.h"
#include "shared/Edition.h"

#include <algorithm>
#include <array>

namespace {

// The values are COLORREFs, with red in the lowest byte, so 0x0000FF is red. A colour's place is
// also its button's offset in a row, so order and length must match the dialog's consecutive
// button ids.
constexpr std::array<COLORREF, 16> PALETTE{0x000000, 0xFF0000, 0x008080, 0x800000, 0xFFFFFF, 0x00FFFF,
                                           0xC0C0C0, 0x808080, 0x0000FF, 0xFF00FF, 0x000080, 0x800080,
                                           0x00FF00, 0xFFFF00, 0x008000, 0x808000};

// The four text colours of the list's items, then their four background colours.
constexpr size_t ITEM_COUNT = 4;
using Colours = std::array<COLORREF, 2 * ITEM_COUNT>;

// A row of palette buttons and the colours that it sets.
struct PaletteRow {
    int firstButton;
    // Added to the item's index this gives the slot: the background of item 2 is 4 + 2 = 6.
    size_t firstColour;
    WORD sampleProperty;
};
constexpr std::array<PaletteRow, 2> ROWS{
    {{IDC_SEQPREFS_TEXT_COLOURS, 0, CTL_TEXT_COLOUR}, {IDC_SEQPREFS_BACK_COLOURS, ITEM_COUNT, CTL_BACK_COLOUR}}};

// The sheet is modal, so there is one page at a time. Reset returns to the colours that it was opened with.
Colours g_stored{};
Colours g_current{};

size_t SelectedItem(HWND page)
{
    // With no selection LB_ERR turns into a huge size_t, and the first item is used instead.
    const auto item = static_cast<size_t>(SendDlgItemMessage(page, IDC_SEQPREFS_ITEMS, LB_GETCURSEL, 0, 0));
    return item < ITEM_COUNT ? item : 0;
}

void ShowSelectedItem(HWND page)
{
    for (const PaletteRow& row : ROWS) {
        const COLORREF colour = g_current[row.firstColour + SelectedItem(page)];
        for (int i = 0; i < std::ssize(PALETTE); ++i)
            CheckDlgButton(page, row.firstButton + i, PALETTE[i] == colour);
        SendDlgItemMessage(page, IDC_SEQPREFS_SAMPLE, WM_CTL_SETPROPERTY, row.sampleProperty | CTL_ALL_STATES, colour);
    }
}

void InitPage(HWND page)
{
    for (const PaletteRow& row : ROWS) {
        for (int i = 0; i < std::ssize(PALETTE); ++i)
            SetCtlBackColour(GetDlgItem(page, row.firstButton + i), PALETTE[i]);
    }
    for (const char* name : g_aszTriggerNames)
        SendDlgItemMessage(page, IDC_SEQPREFS_TRIGGER, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    // Leaves room for the terminating zero within MAX_PATH. The limit holds for typing, not for
    // text set by the program.
    SendDlgItemMessage(page, IDC_SEQPREFS_FOLDER, EM_LIMITTEXT, MAX_PATH - 1, 0);
}

// Finds out by trying: makes the folder, writes one empty record to a file with an unused name and
// deletes the file. Folders made on the way stay, even when the write fails.
bool CanHoldRecordFiles(const std::string& folder)
{
    if (!MakeFolders(folder))
        return false;
    const std::string path = UnusedPathBeside(JoinPath(folder, "tmpfile.dat"), ".dat");
    UniqueDb probe{DbOpen(path)};
    const bool written = DbWrite(probe.get(), 0, {});
    // Closes the database before its file is removed.
    probe.reset();
    DbRemoveFile(path);
    return written;
}

// An empty directory is valid: the on-line files then lie beside their job.
bool AcceptOnlineFolder(HWND page)
{
    std::string folder{Trim(WindowTextOf(GetDlgItem(page, IDC_SEQPREFS_FOLDER)))};
    // The current folder changes as the operator browses, so a relative name is settled now.
    if (!folder.empty() && !IsAbsolutePath(folder))
        folder = FullPath(JoinPath(ProgramFolder(), folder));
    if (folder.empty() || CanHoldRecordFiles(folder)) {
        // Writes the trimmed, absolute form back, so the field holds exactly the path that was
        // tested. A refused entry stays as typed.
        SetDlgItemText(page, IDC_SEQPREFS_FOLDER, folder.c_str());
        return true;
    }
    ToolkitMessageBox(page, "Invalid Online Output Path", GetProductTitle(), MB_ICONEXCLAMATION);
    return false;
}

void OnCommand(HWND page, int id)
{
    const size_t item = SelectedItem(page);
    for (const PaletteRow& row : ROWS) {
        const size_t slot = row.firstColour + item;
        // A palette button changes one slot, while Reset restores both the text and the background
        // slot of the selected item.
        if (id >= row.firstButton && id < row.firstButton + std::ssize(PALETTE))
            g_current[slot] = PALETTE[id - row.firstButton];
        else if (id == IDC_SEQPREFS_RESET)
            g_current[slot] = g_stored[slot];
    }
    if (id == IDC_SEQPREFS_RESET_ALL)
        g_current = g_stored;
    if (id == IDC_SEQPREFS_BROWSE) {
        if (const auto folder = BrowseOnlineOutputFolder(GetAncestor(page, GA_ROOT)))
            SetDlgItemText(page, IDC_SEQPREFS_FOLDER, folder->c_str());
    }
    // Also runs when no colour has changed, which is how a new selection in the item list reaches
    // the buttons and the sample.
    ShowSelectedItem(page);
}

INT_PTR Answer(HWND page, bool result)
{
    // A dialog procedure's return value only says that the message was handled; the actual answer
    // is read from DWLP_MSGRESULT.
    SetWindowLongPtr(page, DWLP_MSGRESULT, result);
    return TRUE;
}

} // namespace

INT_PTR CALLBACK SequencerPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Gives the text record for a colour message, or null when the index is not 0 to 7 or lParam
    // names no live record of this type. The message is then answered without a change.
    const auto colourText = [&] { return wParam < g_current.size() ? FindLiveRecord<std::string>(lParam) : nullptr; };
    switch (message) {
    case WM_INITDIALOG:
        InitPage(page);
        return TRUE;
    case TKM_PAGELOADED:
        SendDlgItemMessage(page, IDC_SEQPREFS_ITEMS, LB_SETCURSEL, 0, 0);
        ShowSelectedItem(page);
        return TRUE;
    case TKM_PAGESETVALUE:
        if (const std::string* text = colourText())
            g_stored[wParam] = g_current[wParam] = ParseProfileNumber(*text);
        return Answer(page, true);
    case TKM_PAGEGETVALUE:
        if (std::string* text = colourText())
            *text = Format("0x%lX", g_current[wParam]);
        return Answer(page, true);
    case WM_COMMAND:
        // The result is 1 when the folder is refused and 0 when it is accepted.
        if (LOWORD(wParam) == IDOK)
            return Answer(page, !AcceptOnlineFolder(page));
        // List box notifications have codes other than BN_CLICKED, so the item list is let through
        // by its id.
        if (HIWORD(wParam) == BN_CLICKED || LOWORD(wParam) == IDC_SEQPREFS_ITEMS)
            OnCommand(page, LOWORD(wParam));
        return FALSE;
    default:
        return FALSE;
    }
}
