/*
 * Takes a picture from a file or the scrap book, keys out a colour and places the result on a
 * clear screen that can be previewed, played or stored. SetPicture resets placement and key; page
 * fields, clicks and commands then change the same members, and Update rebuilds the keyed copy and
 * refreshes page and window. Screen renders the output alone, while Compose lays it over the
 * studio's backdrop with guides for the operator.
 */
#include "platform/effects/LogoComposer.h"

#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/Studio.h"
#include "platform/effects/ColourKey.h"
#include "platform/effects/EffectsCommands.h"
#include "platform/effects/EffectsIds.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "platform/image/PictureLoader.h"
#include "platform/image/PictureOps.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/Pickers.h"
#include "platform/toolkit/TabHost.h"
#include "platform/toolkit/ToolkitFont.h"

#include <cmath>

using namespace cg;

namespace fx {
namespace {

constexpr double FIRST_SHARE = 0.25; // of the screen, at most, until the operator sizes it
constexpr int FULL_DEPTH = 32;
constexpr int HINT_POINTS = 10;
constexpr Range LOGO_XS{-PAGE_WIDTH, PAGE_WIDTH};
constexpr Range LOGO_YS{-PAGE_HEIGHT, PAGE_HEIGHT};
constexpr Range LOGO_WIDTHS{SHAPE_WIDTHS.low, PAGE_WIDTH};

} // namespace

// Ties a page control to a member. The getter gives nothing while there is no picture, and the
// setter goes through Update so that the keyed copy follows. The lambdas hold a reference, so
// `value` must outlive the page's use of them, as a member does.
template <class Value>
Setting<Value> LogoComposer::SettingOf(Value& value)
{
    return {[&] { return m_picture.Empty() ? std::nullopt : std::optional{value}; },
            [&](Value chosen) {
                value = chosen;
                Update();
            }};
}

void LogoComposer::CreatePage(HWND bar)
{
    if (m_page.HasWindow())
        return;
    m_page.Open(CreateTabHost(bar), "Logo", IDD_LC_LOGO, [this] { SetFocus(m_hWnd); });
    m_page.BindButton(IDC_LC_LOAD, [this] { ChoosePicture(); });
    m_page.BindButton(IDC_LC_CUE, [this] { RunCommand(CGCMD_SETUP); });
    m_page.BindButton(IDC_LC_TAKE, [this] { RunCommand(CGCMD_TAKE); });
    m_page.BindCheck(IDC_LC_KEYED, SettingOf(m_keyed));
    // Only the getter is borrowed: choosing a colour must also switch keying on, which
    // SetKeyColour does.
    m_page.BindColour(IDC_LC_KEY_COLOUR, {SettingOf(m_keyColour).get, [this](Pixel colour) { SetKeyColour(colour); }});
    m_page.BindNumber(IDC_LC_TOLERANCE, PERCENTAGES, SettingOf(m_keyRange));
    m_page.BindNumber(IDC_LC_X, LOGO_XS, SettingOf(m_x));
    m_page.BindNumber(IDC_LC_Y, LOGO_YS, SettingOf(m_y));
    m_page.BindNumber(IDC_LC_WIDTH, LOGO_WIDTHS, SettingOf(m_width));
    m_page.BindNumber(IDC_LC_OPACITY, PERCENTAGES, SettingOf(m_opacity));
    Update();
}

void LogoComposer::Update()
{
    // Keyed afresh from the untouched m_picture each time, so a lower tolerance brings pixels
    // back.
    m_logo = m_keyed ? KeyOut(m_picture, m_keyColour, m_keyRange) : m_picture;
    for (const int button : {IDC_LC_CUE, IDC_LC_TAKE})
        EnableWindow(m_page.Item(button), !m_picture.Empty());
    m_page.Update();
    Redraw();
}

void LogoComposer::ChoosePicture()
{
    const HWND owner = GetAncestor(m_hWnd, GA_ROOT);
    Picture picture;
    PictureSourceRecord source;
    PictureTargetRecord target{.picture = &picture};
    const int result = PickImage(owner, source, target, "Load Logo");
    if (result == PICTURE_OK)
        SetPicture(std::move(picture));
    else if (result != PICK_IMAGE_CANCELLED)
        ToolkitMessageBox(owner, "The picture " + source.name + " could not be loaded.", "Logo Compose",
                          MB_ICONEXCLAMATION);
}

// A whole screen stays as it is. Anything else starts small, in the top right corner of the safe area.
void LogoComposer::SetPicture(Picture picture)
{
    const View view = RasterView();
    const bool isScreen = picture.width == view.width && picture.height == view.height;
    const NamedPicture named{.picture = std::move(picture)};
    const Shape shape = ShapeForPicture(named, isScreen ? 1.0 : FIRST_SHARE);
    m_picture = named.picture;
    // Kept as a ratio so that Place can work out the height for any width: a shape 200 by 100
    // gives 0.5, and a width of 300 then gives a height of 150.
    m_tallness = static_cast<double>(shape.height) / shape.width;
    m_width = shape.width;
    m_x = isScreen ? 0 : SAFE_RIGHT - shape.width;
    m_y = isScreen ? 0 : SAFE_TOP;
    m_opacity = PERCENTAGES.high;
    m_keyed = false;
    // The top left pixel is offered as the key colour, so the picture must not be empty. Keying
    // stays off until it is asked for.
    m_keyColour = m_picture.At(0, 0) | PIXEL_BLACK;
    Update();
}

void LogoComposer::SetKeyColour(Pixel colour)
{
    m_keyColour = colour | PIXEL_BLACK;
    m_keyed = true;
    Update();
}

Bounds LogoComposer::Place() const
{
    const int height = SHAPE_HEIGHTS.Clamp(std::lround(m_width * m_tallness));
    return BoundsOf({.x = m_x, .y = m_y, .width = m_width, .height = height});
}

Picture LogoComposer::Screen(const View& view) const
{
    Picture screen{view.width, view.height};
    const Bounds box = view.ToPixels(Place());
    const int width = std::lround(box.Width());
    const int height = std::lround(box.Height());
    // A small logo in a small view can round to no pixels at all; the screen then stays clear and
    // nothing is scaled to a size of zero.
    if (m_picture.Empty() || width == 0 || height == 0)
        return screen;
    DrawOver(screen, ScalePicture(m_logo, width, height), std::lround(box.left), std::lround(box.top),
             m_opacity * CHANNEL_MAX / PERCENTAGES.high);
    return screen;
}

Picture LogoComposer::Compose(const View& view)
{
    Picture canvas = TheStudio().Backdrop(view);
    // The safe area and the frame are drawn after this and not in Screen, which keeps them out of
    // the preview, the played still and the scrap book.
    DrawOver(canvas, Screen(view));
    DrawSafeArea(canvas, view);
    if (!m_picture.Empty())
        DrawFrame(canvas, view.ToPixels(Place()), SELECTION_COLOUR);
    return canvas;
}

void LogoComposer::PaintOverlay(HDC dc)
{
    if (!m_picture.Empty())
        return;
    const View view = CurrentView();
    RECT area{0, 0, view.width, view.height};
    const ScopedSelect font{dc, ToolkitFont(HINT_POINTS)};
    SetTextColor(dc, ColorRefOf(PIXEL_WHITE));
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, "Load a picture, or drag one here from the scrap book.", -1, &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

LPCSTR LogoComposer::CursorAt(Point point) const
{
    if (m_picture.Empty() || !Place().Holds(point))
        return IDC_ARROW;
    return m_picking ? IDC_CROSS : IDC_SIZEALL;
}

void LogoComposer::OnPress(Point from, UINT)
{
    const Bounds place = Place();
    if (m_picture.Empty() || !place.Holds(from))
        return;
    // The exchange ends the pick with this one click. A click beside the logo has returned above
    // and leaves the pick pending.
    if (std::exchange(m_picking, false)) {
        // A share of 1 would index past the end: with 200 pixels it gives 200, which is cut to
        // 199. The colour is read from m_picture, so a part already keyed out can still be picked.
        const auto indexOf = [](float share, int count) {
            return std::min(static_cast<int>(share * static_cast<float>(count)), count - 1);
        };
        return SetKeyColour(m_picture.At(indexOf((from.x - place.left) / place.Width(), m_picture.width),
                                         indexOf((from.y - place.top) / place.Height(), m_picture.height)));
    }
    // Counts from the place at the press, not from the last move, so rounding does not add up.
    // With the left edge at 40, a press at 50 and a move to 65 give an x of 55.
    BeginDrag([this, from, place](Point to) {
        m_x = LOGO_XS.Clamp(std::lround(place.left + to.x - from.x));
        m_y = LOGO_YS.Clamp(std::lround(place.top + to.y - from.y));
        // The key does not depend on the place, so a move does without Update and its keying.
        m_page.Update();
        Redraw();
    });
}

void LogoComposer::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_DELETE)
        RunCommand(CGID_DELETE);
}

