#include "platform/framework/bars/DialogBar.h"

#include "platform/framework/FrameWnd.h"
#include "platform/framework/WindowTools.h"

bool CDialogBar::Create(CFrameWnd* frame, UINT templateId, DWORD style, UINT id)
{
    if (!CreateFromTemplate(MAKEINTRESOURCEA(templateId), *frame))
        return false;
    const RECT rect = WindowRect();
    m_sizeDefault = {Width(rect), Height(rect)};
    InitBar(*frame, style, id);
    return true;
}

SIZE CDialogBar::CalcFixedLayout(bool)
{
    return m_sizeDefault;
}
