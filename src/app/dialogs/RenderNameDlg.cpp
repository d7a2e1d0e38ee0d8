/*
 * Shows the current name and takes a new one of at most 128 characters, which OnOK reads before
 * the base class finishes the dialog; without OK, NewName stays empty.
 */
#include "app/dialogs/RenderNameDlg.h"

#include "shared/ResourceIds.h"

#include <windowsx.h>

CRenderNameDlg::CRenderNameDlg(std::string currentName)
    : CDialog{IDD_RENDER_NAME}, m_currentName{std::move(currentName)}
{
}

bool CRenderNameDlg::OnInitDialog()
{
    constexpr int longestEntry = 128;
    SetDlgItemText(m_hWnd, IDC_RENDER_NAME_CURRENT, m_currentName.c_str());
    Edit_LimitText(Item(IDC_RENDER_NAME_NEW), longestEntry);
    return true;
}

void CRenderNameDlg::OnOK()
{
    m_newName = ItemText(IDC_RENDER_NAME_NEW);
    CDialog::OnOK();
}
