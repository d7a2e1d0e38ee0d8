/*
 * Fills the About box with the running edition's title and picture from GetEditionArt, marking the
 * title "(dbcs)" when getDBCS says so.
 */
#include "app/dialogs/AboutDlg.h"

#include "app/dialogs/DialogIds.h"
#include "app/dialogs/EditionArt.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/controls/ControlMessages.h"

bool CAboutDlg::OnInitDialog()
{
    const EditionArt art = GetEditionArt();
    SetDlgItemText(m_hWnd, IDC_ABOUT_TITLE, (std::string{art.title} + (getDBCS() ? " (dbcs)" : "")).c_str());
    SendMessage(Item(IDC_ABOUT_PICTURE), WM_CTL_SETPROPERTY, CTL_PICTURE | CTL_ALL_STATES, art.aboutPicture);
    return true;
}
