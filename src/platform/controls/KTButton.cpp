/*
 * Wraps the custom controls' messages in plain calls. The setters join a property code, flags for
 * the kind of value and the states into wParam and put the value into lParam. The KTButton methods
 * apply the same operations to their own window. Sent values need to live only until the call
 * returns; PostBitmap works through the queue and therefore has to pass on ownership.
 */
#include "platform/controls/KTButton.h"

#include "platform/base/Handles.h"

#include <tuple>

namespace {

// SendMessage returns only after the control has handled the message, so callers may pass pointers
// into temporary strings.
void SetProperty(HWND control, unsigned code, LPARAM value)
{
    if (control)
        SendMessage(control, WM_CTL_SETPROPERTY, code, value);
}

LPARAM TextParam(const char* text)
{
    return reinterpret_cast<LPARAM>(text);
}

} // namespace

void SetCtlText(HWND control, const std::string& text, WORD states)
{
    SetProperty(control, CTL_TEXT | CTL_IS_TEXT | states, TextParam(text.c_str()));
}

void SetCtlToolTip(HWND control, const std::string& text)
{
    SetProperty(control, CTL_TOOLTIP, TextParam(text.c_str()));
}

void SetCtlTextColour(HWND control, COLORREF colour, WORD states)
{
    SetProperty(control, CTL_TEXT_COLOUR | states, colour);
}

void SetCtlBackColour(HWND control, COLORREF colour, WORD states)
{
    SetProperty(control, CTL_BACK_COLOUR | states, colour);
}

void SetCtlBitmap(HWND control, HBITMAP bitmap, WORD states)
{
    // Handing over to a missing control must not leak the bitmap.
    const UniqueBitmap unclaimed{(states & CTL_TAKE_OVER) && !IsWindow(control) ? bitmap : nullptr};
    // With a missing window, unclaimed owns the bitmap and deletes it on return. In every other
    // case it holds null and leaves the bitmap alone.
    SetProperty(control, CTL_PICTURE | CTL_IS_HANDLE | states, reinterpret_cast<LPARAM>(bitmap));
}

void SetCtlBarLevel(HWND control, COLORREF colour, WORD states, DWORD levelWord)
{
    // A COLORREF uses the low 24 bits, so levelWord must keep to the top byte or it would alter
    // the colour.
    SetProperty(control, CTL_LEVEL | states, colour | levelWord);
}

RECT GetCtlPictureRect(HWND control)
{
    // Stays empty when there is no control or no answer comes.
    RECT rect{};
    if (control)
        SendMessage(control, WM_CTL_GETPICTURERECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

void SetPosValue(HWND control, int value)
{
    if (control)
        SendMessage(control, WM_POS_SET, POS_VALUE, value);
}

void EnableCtlToolTips(HWND parent, bool enable)
{
    // Any custom control takes the message on behalf of all.
    KTButton messenger;
    // Created without WS_VISIBLE and with an empty rectangle, the messenger is never seen. If it
    // cannot be created, the setting stays as it was.
    if (messenger.Create("", KTB_PUSH | WS_CHILD, {}, parent, 0))
        messenger.Send(WM_CTL_SETTOOLTIPS, enable ? CTL_TOOLTIPS_ON : CTL_TOOLTIPS_OFF, CTL_TOOLTIPS_ALL);
}

bool KTButton::Create(const char* properties, DWORD style, const RECT& rect, HWND parent, UINT id)
{
    return CWnd::Create(KTBTN_CLASS, properties, style, rect, parent, id);
}

void KTButton::SetText(const std::string& text, WORD states)
{
    SetCtlText(m_hWnd, text, states);
}

void KTButton::SetTextColour(COLORREF colour, WORD states)
{
    SetCtlTextColour(m_hWnd, colour, states);
}

void KTButton::SetBackColour(COLORREF colour, WORD states)
{
    SetCtlBackColour(m_hWnd, colour, states);
}

void KTButton::SetBitmap(HBITMAP bitmap, WORD states)
{
    SetCtlBitmap(m_hWnd, bitmap, states);
}

void KTButton::PostBitmap(HBITMAP bitmap, WORD states)
{
    // A lent bitmap may be gone before the message arrives, so a copy travels in its place.
    UniqueBitmap travelling{bitmap && !(states & CTL_TAKE_OVER)
                                ? static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))
                                : bitmap};
    // CTL_TAKE_OVER is added in every case because nobody else would delete the copy. Once the
    // message is queued it carries the ownership; if posting fails, travelling still owns the
    // bitmap and deletes it.
    if (Post(WM_CTL_SETPROPERTY, CTL_PICTURE | CTL_IS_HANDLE | CTL_TAKE_OVER | states,
             reinterpret_cast<LPARAM>(travelling.get())))
        std::ignore = travelling.release();
}

void KTButton::SetBitmapName(const char* resourceName, WORD states)
{
    SetProperty(m_hWnd, CTL_PICTURE | CTL_IS_TEXT | states, TextParam(resourceName));
}

void KTButton::SetBitmapId(UINT resourceId, WORD states)
{
    // Neither CTL_IS_TEXT nor CTL_IS_HANDLE is set, which marks the value as a resource number.
    SetProperty(m_hWnd, CTL_PICTURE | states, resourceId);
}

void KTButton::SetLevel(COLORREF colourAndLevel, WORD states)
{
    SetProperty(m_hWnd, CTL_LEVEL | states, colourAndLevel);
}

RECT KTButton::GetPictureRect() const
{
    return GetCtlPictureRect(m_hWnd);
}
