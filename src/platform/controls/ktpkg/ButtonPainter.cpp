/*
 * Paints a button from a ButtonView and keeps nothing between calls. PaintButton picks one
 * painter: the tile and tab styles are looked at before the kind, and a kind without a painter of
 * its own is drawn as a key. A painter settles its colours, draws its background and then leaves
 * the contents to shared helpers; the order matters, as later steps paint over earlier ones.
 * PictureRect uses the same measures as the painters, so a caller can learn the room for a picture
 * without painting.
 */
#include "platform/controls/ktpkg/ButtonPainter.h"

#include "platform/controls/ControlMessages.h"
#include "platform/controls/common/Drawing.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Bitmaps.h"
#include "platform/image/PictureOps.h"

#include <algorithm>
#include <optional>

namespace controls {
namespace {

constexpr int TILE_BORDER = 3;
constexpr int BUTTON_PADDING = 2;
constexpr int TEXT_INDENT = 3;
constexpr int TAB_UNDERLINE = 2;
// Counts on the scale that ends at CHANNEL_MAX, not in per cent.
constexpr unsigned DISABLED_OPACITY = 70;

DWORD KindOf(const ButtonView& view)
{
    return view.style & KTB_KIND_MASK;
}

LOGFONT CaptionFont(const ButtonView& view)
{
    LOGFONT font{};
    // The look's own font comes first, then the window's. GetObject answers 0 if there is neither,
    // and the system's default font steps in.
    const HGDIOBJ own = view.look.font ? view.look.font.get() : view.font;
    if (!GetObject(own, sizeof font, &font))
        GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    if (view.style & KTB_BOLD)
        font.lfWeight = FW_BOLD;
    return font;
}

// A font made from a description, selected while it lives.
class SelectedFont {
public:
    SelectedFont(HDC dc, const LOGFONT& description)
        : m_font{CreateFontIndirect(&description)}, m_selected{dc, m_font.get()}
    {
    }

private:
    // The order of these two fields matters: the font must exist before it is selected, and as
    // members are destroyed in reverse, the selection ends before the font is deleted.
    UniqueFont m_font;
    ScopedSelect m_selected;
};

// The size of the text in the selected font.
SIZE Extent(HDC dc, const std::string& text, UINT format, int width)
{
    // DT_CALCRECT draws nothing but adjusts the rectangle. As it starts at 0, its right and bottom
    // edges are the size of the text.
    RECT extent{0, 0, width, 0};
    DrawText(dc, text.c_str(), -1, &extent, format | DT_CALCRECT);
    return {extent.right, extent.bottom};
}

SIZE Measure(HDC dc, const LOGFONT& description, const std::string& text, UINT format, int width)
{
    const SelectedFont font{dc, description};
    return Extent(dc, text, format, width);
}

int LineHeight(const ButtonView& view)
{
    // The height of a single line comes from the font, so one letter is enough. The memory context
    // makes this work without a target to paint on.
    return Measure(MemoryDC{}, CaptionFont(view), "X", DT_SINGLELINE, 0).cy;
}

void DrawUpwards(HDC dc, const RECT& area, const std::string& text, LOGFONT description)
{
    constexpr int quarterTurn = 900;
    // The text is measured lying flat, before the font is turned, so its height later counts
    // across the area and its width along it. A text of 60 by 16 in an area 20 wide and 100 high
    // starts 2 from the left and 20 above the bottom, and climbs from there.
    const SIZE extent = Measure(dc, description, text, DT_SINGLELINE | DT_NOPREFIX, 0);
    description.lfEscapement = description.lfOrientation = quarterTurn;
    const UniqueFont font{CreateFontIndirect(&description)};
    const ScopedSelect selected{dc, font.get()};
    TextOut(dc, area.left + (Width(area) - extent.cy) / 2, area.bottom - (Height(area) - extent.cx) / 2, text.c_str(),
            static_cast<int>(text.size()));
}

// A caption that is too wide is wrapped where there is room, else set a little smaller, else cut short.
void DrawCaption(HDC dc, RECT area, const ButtonView& view, COLORREF colour, bool fixedCaption)
{
    const std::string& text = view.look.text;
    if (text.empty())
        return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, view.enabled ? colour : colour::disabledText);
    LOGFONT description = CaptionFont(view);
    if (view.style & KTB_VERTICAL)
        return DrawUpwards(dc, area, text, description);

