// KTPos.dll: the spinner "KTPos".

#include "platform/base/Handles.h"
#include "platform/base/Text.h"
#include "platform/controls/ControlLibraries.h"
#include "platform/controls/ControlMessages.h"
#include "platform/controls/common/ControlWindow.h"
#include "platform/controls/common/Drawing.h"
#include "platform/controls/common/PropertyString.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace controls {
namespace {

enum SpinnerProperty : unsigned {
    PROPERTY_FORMAT = 0x140,
    PROPERTY_MINIMUM = 0x150,
    PROPERTY_MAXIMUM = 0x160,
    PROPERTY_VALUE = 0x170,
    PROPERTY_STEP = 0x180,
};

constexpr UINT_PTR REPEAT_TIMER = 1;
constexpr UINT FIRST_REPEAT_MS = 400;
constexpr UINT REPEAT_MS = 60;

// The format is never handed to printf: only its number of decimals counts.
int DecimalsOf(std::string_view format)
{
    constexpr int mostDecimals = 6;
    const size_t dot = format.find('.');
    // "%.2f" gives 2, "%d" has no dot and gives 0, and "%.9f" is held to 6.
    return dot == std::string_view::npos ? 0 : std::clamp(LeadingInt(format.substr(dot + 1)), 0, mostDecimals);
}

// Two arrows that step the number in the edit whose id is one higher.
class Spinner {
public:
    explicit Spinner(HWND window) : m_window{window} {}

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_CREATE:
            Configure(reinterpret_cast<const CREATESTRUCT*>(lParam)->lpszName);
            break;
        case WM_POS_SET:
            Set(wParam, lParam);
            break;
        case WM_POS_SETFORMAT:
            if (const char* const format = TextAt(lParam)) {
                m_decimals = DecimalsOf(format);
                Show(m_value);
            }
            break;
        case WM_LBUTTONDOWN:
            // The halves share one row, which counts as up: at a height of 20, UP covers rows 0 to
            // 10 and DOWN starts at 10.
            StartSpinning(GET_Y_LPARAM(lParam) < Half(UP).bottom ? UP : DOWN);
            break;
        case WM_TIMER:
            // A timer message can still be waiting when spinning has ended; the direction 0 makes
            // it harmless.
            if (m_direction != 0) {
                // Setting the timer again under the same number replaces the long first wait with
                // the short interval: 400 ms once, then 60 ms between steps.
                SetTimer(m_window, REPEAT_TIMER, REPEAT_MS, nullptr);
                Spin();
            }
            break;
        case WM_LBUTTONUP:
            // Releasing the capture brings WM_CAPTURECHANGED, which does the actual stopping.
            // Losing the capture in any other way therefore ends the spinning too.
            if (GetCapture() == m_window)
                ReleaseCapture();
            break;
        case WM_CAPTURECHANGED:
            KillTimer(m_window, REPEAT_TIMER);
            m_direction = 0;
            [[fallthrough]];
        case WM_ENABLE:
            InvalidateRect(m_window, nullptr, FALSE);
            break;
        case WM_PAINT:
            Paint(PaintDC{m_window});
            break;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        default:
            return DefWindowProc(m_window, message, wParam, lParam);
        }
        return 0;
    }

