#include "platform/base/ProgramIcon.h"

#include <string>

namespace {

// The name of the program file's first icon group: a number, or a text that is only good during the enumeration
// and is therefore copied.
struct IconName {
    LPCSTR id = nullptr;
    std::string text;

    LPCSTR Get() const { return text.empty() ? id : text.c_str(); }
};

IconName FirstIconName()
{
    IconName first;
    const auto take = [](HMODULE, LPCSTR, LPSTR name, LONG_PTR found) -> BOOL {
        IconName& chosen = *reinterpret_cast<IconName*>(found);
        if (IS_INTRESOURCE(name))
            chosen.id = name;
        else
            chosen.text = name;
        return FALSE;
    };
    EnumResourceNamesA(GetModuleHandleA(nullptr), RT_GROUP_ICON, take, reinterpret_cast<LONG_PTR>(&first));
    return first;
}

} // namespace

HICON ProgramIcon(WPARAM kind)
{
    static const IconName first = FirstIconName();
    const LPCSTR name = first.Get();
    if (!name)
        return nullptr;
    const bool big = kind == ICON_BIG;
    const int width = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
    const int height = GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON);
    return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_ICON, width, height, LR_SHARED));
}

void GiveProgramIcon(HWND window)
{
    if (!window)
        return;
    // Only a window with a caption or a place in the task list shows an icon; tips and lists are left alone.
    const auto style = GetWindowLongPtrA(window, GWL_STYLE);
    const bool shown = (style & WS_CAPTION) == WS_CAPTION || (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    if ((style & WS_CHILD) || !shown || GetClassLongPtrA(window, GCLP_HICON))
        return;
    for (const WPARAM kind : {ICON_BIG, ICON_SMALL}) {
        if (!SendMessageA(window, WM_GETICON, kind, 0))
            SendMessageA(window, WM_SETICON, kind, reinterpret_cast<LPARAM>(ProgramIcon(kind)));
    }
}
