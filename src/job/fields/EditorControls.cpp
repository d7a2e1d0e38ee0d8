/*
 * Reaches the event editor's controls by id and wraps the window messages that read and set them.
 * The window is looked up through g_pEventEditorSite on every call, and no handle is kept. Control
 * does not test that pointer; the two queries about the editor's state do so before they use it.
 */
#include "job/fields/EditorControls.h"

#include "job/Sites.h"
#include "platform/controls/ControlMessages.h"
#include "platform/framework/WindowTools.h"

namespace {

HWND Control(int id)
{
    return g_pEventEditorSite->Control(id);
}

LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendMessageA(Control(id), message, wParam, lParam);
}

} // namespace

bool IsEditorOnScreen()
{
    // The transition box stands for the whole editor: IsWindowVisible is also false when a parent
    // window is hidden.
    return g_pEventEditorSite && IsWindowVisible(Control(IDC_EVENT_TRANSITION));
}

bool EditorShowsValues()
{
    return g_nWorkspace == WORKSPACE_SEQUENCER && IsEditorOnScreen() && g_pEventEditorSite->m_bShowValues;
}

void EnableControl(int id, bool enabled)
{
    EnableWindow(Control(id), enabled);
}

void FocusControl(int id)
{
    if (const HWND control = Control(id); control && control != GetFocus())
        SetFocus(control);
}

std::string ControlText(int id)
{
    return WindowTextOf(Control(id));
}

void SetControlText(int id, const std::string& text)
{
    SetWindowTextA(Control(id), text.c_str());
}

void SelectAllText(int id)
{
    Send(id, EM_SETSEL, 0, -1);
    Send(id, EM_SCROLLCARET);
}

int ComboChoice(int id)
{
    // Sending to a null window returns 0, which would pass for the first entry.
    return Control(id) ? static_cast<int>(Send(id, CB_GETCURSEL)) : CB_ERR;
}

void SetComboChoice(int id, int index)
{
    Send(id, CB_SETCURSEL, index);
}

bool IsChecked(int id)
{
    // A box in the indeterminate state counts as checked too.
    return Send(id, BM_GETCHECK) != BST_UNCHECKED;
}

void SetChecked(int id, bool checked)
{
    if (IsChecked(id) != checked)
        Send(id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CheckOneOf(int firstId, int lastId, int position)
{
    for (int id = firstId; id <= lastId; ++id)
        SetChecked(id, id - firstId == position);
}

std::optional<int> CheckedOneOf(int firstId, int lastId)
{
    // If several are checked, the first one counts.
    for (int id = firstId; id <= lastId; ++id) {
        if (IsChecked(id))
            return id - firstId;
    }
    return std::nullopt;
}

void SetSpinnerValue(int id, int value)
{
    // The message carries the address of a local, which works because SendMessage returns only
    // after it has been handled.
    Send(id, WM_POS_SET, POS_VALUE_AT_LONG, reinterpret_cast<LPARAM>(&value));
}
