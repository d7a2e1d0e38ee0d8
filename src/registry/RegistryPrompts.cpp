/*
 * Runs two modal dialogs and hands their outcome back as a plain value. The caller's data travels
 * in a block on the stack, which stays valid because the dialog call returns only once the dialog
 * has ended. Each procedure gets the block with WM_INITDIALOG, fills the controls from it and
 * later ends the dialog with the result.
 */
#include "registry/RegistryPrompts.h"

#include "platform/controls/ControlMessages.h"
#include "registry/RegistryIds.h"
#include "registry/RegistryManager.h"

#include <windowsx.h>

#include <cstdarg>
#include <cstdio>

std::string g_szCategoryNoun = "Item";

namespace {

// The arguments pass on through a C variadic call, so they must be plain values such as int or
// const char*, in the order of the string's format specifiers.
template <class... Arguments>
void ShowMessage(HWND dialog, int control, UINT id, Arguments... arguments)
{
    SetDlgItemTextA(dialog, control, RegistryFormatMessage(id, arguments...).c_str());
}

int RunPrompt(const char* name, HWND parent, DLGPROC procedure, void* block)
{
    return static_cast<int>(
        DialogBoxParamA(g_hRegistryInstance, name, parent, procedure, reinterpret_cast<LPARAM>(block)));
}

void InitItemDialog(HWND dialog, const RegistryEditBlock& block)
{
    const UINT caption = block.flags & REGEDIT_RENAME ? IDS_REG_RENAME_CAPTION : IDS_REG_ADD_CAPTION;
    SetWindowTextA(dialog, RegistryFormatMessage(caption, g_szCategoryNoun.c_str()).c_str());
    // AcceptItemDialog takes 0 under the same flag, so the spin control's lower limit and the
    // check on OK must change together.
    if (block.flags & RDF_ZERO_ANY)
        SendDlgItemMessageA(dialog, IDC_REG_POSITION_SPIN, WM_POS_SET, POS_MINIMUM, 0);
    SendDlgItemMessageA(dialog, IDC_REG_POSITION_SPIN, WM_POS_SET, POS_VALUE, block.position);
    for (const int id : {IDC_REG_POSITION, IDC_REG_POSITION_SPIN})
        EnableWindow(GetDlgItem(dialog, id), !(block.flags & RDF_FIXED_POSITION));

    const HWND name = GetDlgItem(dialog, IDC_REG_NAME);
    Edit_LimitText(name, REGISTRY_NAME_LENGTH);
    SetWindowTextA(name, block.name);
    FORWARD_WM_NEXTDLGCTL(dialog, name, TRUE, SendMessageA);
}

// A field that holds no number ends the dialog as if cancelled, a number out of range keeps it
// open, and a valid one ends it with the name's length. An empty name has length 0 and so also
// counts as given up.
void AcceptItemDialog(HWND dialog, RegistryEditBlock& block)
{
    BOOL isNumber = FALSE;
    const UINT position = GetDlgItemInt(dialog, IDC_REG_POSITION, &isNumber, FALSE);
    if (!isNumber) {
        EndDialog(dialog, 0);
        return;
    }
    if (position > REGISTRY_LAST_POSITION || (position == 0 && !(block.flags & RDF_ZERO_ANY))) {
        MessageBeep(MB_ICONWARNING);
        FORWARD_WM_NEXTDLGCTL(dialog, GetDlgItem(dialog, IDC_REG_POSITION), TRUE, SendMessageA);
        return;
    }
    block.position = static_cast<WORD>(position);
    EndDialog(dialog, GetDlgItemTextA(dialog, IDC_REG_NAME, block.name, REGISTRY_NAME_LENGTH + 1));
}

void InitConflictDialog(HWND dialog, const RegistryConflictBlock& block)
{
    const bool isNew = block.mode == CONFLICT_NEW_ITEM;
    Static_SetIcon(GetDlgItem(dialog, IDC_REG_CONFLICT_ICON), LoadIcon(nullptr, IDI_EXCLAMATION));
    ShowMessage(dialog, IDC_REG_CONFLICT_TEXT, IDS_REG_EXISTS, block.position);
    ShowMessage(dialog, IDC_REG_OVERWRITE_TEXT, isNew ? IDS_REG_OVERWRITE_NEW : IDS_REG_OVERWRITE_CURRENT,
                block.position);
    // Place 0 is valid; only a negative one rules out a swap. For position 5 and other 9 the swap
    // text receives 5, 9, 5.
    if (block.other >= 0) {
        ShowMessage(dialog, IDC_REG_SWAP_TEXT, isNew ? IDS_REG_SWAP_NEW : IDS_REG_SWAP_CURRENT, block.position,
                    block.other, block.position);
        return;
    }
    ShowMessage(dialog, IDC_REG_SWAP_TEXT, IDS_REG_NO_FREE_POSITION, block.position);
    ShowWindow(GetDlgItem(dialog, IDC_REG_SWAP_LABEL), SW_HIDE);
    EnableWindow(GetDlgItem(dialog, IDC_REG_SWAP), FALSE);
}

} // namespace

std::string RegistryFormatMessage(UINT id, ...)
{
    // Text beyond 255 characters is cut off; vsnprintf still ends it with a null.
    char text[256];
    va_list arguments;
    va_start(arguments, id);
    std::vsnprintf(text, sizeof text, RegistryString(id).c_str(), arguments);
    va_end(arguments);
    return text;
}

// The dialog writes the name straight into the caller's buffer, whereas the position is copied
// back only on success. The -1 of a dialog that could not be created becomes 0 here.
int RegistryEditItem(HWND parent, WORD* position, char* name, WORD flags)
{
    RegistryEditBlock block{flags, *position, name};
    const int length = RunPrompt("REG_ITEM", parent, RegEditDlg, &block);
    if (length <= 0)
        return 0;
    *position = block.position;
    return length;
}

RegistryResolution RegistryResolveConflict(HWND parent, int mode, int position, int other)
{
    RegistryConflictBlock block{mode, position, other};
    return static_cast<RegistryResolution>(RunPrompt("REG_RESOLVE", parent, ResolveDlg, &block));
}

INT_PTR CALLBACK RegEditDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        InitItemDialog(dialog, *reinterpret_cast<RegistryEditBlock*>(lParam));
        // FALSE keeps the focus that InitItemDialog has set; TRUE would let Windows move it to the
        // default control.
        return FALSE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    if (LOWORD(wParam) == IDOK)
        AcceptItemDialog(dialog, *reinterpret_cast<RegistryEditBlock*>(GetWindowLongPtrA(dialog, DWLP_USER)));
    else if (LOWORD(wParam) == IDCANCEL)
        EndDialog(dialog, 0);
    return TRUE;
}

INT_PTR CALLBACK ResolveDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        InitConflictDialog(dialog, *reinterpret_cast<RegistryConflictBlock*>(lParam));
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDC_REG_OVERWRITE:
        return EndDialog(dialog, RESOLVE_OVERWRITE);
    case IDC_REG_SWAP:
        return EndDialog(dialog, RESOLVE_SWAP);
    case IDC_REG_RESOLVE_CANCEL:
    case IDCANCEL:
        return EndDialog(dialog, RESOLVE_CANCEL);
    default:
        return FALSE;
    }
}