    // In a fixed caption "&" marks the access key; in other texts it is an ordinary character and
    // is drawn as such.
    UINT format = fixedCaption ? 0 : DT_NOPREFIX;
    format |= (view.style & KTB_LEFT) ? DT_LEFT : (view.style & KTB_RIGHT) ? DT_RIGHT : DT_CENTER;
    // Under Wine each selection of a font asks the X display for its defaults: one serves to measure and to draw.
    std::optional<SelectedFont> font{std::in_place, dc, description};
    const SIZE wrapped = Extent(dc, text, format | DT_WORDBREAK, Width(area));
    // The width is checked too, since word wrapping does not split a long word: the measured width
    // then exceeds the one asked for.
    if (wrapped.cx <= Width(area) && wrapped.cy <= Height(area)) {
        format |= DT_WORDBREAK;
        // DT_VCENTER works only on single lines, so a wrapped text is centred by moving the top:
        // 26 high in an area of 40, it starts 7 lower.
        area.top += (Height(area) - wrapped.cy) / 2;
    }
    else {
        constexpr int mostShrinking = 2;
        format |= DT_SINGLELINE | DT_VCENTER;
        // The height is negative, so adding one makes the letters a pixel smaller: -13 becomes -12
        // and at most -11. Stopping at -1 avoids 0, which would ask for the default size.
        for (int i = 0; fixedCaption && i < mostShrinking && description.lfHeight < -1; ++i) {
            if (Extent(dc, text, format, 0).cx > Width(area)) {
                ++description.lfHeight;
                font.reset();
                font.emplace(dc, description);
            }
        }
        format |= fixedCaption ? 0 : DT_END_ELLIPSIS;
    }
    DrawText(dc, text.c_str(), -1, &area, format);
}

RECT TextArea(const ButtonView& view, RECT area)
{
    if (view.style & (KTB_LEFT | KTB_RIGHT))
        InflateRect(&area, -TEXT_INDENT, 0);
    return area;
}

// Centres the picture, keeping its shape. It shrinks to fit, and grows only when asked to.
void DrawPicture(HDC dc, const RECT& area, const ButtonView& view, COLORREF background, bool grow)
{
    if (!view.look.picture || IsRectEmpty(&area))
        return;
    const Picture& picture = *view.look.picture;
    const bool fits = picture.width <= Width(area) && picture.height <= Height(area);
    const bool exact = picture.width == Width(area) && picture.height == Height(area);
    // An empty result means that the picture is drawn as it is, because it has the exact size or
    // because it fits and need not grow.
    const Picture scaled = exact || (fits && !grow) ? Picture{} : FitPicture(picture, Width(area), Height(area));
    const Picture& shown = scaled.Empty() ? picture : scaled;

    // The picture is blended onto the background colour first, so that its transparent parts, and
    // a disabled picture as a whole, let that colour show through.
    Picture canvas{shown.width, shown.height, PixelFromColorRef(background)};
    DrawOver(canvas, shown, 0, 0, view.enabled ? CHANNEL_MAX : DISABLED_OPACITY);
    const int left = area.left + (Width(area) - shown.width) / 2;
    const int top = area.top + (Height(area) - shown.height) / 2;
    PaintPicture(dc, {left, top, left + shown.width, top + shown.height}, canvas);
}

// Picture, glyph and caption on a plain background; a caption goes beside a picture.
void DrawContents(HDC dc, RECT area, const ButtonView& view, COLORREF background)
{
    const COLORREF ink = view.look.textColour.value_or(TextColourOn(background));
    RECT pictureArea = area;
    if (view.look.picture && !view.look.text.empty()) {
        // The picture gets its width and the padding on both sides, but no more than the area has.
        // With a picture 16 wide and an area starting at 0, the caption begins at 20.
        pictureArea.right = std::min(area.right, area.left + view.look.picture->width + 2 * BUTTON_PADDING);
        area.left = pictureArea.right;
    }
    DrawPicture(dc, pictureArea, view, background, false);
    DrawGlyph(dc, area, view.look.glyph, view.enabled ? view.look.glyphColour.value_or(ink) : colour::disabledText);
    // The text of a display is treated as changing content: it is cut with an ellipsis rather than
    // set smaller.
    DrawCaption(dc, TextArea(view, area), view, ink, KindOf(view) != KTB_DISPLAY);
}

void DrawFocus(HDC dc, const ButtonView& view)
{
    if (!view.focused)
        return;
    const RECT rect = Deflated(view.bounds, BUTTON_PADDING);
    SetTextColor(dc, colour::text);
    DrawFocusRect(dc, &rect);
}

void PaintKey(HDC dc, const ButtonView& view)
{
    // A disabled button is not lit, even when it is checked.
    const bool lit = view.enabled && (view.checked || view.hot || view.pressed);
    const COLORREF usual = !view.enabled ? colour::disabledFace : view.checked ? colour::checkedFace : colour::face;
    const COLORREF face = ActiveFace(view.look.backColour.value_or(usual), view.hot, view.pressed);
    DrawPlate(dc, view.bounds, face, lit ? colour::accent : view.enabled ? colour::border : colour::faintBorder);
    // A colour of its own, or a picture that fills the button, would hide the checked face.
    if (lit && view.checked && (view.look.backColour || view.look.picture))
        DrawPlate(dc, Deflated(view.bounds, 1), face, colour::accent);
    // With a picture the contents are laid out in PictureRect, so that painting agrees with what
    // callers are told.
    DrawContents(dc, view.look.picture ? PictureRect(view) : Deflated(view.bounds, 1), view, face);
    DrawFocus(dc, view);
}

void PaintTab(HDC dc, const ButtonView& view)
{
    const RECT& bounds = view.bounds;
    // An unchecked tab gets here only when it is hot, so !view.checked stands for hot; a checked
    // tab shows no hover. A tab that is neither leaves the parent's background visible.
    if (view.checked || view.hot)
        FillSolid(dc, bounds, ActiveFace(colour::face, !view.checked, view.pressed));
    FillSolid(dc, {bounds.left, bounds.bottom - (view.checked ? TAB_UNDERLINE : 1), bounds.right, bounds.bottom},
              view.checked ? colour::accent : colour::border);
    DrawCaption(dc, Deflated(bounds, 1), view, view.checked ? colour::accent : colour::text, true);
    DrawFocus(dc, view);
}

void PaintTile(HDC dc, const ButtonView& view)
{
    // The well drawn next covers all but a rim of TILE_BORDER, so a colour of the button's own
    // shows as a frame.
    DrawPlate(dc, view.bounds, view.look.backColour.value_or(view.checked ? colour::accent : colour::faintBorder),
              view.checked ? colour::well : colour::border);
    const RECT inside = Deflated(view.bounds, TILE_BORDER);
    const RECT picture = PictureRect(view);
    FillSolid(dc, inside, colour::well);
    FillSolid(dc, picture, colour::screen);
    DrawPicture(dc, picture, view, colour::screen, true);
    DrawCaption(dc, {inside.left + 1, picture.bottom, inside.right - 1, inside.bottom}, view,
                view.look.textColour.value_or(colour::lightText), false);
}

void PaintMonitor(HDC dc, const ButtonView& view)
{
    const COLORREF background = view.look.backColour.value_or(colour::screen);
    DrawPlate(dc, view.bounds, background, view.checked ? colour::accent : colour::border);
    DrawPicture(dc, PictureRect(view), view, background, true);
    if (!view.look.picture)
        DrawCaption(dc, view.bounds, view, view.look.textColour.value_or(TextColourOn(background)), false);
}

void PaintLabel(HDC dc, const ButtonView& view)
{
    if (view.look.backColour)
        FillSolid(dc, view.bounds, *view.look.backColour);
    // Without a colour of its own the label fills nothing. The system's face colour then only
    // serves to choose the ink and to blend the picture.
    DrawContents(dc, view.bounds, view, view.look.backColour.value_or(GetSysColor(COLOR_BTNFACE)));
}

void PaintPanel(HDC dc, const ButtonView& view)
{
    const COLORREF face = view.look.backColour.value_or(GetSysColor(COLOR_BTNFACE));
    DrawPlate(dc, view.bounds, face, colour::faintBorder);
    RECT heading = Deflated(view.bounds, 1);
    // A level caption takes one line at the top of the panel, while a vertical one needs the full
    // height.
    if (!(view.style & KTB_VERTICAL))
        heading.bottom = std::min(heading.bottom, heading.top + LineHeight(view) + BUTTON_PADDING);
    DrawContents(dc, heading, view, face);
}

void PaintDisplay(HDC dc, const ButtonView& view)
{
    const COLORREF face = view.look.backColour.value_or(view.enabled ? colour::face : colour::disabledFace);
    DrawPlate(dc, view.bounds, face, colour::faintBorder);
    DrawContents(dc, Deflated(view.bounds, 1), view, face);
}

void PaintMeter(HDC dc, const ButtonView& view)
{
    // The bar is lightened so that the dark caption reads on any colour.
    constexpr int lightening = 45;
    constexpr COLORREF colourMask = 0xFFFFFF;
    DrawPlate(dc, view.bounds, colour::face, colour::border);
    RECT bar = Deflated(view.bounds, 1);
    // One number holds both parts: the low 24 bits are the bar's colour, and the level is read
    // from CTL_LEVEL_SHIFT upwards. CTL_LEVEL_FULL fills the whole width.
    const auto level = static_cast<int>(view.look.level >> CTL_LEVEL_SHIFT & CTL_LEVEL_FULL);
    bar.right = bar.left + MulDiv(Width(bar), level, CTL_LEVEL_FULL);
    FillSolid(dc, bar, Mix(view.look.level & colourMask, colour::face, lightening));
    DrawCaption(dc, view.bounds, view, colour::text, false);
}

} // namespace

