#pragma once

#include "platform/cgeditor/page/Page.h"
#include "platform/framework/Wnd.h"

#include <functional>
#include <map>
#include <optional>

namespace cg {

// A value that a control shows and changes. While it has none, the control is disabled.
template <class Value>
struct Setting {
    std::function<std::optional<Value>()> get;
    std::function<void(Value)> set;
};

// A page of a bar's tab host whose controls act at once on the settings that they are bound to.
class SettingsPage : public CWnd {
public:
    // `done` is called for Enter and Esc, to hand the keyboard back.
    void Open(HWND tabHost, const char* title, int dialogId, std::function<void()> done);

    // An edit, with the spinner whose id is one lower.
    void BindNumber(int id, Range range, Setting<int> setting);
    void BindCheck(int id, Setting<bool> setting);
    // Sets opaque colours.
    void BindColour(int id, Setting<Pixel> setting);
    // A drop-down list of texts.
    void BindList(int id, Setting<std::string> setting);
    void BindLabel(int id, std::function<std::string()> text);
    // Without `offered`, the button is always enabled; with it, only while it says so.
    void BindButton(int id, std::function<void()> action, std::function<bool()> offered = {});

    // Makes the controls show the present values.
    void Update();

    bool PreTranslateMessage(MSG* message) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Binding {
        std::function<void()> show{};
        std::function<void(UINT code)> notify{};
    };

    void ShowText(int id, const std::string& text) const;

    std::map<int, Binding> m_bindings;
    std::function<void()> m_done;
    bool m_updating = false;
    int m_typedIn = 0; // the edit whose text is being applied, and must stay as it is
};

constexpr COLORREF ColorRefOf(Pixel colour)
{
    return RGB(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// An opaque colour; nothing on Cancel.
std::optional<Pixel> ChooseColour(Pixel initial);

} // namespace cg