bool LogoComposer::RunCommand(UINT id)
{
    if (m_picture.Empty())
        return false;
    switch (id) {
    case CGCMD_SETUP:
        board::ShowPreview(Share(Screen(RasterView())));
        return true;
    case CGCMD_TAKE:
        board::PlayStill(0, Share(Screen(RasterView())));
        return true;
    case CGID_DELETE:
        m_picture = {};
        break;
    case LCID_MAGIC_WAND:
        m_picking = true;
        break;
    case LCID_RESTORE:
        m_keyed = m_picking = false;
        break;
    default:
        return false;
    }
    // Previewing and playing have returned above, as they change nothing here. After a deletion
    // this empties the keyed copy too and disables the buttons.
    Update();
    return true;
}

bool LogoComposer::OnScrapbookNotify(WPARAM code, ScrapbookRecord& record)
{
    if (code == SBN_HITTEST)
        return record.accepted = true;
    if (code == SBN_ADD && !m_picture.Empty()) {
        // The whole screen, so that the logo comes back in its place, here or on a page.
        record.kind = SCRAP_PICTURE;
        record.image = EncodeDib(Screen(RasterView()), FULL_DEPTH);
        return SB_Add(record) != 0;
    }
    // An add without a picture also gets here and, like an unknown code, ends with an empty
    // picture and false.
    Picture dropped = code == SBN_DROP ? DecodePicture(record.image.empty() ? record.data : record.image) : Picture{};
    if (dropped.Empty())
        return false;
    SetPicture(std::move(dropped));
    return true;
}

} // namespace fx
