/*
 * Fills the general page when its dialog is created, and holds two helpers for the settings code:
 * a confirmation question and the module handle. The page handles no other message itself.
 */
#include "app/preferences/IconStrip.h"
#include "app/preferences/PageControlIds.h"
#include "app/preferences/PreferencePages.h"
#include "platform/framework/Wnd.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/Edition.h"
#include "shared/Frame.h"

INT_PTR CALLBACK GeneralPrefsPageProc(HWND page, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;

    // The last argument is an index from 0, so the second background starts out selected.
    CreateIconStrip(page, IDC_GENERAL_PATTERN_PLACE, IDB_BACKGROUND_FIRST, IDB_BACKGROUND_LAST, 1);
    for (const char* scanMode : {"NTSC", "PAL"})
        SendDlgItemMessage(page, IDC_GENERAL_SCAN_MODE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(scanMode));
    if (EditionHas(EDITION_TOOLBUND)) {
        for (const int id : {IDC_GENERAL_MULTI_CHANNEL, IDC_GENERAL_NO_BOARD}) {
            // Hiding alone is not enough: a hidden dialog control can still be reached through its
            // mnemonic key.
            EnableWindow(GetDlgItem(page, id), FALSE);
            ShowWindow(GetDlgItem(page, id), SW_HIDE);
        }
    }
    return TRUE;
}

BOOL ConfirmOemChange()
{
    constexpr char question[] = "WARNING! You have changed the OEM setting! This will dramatically alter your system "
                                "operation. Make sure you have the propoer OEM software installed before chaning this "
                                "value! Continue with the Change ?";
    // Without a main frame the test stops here, so no question appears and the answer is FALSE.
    return g_pMainFrame &&
           ToolkitMessageBox(frame::Window(), question, GetProductTitle(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

HINSTANCE GetSettingsPageInstance()
{
    return ResourceModule();
}