RECT PictureRect(const ButtonView& view)
{
    if (KindOf(view) == KTB_LABEL)
        return view.bounds;
    if (!(view.style & KTB_TILE))
        return Deflated(view.bounds, KindOf(view) == KTB_PICTURE ? 1 : BUTTON_PADDING);
    RECT area = Deflated(view.bounds, TILE_BORDER);
    // Leaves one line for the caption. In a tile 100 high with lines of 16, the picture ends at 97
    // - 16 - 1 = 80. The maximum keeps the area from turning inside out in a low tile; it is then
    // empty and no picture is drawn.
    area.bottom = std::max(area.top, area.bottom - LineHeight(view) - 1);
    return area;
}

void PaintButton(HDC dc, const ButtonView& view)
{
    if (view.style & KTB_TILE)
        return PaintTile(dc, view);
    if (view.style & KTB_TAB)
        return PaintTab(dc, view);
    switch (KindOf(view)) {
    case KTB_PANEL:
        return PaintPanel(dc, view);
    case KTB_LABEL:
        return PaintLabel(dc, view);
    case KTB_DISPLAY:
        return PaintDisplay(dc, view);
    case KTB_METER:
        return PaintMeter(dc, view);
    case KTB_PICTURE:
        return PaintMonitor(dc, view);
    default:
        return PaintKey(dc, view);
    }
}

} // namespace controls
