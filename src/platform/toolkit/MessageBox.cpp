#include "platform/toolkit/MessageBox.h"

int ToolkitMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    // A page or a bar cannot be modal by itself, and a box behind an open dialog could not be answered.
    HWND top = IsWindow(owner) ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (top && !IsWindowEnabled(top))
        top = GetLastActivePopup(top);
    return MessageBox(top, text.c_str(), caption.c_str(), top ? style : style | MB_TASKMODAL);
}
