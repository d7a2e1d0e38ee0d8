/*
 * Turns property codes and values into the looks of a button's three states. A property string is
 * split into code and value pairs, and each pair goes through SetProperty, just like a property
 * that is set singly. The bits of the code say which property is meant, how the value is to be
 * read and which states take it. Texts, fonts and pictures are resolved once, and Set then hands
 * the same result to the states concerned. The tool tip stands outside the states.
 */
#include "platform/controls/ktpkg/ButtonLook.h"

#include "platform/controls/ControlMessages.h"
#include "platform/controls/common/ControlWindow.h"
#include "platform/controls/common/PropertyString.h"
#include "platform/image/Bitmaps.h"

namespace controls {
namespace {

constexpr COLORREF COLOUR_MASK = 0xFFFFFF;

const char* AsPointer(LPARAM value)
{
    const char* const text = TextAt(value);
    return text ? text : "";
}

// A code without state bits means all states. The bit of state 0 is CTL_NORMAL and the others
// follow by shifting, so ButtonState must keep the order of the bits: Disabled, state 2, is tested
// with CTL_NORMAL << 2.
bool AppliesTo(unsigned code, size_t state)
{
    return (code & CTL_ALL_STATES) == 0 || (code & (CTL_NORMAL << state)) != 0;
}

Picture ResourcePicture(HINSTANCE module, const char* name)
{
    const UniqueBitmap bitmap{static_cast<HBITMAP>(LoadImage(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))};
    return bitmap ? PictureFromBitmap(bitmap.get()) : Picture{};
}

// Expects a hexadecimal word, a blank and a face name. "80C Arial" is 12 points bold: the low byte
// is 0x0C and bit 0x800 is set; at 96 dots per inch the height becomes -MulDiv(12, 96, 72) = -16.
// Without a blank the result is null, and the painter falls back to the window's font.
std::shared_ptr<HFONT__> MakeFont(const std::string& description)
{
    constexpr unsigned sizeMask = 0xFF;
    constexpr unsigned boldFlag = 0x800;
    constexpr int pointsPerInch = 72;
    const unsigned long word = ParseHex(description);
    const size_t blank = description.find(' ');
    if (blank == std::string::npos)
        return nullptr;

    LOGFONT font{};
    font.lfHeight = -MulDiv(static_cast<int>(word & sizeMask), GetDeviceCaps(WindowDC{}, LOGPIXELSY), pointsPerInch);
    font.lfWeight = (word & boldFlag) ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // Copying one character less than the array holds keeps the final zero from LOGFONT{}, so a
    // long name is cut but still terminated.
    description.copy(font.lfFaceName, LF_FACESIZE - 1, blank + 1);
    return UniqueFont{CreateFontIndirect(&font)};
}

} // namespace

template <class Member, class Value>
void ButtonLook::Set(unsigned code, Member member, const Value& value)
{
    for (size_t state = 0; state < m_states.size(); ++state) {
        if (AppliesTo(code, state))
            m_states[state].*member = value;
    }
}

void ButtonLook::Parse(const char* text)
{
    const auto properties = ParsePropertyString(text);
    if (!properties)
        return Set(CTL_ALL_STATES, &StateLook::text, text);

    for (const Property& property : *properties) {
        // No text can hold a bitmap's handle.
        if ((property.code & CTL_IS_HANDLE) == CTL_IS_HANDLE)
            continue;
        // The pointer is needed only during the call, because SetProperty copies the text or loads
        // the picture it names.
        SetProperty(property.code, (property.code & CTL_IS_TEXT) ? reinterpret_cast<LPARAM>(property.value.c_str())
                                                                 : static_cast<LPARAM>(ParseHex(property.value)));
    }
}

void ButtonLook::SetProperty(unsigned code, LPARAM value)
{
    if (code == CTL_TOOLTIP) {
        m_toolTip = AsPointer(value);
        return;
    }
    const auto number = static_cast<DWORD>(value);
    switch (code & CTL_PROPERTY_MASK) {
    case CTL_TEXT:
        return Set(code, &StateLook::text, TextOf(code, value));
    case CTL_PICTURE:
        // Glyph and picture displace each other: a picture sets the glyph to 0, and for a glyph
        // PictureOf answers null.
        Set(code, &StateLook::glyph, (code & CTL_IS_GLYPH) ? number : 0);
        return Set(code, &StateLook::picture, PictureOf(code, value));
    case CTL_TEXT_COLOUR:
        return Set(code, &StateLook::textColour, number & COLOUR_MASK);
    case CTL_BACK_COLOUR:
        return Set(code, &StateLook::backColour, number & COLOUR_MASK);
    case CTL_GLYPH_COLOUR:
        return Set(code, &StateLook::glyphColour, number & COLOUR_MASK);
    case CTL_FONT:
        return Set(code, &StateLook::font, MakeFont(TextOf(code, value)));
    case CTL_LEVEL:
        return Set(code, &StateLook::level, number);
    default:
        return;
    }
}

// True only if each state the code addresses has exactly this colour. A state without a colour of
// its own counts as different.
bool ButtonLook::HasColour(unsigned code, COLORREF colour) const
{
    const auto member = (code & CTL_PROPERTY_MASK) == CTL_TEXT_COLOUR ? &StateLook::textColour : &StateLook::backColour;
    for (size_t state = 0; state < m_states.size(); ++state) {
        if (AppliesTo(code, state) && m_states[state].*member != colour)
            return false;
    }
    return true;
}

std::string ButtonLook::TextOf(unsigned code, LPARAM value) const
{
    if (code & CTL_IS_TEXT)
        return AsPointer(value);
    // The zeroed buffer yields an empty text when the resource is not found.
    std::array<char, MAX_PATH> text{};
    LoadString(m_resources, LOWORD(value), text.data(), static_cast<int>(text.size()));
    return text.data();
}

SharedPicture ButtonLook::PictureOf(unsigned code, LPARAM value) const
{
    if (value == 0 || (code & CTL_IS_GLYPH))
        return nullptr;

    Picture picture;
    if ((code & CTL_IS_HANDLE) == CTL_IS_HANDLE) {
        const auto bitmap = reinterpret_cast<HBITMAP>(value);
        // A value that is no bitmap gives no picture, and is not taken over either.
        if (GetObjectType(bitmap) != OBJ_BITMAP)
            return nullptr;
        // Only the pixels are kept, so a bitmap that was handed over has done its work here.
        const UniqueBitmap owned{(code & CTL_TAKE_OVER) ? bitmap : nullptr};
        // The bitmap must still exist here; if it was taken over, it is deleted at the end of this
        // block.
        picture = PictureFromBitmap(bitmap);
    }
    else {
        picture = ResourcePicture(m_resources, (code & CTL_IS_TEXT) ? AsPointer(value) : MAKEINTRESOURCE(value));
    }
    return picture.Empty() ? nullptr : Share(std::move(picture));
}

} // namespace controls
