#include "job/Sites.h"

HWND EventEditorSite::Control(int id) const
{
    const HWND page = EditorWindow();
    return page ? GetDlgItem(page, id) : nullptr;
}

int ShowJobMessage(const std::string& text, UINT style)
{
    return g_pFrameSite ? g_pFrameSite->ShowMessage(text, style) : IDCANCEL;
}

LRESULT SendTitleCommand(UINT command, LPARAM parameter)
{
    return g_pTitleEditorSite ? g_pTitleEditorSite->SendCommand(command, parameter) : 0;
}

void RedrawEventListSite()
{
    if (g_pEventListSite)
        g_pEventListSite->Redraw();
}
