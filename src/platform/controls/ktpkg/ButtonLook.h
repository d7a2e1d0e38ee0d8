#pragma once

#include "platform/base/Handles.h"
#include "platform/image/Picture.h"

#include <array>
#include <optional>
#include <string>

#include <windows.h>

namespace controls {

enum class ButtonState {
    Normal,
    Selected,
    Disabled
};

// What a button shows in one of its states.
struct StateLook {
    std::string text;
    SharedPicture picture;
    DWORD glyph = 0;
    std::optional<COLORREF> textColour;
    std::optional<COLORREF> backColour;
    std::optional<COLORREF> glyphColour;
    std::shared_ptr<HFONT__> font;
    DWORD level = 0;
};

// The properties of a button.
class ButtonLook {
public:
    // Named pictures and texts come from the resources of this module.
    explicit ButtonLook(HINSTANCE resources) : m_resources{resources} {}

    // Takes a property string, or a plain caption for all states.
    void Parse(const char* text);
    // The value is a number, a text or a bitmap, as the code says.
    void SetProperty(unsigned code, LPARAM value);
    bool HasColour(unsigned code, COLORREF colour) const;

    const StateLook& In(ButtonState state) const { return m_states[static_cast<size_t>(state)]; }
    const std::string& ToolTip() const { return m_toolTip; }

private:
    template <class Member, class Value>
    void Set(unsigned code, Member member, const Value& value);
    std::string TextOf(unsigned code, LPARAM value) const;
    SharedPicture PictureOf(unsigned code, LPARAM value) const;

    HINSTANCE m_resources;
    std::array<StateLook, 3> m_states;
    std::string m_toolTip;
};

} // namespace controls
