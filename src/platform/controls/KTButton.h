#pragma once

#include "platform/controls/ControlMessages.h"
#include "platform/framework/Wnd.h"

#include <string>

#include <windows.h>

// Operations on any "KTBtn" window, such as a dialog item. A null window is ignored.
void SetCtlText(HWND control, const std::string& text, WORD states = CTL_ALL_STATES);
void SetCtlToolTip(HWND control, const std::string& text);
void SetCtlTextColour(HWND control, COLORREF colour, WORD states = CTL_ALL_STATES);
void SetCtlBackColour(HWND control, COLORREF colour, WORD states = CTL_ALL_STATES);
// A null bitmap clears the picture. Add CTL_TAKE_OVER to the states to hand the bitmap over; a lent one may be
// deleted as soon as the call returns. A 32-bit bitmap that has any alpha is drawn with it (straight alpha).
void SetCtlBitmap(HWND control, HBITMAP bitmap, WORD states = CTL_ALL_STATES);
void SetCtlBarLevel(HWND control, COLORREF colour, WORD states, DWORD levelWord);
RECT GetCtlPictureRect(HWND control);

// Gives a "KTPos" a new value, which it writes into its edit.
void SetPosValue(HWND control, int value);

// Switches the tool tips of all custom controls on or off, through a temporary child of the given window.
void EnableCtlToolTips(HWND parent, bool enable);

// A "KTBtn" window that is created in code and destroyed with this object.
class KTButton : public CWnd {
public:
    bool Create(const char* properties, DWORD style, const RECT& rect, HWND parent, UINT id);

    void SetText(const std::string& text, WORD states = CTL_ALL_STATES);
    void SetTextColour(COLORREF colour, WORD states = CTL_ALL_STATES);
    void SetBackColour(COLORREF colour, WORD states = CTL_ALL_STATES);
    void SetBitmap(HBITMAP bitmap, WORD states = CTL_ALL_STATES);
    // As SetBitmap, but the control takes the picture from its message queue.
    void PostBitmap(HBITMAP bitmap, WORD states = CTL_ALL_STATES);
    void SetBitmapName(const char* resourceName, WORD states = CTL_ALL_STATES);
    void SetBitmapId(UINT resourceId, WORD states = CTL_ALL_STATES);
    void SetLevel(COLORREF colourAndLevel, WORD states = CTL_ALL_STATES);
    RECT GetPictureRect() const;
};
