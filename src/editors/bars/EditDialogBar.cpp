#include "editors/bars/EditDialogBar.h"

#include "editors/cg/CGEditorProc.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/LiveRecord.h"
#include "shared/Frame.h"
#include "shared/bars/EditorBar.h"

LRESULT CEditDialogBar::OnEditorMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CHAR)
        return CGEditorProc(m_hWnd, message, wParam, lParam);
    const auto& editor = g_apEditorBar[WORKSPACE_CG];
    if (!editor)
        return 0;
    MSG character{editor->m_hWnd, WM_CHAR, wParam, lParam, 0, {}};
    return SendCGCommand(CGCMD_CHAR, LiveRecord{character});
}

int CEditDialogBar::InitTabbedDialog()
{
    return SendToCGTabbedDlg(m_hWnd, WM_INITDIALOG, 0, 0);
}

bool CEditDialogBar::HoldsFocus() const
{
    return IsChild(m_hWnd, GetFocus());
}

LRESULT CEditDialogBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = message == WM_NOTIFY ? OnEditorMessage(message, wParam, lParam) : 0;
    return result != 0 ? result : CDockingBar::WindowProc(message, wParam, lParam);
}

LRESULT SendToEditDialogBar(UINT message, WPARAM wParam, LPARAM lParam)
{
    return frame::IsDestroying() ? 0 : bars::EditDialog().OnEditorMessage(message, wParam, lParam);
}
