/*
 * Cuts a rendered page down to its ink once, then draws that ink moved, scaled and faded for each
 * keyframe. BoundsAt does the geometry in floating point, and Render rounds it to pixels, so both
 * agree on where the ink lies. Nothing is changed after construction.
 */
#include "platform/cgeditor/play/MovingPage.h"

#include "platform/image/PictureOps.h"

#include <cmath>

namespace cg {

PictureArea InkArea(const Picture& picture)
{
    // The edges start crossed over, so the first row with ink sets them all. Right and bottom are
    // one past the last pixel.
    int left = picture.width;
    int right = 0;
    int top = picture.height;
    int bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        const Pixel* row = picture.Row(y);
        int first = 0;
        int end = picture.width;
        while (first < end && AlphaOf(row[first]) == 0)
            ++first;
        while (first < end && AlphaOf(row[end - 1]) == 0)
            --end;
        if (first < end) {
            left = std::min(left, first);
            right = std::max(right, end);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // A bottom of 0 means that no row had ink.
    return bottom == 0 ? PictureArea{} : PictureArea{left, top, right - left, bottom - top};
}

Picture CropPicture(const Picture& picture, const PictureArea& area)
{
    Picture part{area.width, area.height};
    // The negative offset brings the corner of the area to 0, 0.
    DrawOver(part, picture, -area.x, -area.y);
    return part;
}

// Members are initialised in the order of their declaration, so m_inkArea must stay ahead of m_ink
// in the class.
MovingPage::MovingPage(const Picture& page)
    : m_screen{page.width, page.height}, m_inkArea{InkArea(page)}, m_ink{CropPicture(page, m_inkArea)}
{
}

Bounds MovingPage::BoundsAt(const Keyframe& key) const
{
    const float scale = static_cast<float>(key.scale) / PERCENTAGES.high;
    const Point half{static_cast<float>(m_ink.width) / 2, static_cast<float>(m_ink.height) / 2};
    const Point shift = m_screen.ToPixels(Point{static_cast<float>(key.x), static_cast<float>(key.y)});
    const Point middle{static_cast<float>(m_inkArea.x) + half.x + shift.x,
                       static_cast<float>(m_inkArea.y) + half.y + shift.y};
    // Scaling is about the middle of the ink, not of the screen. Ink 200 by 100 at 100, 50 has its
    // middle at 200, 100; at half scale and no shift it covers 150 to 250 and 75 to 125.
    return Bounds{middle.x, middle.y, middle.x, middle.y}.Grown(half.x * scale, half.y * scale);
}

Picture MovingPage::Render(const Keyframe& key) const
{
    Picture screen{m_screen.width, m_screen.height};
    const Bounds bounds = BoundsAt(key);
    const int width = std::lround(bounds.Width());
    const int height = std::lround(bounds.Height());
    // A page without ink, or one scaled down to nothing, gives a clear screen.
    if (width == 0 || height == 0)
        return screen;

    const auto draw = [&](const Picture& ink) {
        DrawOver(screen, ink, std::lround(bounds.left), std::lround(bounds.top),
                 key.opacity * CHANNEL_MAX / PERCENTAGES.high);
    };
    // At its own size the ink is drawn as it is, without the cost and blur of scaling.
    if (width == m_ink.width && height == m_ink.height)
        draw(m_ink);
    else
        draw(ScalePicture(m_ink, width, height));
    return screen;
}

} // namespace cg
