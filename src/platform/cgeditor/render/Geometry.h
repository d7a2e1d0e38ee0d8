#pragma once

#include "platform/cgeditor/page/Page.h"

#include <algorithm>

namespace cg {

struct Point {
    float x = 0;
    float y = 0;
};

struct Bounds {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    bool Holds(Point point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
    Bounds Grown(float x, float y) const { return {left - x, top - y, right + x, bottom + y}; }
    Bounds Joined(const Bounds& other) const
    {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

inline Bounds BoundsOf(const Shape& shape)
{
    return {static_cast<float>(shape.x), static_cast<float>(shape.y), static_cast<float>(shape.x + shape.width),
            static_cast<float>(shape.y + shape.height)};
}

// How many page units across look as long as one unit down, on a screen of this aspect.
constexpr float UnitStretch(float aspect)
{
    return PAGE_WIDTH / (PAGE_HEIGHT * aspect);
}

// How a page falls on pixels, which need not be square.
struct View {
    int width = 0; // of one screen
    int height = 0;
    float aspect = 4.0F / 3; // of the screen as the viewer sees it
    Point scroll{};          // the page point at pixel (0, 0)

    float ScaleX() const { return static_cast<float>(width) / PAGE_WIDTH; }
    float ScaleY() const { return static_cast<float>(height) / PAGE_HEIGHT; }
    Point ToPixels(Point point) const { return {(point.x - scroll.x) * ScaleX(), (point.y - scroll.y) * ScaleY()}; }
    Point ToPage(Point pixel) const { return {pixel.x / ScaleX() + scroll.x, pixel.y / ScaleY() + scroll.y}; }
    Bounds ToPixels(const Bounds& bounds) const
    {
        const Point first = ToPixels(Point{bounds.left, bounds.top});
        const Point last = ToPixels(Point{bounds.right, bounds.bottom});
        return {first.x, first.y, last.x, last.y};
    }
};

} // namespace cg
