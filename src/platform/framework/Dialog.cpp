/*
 * Runs a dialog template either as a modal box or as a lasting window. m_bModal, set for the
 * length of DoModal, tells the shared code which it is: whether to centre the dialog at the start,
 * and whether OK and Cancel end it or hide it.
 */
#include "platform/framework/Dialog.h"

#include "platform/base/Scope.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"

CDialog::CDialog(const char* templateName, HWND owner) : m_templateName(templateName), m_owner(owner) {}

CDialog::CDialog(UINT templateId, HWND owner) : CDialog(MAKEINTRESOURCEA(templateId), owner) {}

INT_PTR CDialog::DoModal()
{
    // Set before the window is made, since WM_INITDIALOG arrives while DialogBoxParamA is still
    // running and its handling reads the flag.
    const ScopedValue modal{m_bModal, true};
    const HWND owner = m_owner ? m_owner : MainWindow();
    INT_PTR result = -1;
    CreateHooked([&] { result = DialogBoxParamA(ResourceModule(), m_templateName, owner, SilentDialogProc, 0); });
    return result;
}

bool CDialog::Create()
{
    return Create(m_templateName, m_owner);
}

bool CDialog::Create(const char* templateName, HWND parent)
{
    return CreateFromTemplate(templateName, parent ? parent : MainWindow());
}

bool CDialog::Create(UINT templateId, HWND parent)
{
    return Create(MAKEINTRESOURCEA(templateId), parent);
}

void CDialog::EndDialog(INT_PTR result)
{
    // ::EndDialog is for modal boxes only. A modeless dialog is hidden, not destroyed, so it keeps
    // its window and contents and can be shown again.
    if (m_bModal)
        ::EndDialog(m_hWnd, result);
    else
        ShowWindow(m_hWnd, SW_HIDE);
}

bool CDialog::OnInitDialog()
{
    return true;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool CDialog::PreTranslateMessage(MSG* message)
{
    return PreTranslateInput(message);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return CWnd::WindowProc(message, wParam, lParam);
    // Centred first, so that an override of OnInitDialog can still move the dialog.
    if (m_bModal)
        CenterOverOwner(m_hWnd);
    return OnInitDialog();
}

std::string CDialog::ItemText(int id) const
{
    return WindowTextOf(Item(id));
}

const MessageMap& CDialog::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(),
                                {on::Command(IDOK, &CDialog::OnOK), on::Command(IDCANCEL, &CDialog::OnCancel)}};
    return map;
}
