#pragma once

#include "platform/cgeditor/render/Geometry.h"
#include "platform/image/Picture.h"

#include <span>
#include <vector>

// Anti-aliased painting: how much of each pixel a figure covers, and laying a colour on through that.
namespace cg {

struct Segment {
    Point from;
    Point to;
};

// A rectangle of pixels, each covered from 0 to 1. Figures are given in the picture's pixels and clipped.
class Coverage {
public:
    explicit Coverage(const PictureArea& area);

    // Sets the coverage to the inside of closed outlines.
    void Fill(std::span<const Segment> outlines);
    // Adds everything within `radius` rows of the segments; a row is as long as `stretch` columns.
    void Stroke(std::span<const Segment> segments, float radius, float stretch);
    void Blur(int radius);

    void Paint(Picture& canvas, Pixel colour, int shiftX = 0, int shiftY = 0) const;

private:
    void AddCrossing(int y, float enter, float leave, float height);
    void StrokeSegment(Segment segment, float radius, float stretch);
    Segment Local(const Segment& segment) const;
    float* Row(int y) { return m_values.data() + static_cast<std::size_t>(y) * m_stride; }

    PictureArea m_area;
    int m_stride;
    std::vector<float> m_values;
};

// The whole pixels of `canvas`, and of a margin around it, that the bounds touch. May be empty.
PictureArea PixelsUnder(const Bounds& bounds, const Picture& canvas, int margin = 0);

// Lays a box over the canvas, in a colour that changes from left to right or from top to bottom.
void PaintBox(Picture& canvas, const Bounds& box, Pixel colour, Pixel endColour, bool blendsDown = false);

inline void PaintBox(Picture& canvas, const Bounds& box, Pixel colour)
{
    PaintBox(canvas, box, colour, colour);
}

constexpr Pixel WithAlpha(Pixel colour, unsigned alpha)
{
    return MakePixel(RedOf(colour), GreenOf(colour), BlueOf(colour), alpha);
}

} // namespace cg