private:
    static constexpr int UP = 1;
    static constexpr int DOWN = -1;

    // Looked up at each use, so the edit may be created after the spinner. The result is null as
    // long as there is none.
    HWND Edit() const { return GetDlgItem(GetParent(m_window), GetDlgCtrlID(m_window) + 1); }

    void Configure(const char* text)
    {
        // The window's name may be null or a number in place of a pointer; IS_INTRESOURCE catches
        // both before the text is read.
        const auto properties = ParsePropertyString(IS_INTRESOURCE(text) ? "" : text);
        for (const Property& property : properties.value_or(std::vector<Property>{})) {
            const double number = std::strtod(property.value.c_str(), nullptr);
            if (property.code == PROPERTY_FORMAT)
                m_decimals = DecimalsOf(property.value);
            else if (property.code == PROPERTY_MINIMUM)
                m_minimum = number;
            else if (property.code == PROPERTY_MAXIMUM)
                m_maximum = number;
            else if (property.code == PROPERTY_VALUE)
                m_value = number;
            else if (property.code == PROPERTY_STEP)
                m_step = number;
        }
    }

    void Set(WPARAM code, LPARAM value)
    {
        // The first four codes carry the number itself, the others the address of one. An address
        // that ValueAt turns down ends the method before anything is read. On Windows int and long
        // have the same size, so one read serves both. New limits leave the shown number alone
        // until the next step.
        const auto number = static_cast<int>(value);
        if (code == POS_VALUE)
            Show(number);
        else if (code == POS_MINIMUM)
            m_minimum = number;
        else if (code == POS_MAXIMUM)
            m_maximum = number;
        else if (code == POS_STEP)
            m_step = number;
        else if (!ValueAt<int>(value))
            return;
        else if (code == POS_VALUE_AT_INT || code == POS_VALUE_AT_LONG)
            Show(*ValueAt<int>(value));
        else if (code == POS_VALUE_AT_FLOAT)
            Show(*ValueAt<float>(value));
        else if (code == POS_STEP_AT_FLOAT)
            m_step = *ValueAt<float>(value);
    }

    // Does not apply the limits, which only Spin does, so a number set from outside is shown as
    // given.
    void Show(double value)
    {
        m_value = value;
        SetWindowText(Edit(), Format("%.*f", m_decimals, value).c_str());
    }

    void StartSpinning(int direction)
    {
        // A disabled edit blocks the arrows, and so does a missing one, for which IsWindowEnabled
        // answers FALSE.
        if (!IsWindowEnabled(Edit()))
            return;
        SetFocus(Edit());
        SetCapture(m_window);
        // Direction and timer last as long as the capture, since WM_CAPTURECHANGED clears both.
        m_direction = direction;
        SetTimer(m_window, REPEAT_TIMER, FIRST_REPEAT_MS, nullptr);
        InvalidateRect(m_window, nullptr, FALSE);
        // The first step comes with the press itself, without waiting for the timer.
        Spin();
    }

    // Starts from the edit's text, which the operator may have typed.
    void Spin()
    {
        std::array<char, 64> text{};
        GetWindowText(Edit(), text.data(), static_cast<int>(text.size()));
        const double typed = std::strtod(text.data(), nullptr);
        // Text that is no number reads as 0. strtod also accepts "inf" and "nan", which would
        // spoil the sum and so count as 0 as well.
        const double next = (std::isfinite(typed) ? typed : 0) + m_direction * m_step;
        // With 9.5 in the edit, a step of 1 and a maximum of 10, the sum 10.5 becomes 10. If the
        // limits are crossed, the minimum wins.
        Show(std::max(m_minimum, std::min(next, m_maximum)));
        // The parent hears of the step after the edit has changed, so it can read the new number
        // there.
        NotifyParent(m_window, BN_CLICKED);
    }

    RECT Half(int direction) const
    {
        RECT rect{};
        GetClientRect(m_window, &rect);
        if (direction == UP)
            rect.bottom = rect.bottom / 2 + 1;
        else
            rect.top = rect.bottom / 2;
        return rect;
    }

    void Paint(HDC dc) const
    {
        RECT client{};
        GetClientRect(m_window, &client);
        FillWithParentBackground(m_window, dc, client);
        const bool enabled = IsWindowEnabled(m_window);
        for (const int direction : {UP, DOWN}) {
            DrawPlate(dc, Half(direction), ActiveFace(colour::face, false, m_direction == direction), colour::border);
            DrawGlyph(dc, Half(direction), direction == UP ? GLYPH_UP : GLYPH_DOWN,
                      enabled ? colour::text : colour::disabledText);
        }
    }

    HWND m_window;
    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 100;
    double m_step = 1;
    int m_decimals = 0;
    // UP, DOWN, or 0 at rest; it also serves as the sign of the step.
    int m_direction = 0;
};

} // namespace
} // namespace controls

extern "C" __declspec(dllexport) BOOL KTPosRegister(int code)
{
    using namespace controls;
    return code == CONTROL_LIBRARY_CODE && RegisterControlClass(KTPOS_CLASS, ControlWindowProc<Spinner>, 0);
}

extern "C" __declspec(dllexport) BOOL KTPosUnregister()
{
    return controls::UnregisterControlClass(KTPOS_CLASS);
}
