// The library's entries.

#include "platform/effects/Effects.h"

#include "platform/effects/AnimationEditor.h"
#include "platform/effects/LogoComposer.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"

#include <algorithm>

namespace {

// Made on the first call and then shared by the entries below, so the FX and DVE names act on the
// same window, page and state.
fx::AnimationEditor& Animation()
{
    static fx::AnimationEditor editor;
    return editor;
}

fx::LogoComposer& Logo()
{
    static fx::LogoComposer composer;
    return composer;
}

// An id in the range that has no control gives a null handle, on which EnableWindow does nothing,
// so gaps in the numbering do no harm.
void EnableOnly(HWND palette, int first, int last, std::initializer_list<int> used)
{
    for (int id = first; id <= last; ++id)
        EnableWindow(GetDlgItem(palette, id), std::ranges::find(used, id) != used.end());
}

bool PlacePreview(const FXPreviewPlace* place)
{
    if (!place || !Animation().HasWindow())
        return false;
    // The view shows no more of it than fits.
    const RECT wanted{place->left, place->top, place->right, place->bottom};
    // A child window is placed in its parent's client coordinates, which start at 0,0, so the two
    // rectangles can be compared directly. In a view 800 wide, a place from 600 to 900 is cut to
    // 600 to 800.
    const RECT view = ClientRectOf(GetParent(Animation()));
    RECT rect{};
    // With no overlap the window keeps the place it had, and the command counts as not carried
    // out.
    if (!IntersectRect(&rect, &wanted, &view))
        return false;
    MoveWindowTo(Animation(), rect);
    return true;
}

bool OnAnimationCommand(UINT id, LPARAM lParam)
{
    switch (id) {
    case CGCMD_REFRESH:
        Animation().Load();
        return true;
    case CGCMD_UPDATE: // every edit has been put already
        return true;
    case FXCMD_PLACEPREVIEW:
        return PlacePreview(FindLiveRecord<const FXPreviewPlace>(lParam));
    case FXCMD_SHOWPREVIEW:
        // ShowWindow returns whether the window was visible before, not whether the call worked,
        // so the answer comes from HasWindow. SW_SHOWNA leaves the activation where it is.
        ShowWindow(Animation(), lParam ? SW_SHOWNA : SW_HIDE);
        return Animation().HasWindow();
    default:
        return Animation().RunCommand(id);
    }
}

} // namespace

void Init_FX_Dll(HWND, HINSTANCE, const EditorDataCallbacks&)
{
    Animation().Load();
}

void Close_FX_Dll()
{
    FX_Exit(0);
    Logo().DestroyWindow();
}

HWND FX_Init(HINSTANCE, HWND view, HWND, HMENU, HWND palette, HWND)
{
    EnableOnly(palette, FXID_PALETTE_FIRST, FXID_PALETTE_LAST,
               {FXID_MOVE, FXID_SCALE, FXID_RESET_PLACEMENT, FXID_RESET_KEYFRAME, FXID_RESET_OBJECT, FXID_FULL_SCREEN,
                FXID_TO_INFINITY, FXID_REVERSE_PATH});
    return Animation().Open(view, "Animation Editor");
}

LRESULT FX_Dlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        Animation().CreatePage(bar);
    // The bool becomes the 1 or 0 that the caller gets; WM_INITDIALOG ends here too, with 0.
    return message == WM_COMMAND && OnAnimationCommand(LOWORD(wParam), lParam);
}

void FX_Exit(int)
{
    Animation().Close();
}

void Init_DVE_Dll(HWND frame, HINSTANCE instance, const EditorDataCallbacks& callbacks)
{
    Init_FX_Dll(frame, instance, callbacks);
}

void Close_DVE_Dll()
{
    Close_FX_Dll();
}

HWND DVE_Init(HINSTANCE instance, HWND view, HWND frame, HMENU menu, HWND palette, HWND statusBar)
{
    return FX_Init(instance, view, frame, menu, palette, statusBar);
}

LRESULT DVE_Dlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    return FX_Dlg(bar, message, wParam, lParam);
}

HWND LC_Init(HINSTANCE, HWND view, HWND, HMENU, HWND, HWND)
{
    return Logo().Open(view, "Logo Composer");
}

LRESULT LC_Dlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        Logo().CreatePage(bar);
    if (message == WM_COMMAND)
        return Logo().RunCommand(LOWORD(wParam));
    // lParam is looked up as a record only for the registered message. Without a record the entry
    // returns 0.
    auto* record =
        message == RegisterWindowMessageA(SCRAPBOOK_NOTIFY_NAME) ? FindLiveRecord<ScrapbookRecord>(lParam) : nullptr;
    return record && Logo().OnScrapbookNotify(wParam, *record);
}

void LC_BindPalette(HWND palette)
{
    EnableOnly(palette, LCID_PALETTE_FIRST, LCID_PALETTE_LAST, {LCID_RESTORE, LCID_MAGIC_WAND});
}
