#pragma once

#include "platform/controls/ktpkg/ButtonLook.h"
#include "platform/controls/ktpkg/ButtonPainter.h"

#include <windows.h>

namespace controls {

// The behaviour of a "KTBtn" window.
class Button {
public:
    explicit Button(HWND window);

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    std::optional<LRESULT> HandleProperty(UINT message, WPARAM wParam, LPARAM lParam);
    bool HandleInput(UINT message, WPARAM wParam, LPARAM lParam);

    DWORD Style() const;
    DWORD Kind() const;
    bool IsPassive() const;
    ButtonState State() const;
    ButtonView View() const;
    LRESULT DialogCode() const;

    // Each takes in a change of the look: Changed has it painted with the next paint message, ShowAtOnce paints it
    // now, and Record only passes the caption and the tool tip on.
    void Changed();
    void ShowAtOnce();
    void Record();
    void Update(bool& flag, bool value);
    void Paint(HDC target) const;
    void ExcludeFramedSiblings(HDC dc) const;

    void OnPress(POINT point);
    void OnMouseMove(POINT point, WPARAM keys);
    void OnRelease();
    void Click();
    void UncheckRadioSiblings() const;

    HWND m_window;
    ButtonLook m_look;
    HFONT m_font = nullptr;
    std::string m_toolTip;
    POINT m_pressPoint{};
    bool m_checked = false;
    bool m_pressed = false;
    bool m_hot = false;
};

} // namespace controls
