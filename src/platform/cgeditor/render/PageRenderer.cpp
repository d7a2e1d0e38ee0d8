/*
 * Draws a page in layers: background, then shapes, then texts. A View says how page units fall on
 * pixels and which page point is at the corner, so the same drawing serves a screen, a preview or
 * a scrolling strip. For text, each row's glyph curves are flattened into segments, from which
 * Coverage makes the shadow, the edge and the fill. The measuring functions lay out the same
 * blocks as the drawing does, so that extents and travel match what appears. RasterView reads the
 * board's format and the wide screen switch at each call.
 */
#include "platform/cgeditor/render/PageRenderer.h"

#include "platform/board/Board.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/render/Coverage.h"
#include "platform/cgeditor/render/TextLayout.h"
#include "platform/cgeditor/render/Typeface.h"
#include "platform/image/PictureOps.h"

#include <cmath>
#include <optional>

namespace cg {
namespace {

constexpr int WIDEST_STANDARD_RASTER = 768; // up to here pixels are not square
constexpr float CURVE_TOLERANCE = 0.08F;    // pixels
constexpr float GLYPH_OVERHANG = 0.3F;      // ems that italics and accents may reach out of their cell
constexpr unsigned SHADOW_OPACITY = 170;
constexpr float SHADOW_SOFTNESS = 0.45F; // of its depth

constexpr float WIDE_ASPECT = 16.0F / 9;

// Read by RasterView alone, and without effect on rasters wider than WIDEST_STANDARD_RASTER.
bool g_wideScreen = false;

void AddCurve(std::vector<Segment>& segments, const Curve& curve)
{
    const auto& [from, control, to] = curve;
    // An upper bound for how far the curve strays from its chord. Cutting it into n steps divides
    // that by n squared, hence the square root.
    const float bulge = (std::abs(from.x - 2 * control.x + to.x) + std::abs(from.y - 2 * control.y + to.y)) / 4;
    // From (0, 0) by control (4, 8) to (8, 0) the bulge is 4, which gives 8 steps and an error of
    // at most 0.0625 pixels. A straight line with its control point in the middle takes one step.
    const int steps = 1 + static_cast<int>(std::sqrt(bulge / CURVE_TOLERANCE));
    Point pen = from;
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const float s = 1 - t;
        const Point next{s * s * from.x + 2 * s * t * control.x + t * t * to.x,
                         s * s * from.y + 2 * s * t * control.y + t * t * to.y};
        segments.push_back({pen, next});
        pen = next;
    }
    // Ends on the given point itself, not a computed one, so that outlines stay closed; Fill
    // relies on that.
    segments.push_back({pen, to});
}

// The outlines, in pixels, of those characters of a row that can show on the canvas.
std::vector<Segment> TraceRow(const Row& row, const Line& line, const View& view, const Picture& canvas)
{
    Typeface& typeface = Typeface::For(line.style);
    const auto size = static_cast<float>(line.style.size);
    const float stretch = UnitStretch(view.aspect);
    // An em in pixels. The stretch keeps the proportions of letters where page units or pixels are
    // not square.
    const Point em{size * stretch * view.ScaleX(), size * view.ScaleY()};
    const float margin = InkMargin(line.style);

    std::vector<Segment> segments;
    for (int i = 0; i < row.Count(); ++i) {
        const Bounds cell{row.stops[i], row.baseline - size, row.stops[i + 1], row.baseline};
        // Grown by the margin, so that a character just off the canvas is still traced when its
        // overhang, edge or shadow can reach in.
        const PictureArea seen = PixelsUnder(view.ToPixels(cell.Grown(margin * stretch, margin)), canvas);
        if (seen.width == 0 || seen.height == 0)
            continue;
        const Point origin = view.ToPixels(Point{row.stops[i], row.baseline});
        // Glyph points are in ems from the pen's place on the baseline, with y growing downwards.
        const auto place = [&](Point p) { return Point{origin.x + p.x * em.x, origin.y + p.y * em.y}; };
        // A row may start in the middle of its line, hence `row.first`.
        for (const Curve& curve : typeface.GlyphOf(line.text[row.first + i]).outline)
            AddCurve(segments, {place(curve.from), place(curve.control), place(curve.to)});
    }
    return segments;
}

// `outlines` must not be empty. Looking at end points is enough, as in a closed outline each start
// is the end of another segment.
Bounds BoundsOf(const std::vector<Segment>& outlines)
{
    const auto spot = [](Point point) { return Bounds{point.x, point.y, point.x, point.y}; };
    Bounds bounds = spot(outlines.front().from);
    for (const Segment& segment : outlines)
        bounds = bounds.Joined(spot(segment.to));
    return bounds;
}

void DrawRow(Picture& canvas, const Row& row, const Line& line, const View& view)
{
    const std::vector<Segment> outlines = TraceRow(row, line, view, canvas);
    // A row of spaces, or one off the canvas, has no outlines, and BoundsOf needs at least one.
    if (outlines.empty())
        return;

    const TextStyle& style = line.style;
    // Columns that look as long as one row, now in pixels rather than page units.
    const float stretch = UnitStretch(view.aspect) * view.ScaleX() / view.ScaleY();
    const float edge = static_cast<float>(style.edge) * view.ScaleY();
    const float depth = static_cast<float>(style.shadow) * view.ScaleY();
    const auto softness = static_cast<int>(std::lround(depth * SHADOW_SOFTNESS));
    // The clear border that Blur counts on: one pixel more than its radius.
    const auto spare = static_cast<float>(softness + 1);
    const Bounds ink = BoundsOf(outlines).Grown(edge * stretch + spare, edge + spare);

    // The area may reach beyond the canvas, because ink outside it can still cast a shadow inside.
    // With a depth of 8 and a stretch of 1, the softness is 4 and the margin 8 + 8 + 10 = 26
    // pixels.
    Coverage fill{PixelsUnder(ink, canvas, static_cast<int>(depth * stretch + depth + 2 * spare))};
    fill.Fill(outlines);
    // `fill` has to stay without the stroke, as it is painted last in its own colour.
    Coverage edged = fill;
    if (style.edge > 0)
        edged.Stroke(outlines, edge, stretch);
    if (style.shadow > 0) {
        // Made from the edged figure, so the shadow is that of letter and edge together. The copy
        // leaves `edged` sharp for its own painting.
        Coverage shadow = edged;
        shadow.Blur(softness);
        shadow.Paint(canvas, WithAlpha(style.shadowColour, SHADOW_OPACITY), std::lround(depth * stretch),
                     std::lround(depth));
    }
    // The edge's coverage includes the inside of the letters, so no seam shows between edge and
    // fill.
    if (style.edge > 0)
        edged.Paint(canvas, style.edgeColour);
    fill.Paint(canvas, style.fillColour);
}

void DrawPicture(Picture& canvas, const Shape& shape, const Bounds& box, const PictureSource& pictures)
{
    const PictureArea seen = PixelsUnder(box, canvas);
    // The size of the whole box, not of its visible part, so that a picture partly off the canvas
    // is cropped and not squeezed.
    const int width = std::lround(box.Width());
    const int height = std::lround(box.Height());
    if (seen.width == 0 || seen.height == 0 || !IsSanePictureSize(width, height))
        return;
    // The alpha of the shape's colour serves as the picture's opacity. Without a picture the shape
    // is left out.
    if (const SharedPicture picture = pictures(shape.picture, width, height))
        DrawOver(canvas, *picture, std::lround(box.left), std::lround(box.top), AlphaOf(shape.colour));
}

} // namespace

void SetWideScreen(bool wide)
{
    g_wideScreen = wide;
}

View RasterView()
{
    const board::VideoFormat format = board::GetVideoFormat();
    View view{format.width, format.height};
    // A 1920 by 1080 raster gets its aspect from its own pixels. A 720 by 576 one is taken as 4:3,
    // or 16:9 with the switch on.
    if (format.width > WIDEST_STANDARD_RASTER)
        view.aspect = static_cast<float>(format.width) / static_cast<float>(format.height);
    else if (g_wideScreen)
        view.aspect = WIDE_ASPECT;
    return view;
}

View FittedView(int width, int height)
{
    const float aspect = RasterView().aspect;
    // The largest screen of the raster's aspect that fits: 400 by 400 at 4:3 gives 400 by 300.
    const int fittedWidth = std::min<int>(width, std::lround(static_cast<float>(height) * aspect));
    const int fittedHeight = std::min<int>(height, std::lround(static_cast<float>(width) / aspect));
    return {std::max(fittedWidth, 1), std::max(fittedHeight, 1), aspect};
}

Picture RenderBackground(const Page& page, const View& view, const PictureSource& pictures)
{
    const SharedPicture picture =
        page.background.empty() ? nullptr : pictures(page.background, view.width, view.height);
    // Returns a copy, since callers draw on it while the source's picture is shared. Without a
    // picture it is a blank one of the view's size.
    return picture ? *picture : Picture{view.width, view.height};
}

void DrawShapes(Picture& canvas, const Page& page, const View& view, const PictureSource& pictures)
{
    // In list order, so later shapes cover earlier ones.
    for (const Shape& shape : page.shapes) {
        const Bounds box = view.ToPixels(cg::BoundsOf(shape));
        if (shape.picture.empty())
            PaintBox(canvas, box, shape.colour, shape.endColour, shape.blendsDown);
        else
            DrawPicture(canvas, shape, box, pictures);
    }
}

void DrawTexts(Picture& canvas, const Page& page, const View& view)
{
    for (std::size_t index = 0; index < page.blocks.size(); ++index) {
        const TextBlock block = ShownBlock(page, index, view.aspect);
        const TextLayout layout{block, page.type, view.aspect};
        for (const Row& row : layout.Rows())
            DrawRow(canvas, row, block.lines[row.line], view);
    }
}

Picture RenderPage(const Page& page, const View& view, const PictureSource& pictures)
{
    Picture canvas = RenderBackground(page, view, pictures);
    View shapeView = view;
    // Sideways scroll is for text, which passes over the shapes. The vertical scroll stays, so
    // shapes move along with a roll.
    shapeView.scroll.x = 0;
    DrawShapes(canvas, page, shapeView, pictures);
    DrawTexts(canvas, page, view);
    return canvas;
}

Picture RenderAllOfPage(const Page& page, const View& view, const PictureSource& pictures)
{
    const Bounds extent = ScrollingExtent(page, view.aspect);
    // Content above the page's top is included, and the length is at least one page.
    const float top = std::min(0.0F, extent.top);
    const float length = std::max(static_cast<float>(PAGE_HEIGHT), extent.bottom) - top;
    if (page.type != TITLE_ROLL || length <= PAGE_HEIGHT)
        return RenderPage(page, view, pictures);

    // What rolls, screen by screen from its top, one under the other.
    const int screens = static_cast<int>(std::ceil(length / PAGE_HEIGHT));
    // A length of 2.5 pages takes three screens, on a picture two and a half screens high.
    Picture roll{view.width, static_cast<int>(std::ceil(length * view.ScaleY()))};
    for (int screen = 0; screen < screens; ++screen) {
        View part = view;
        // One page height is exactly `view.height` pixels, so the parts join without a gap.
        part.scroll = {0, top + static_cast<float>(screen * PAGE_HEIGHT)};
        Picture drawn{view.width, view.height};
        DrawShapes(drawn, page, part, pictures);
        DrawTexts(drawn, page, part);
        DrawOver(roll, drawn, 0, screen * view.height);
    }
    Picture canvas = RenderBackground(page, view, pictures);
    const Picture shrunk = FitPicture(roll, view.width, view.height);
    DrawOver(canvas, shrunk, (view.width - shrunk.width) / 2, (view.height - shrunk.height) / 2);
    return canvas;
}

Bounds ScrollingExtent(const Page& page, float aspect)
{
    // Optional, so that the first bounds start the extent; starting from zeros would pull in the
    // page's corner.
    std::optional<Bounds> extent;
    const auto add = [&](const Bounds& bounds) { extent = extent ? extent->Joined(bounds) : bounds; };
    for (std::size_t index = 0; index < page.blocks.size(); ++index) {
        const TextBlock block = ShownBlock(page, index, aspect);
        const TextLayout layout{block, page.type, aspect};
        for (const Row& row : layout.Rows()) {
            const float margin = InkMargin(block.lines[row.line].style);
            if (row.Count() > 0)
                add(row.Extent().Grown(margin * UnitStretch(aspect), margin));
        }
    }
    // In a crawl the shapes stand still, so they add nothing to the way the text has to travel.
    if (page.type != TITLE_CRAWL) {
        for (const Shape& shape : page.shapes)
            add(cg::BoundsOf(shape));
    }
    return extent.value_or(Bounds{});
}

double TravelScreens(const Page& page, float aspect)
{
    // One screen more than the content, as its end must cross the screen after its start has
    // entered: two screens of text travel three.
    if (page.type == TITLE_ROLL)
        return 1.0 + ScrollingExtent(page, aspect).Height() / PAGE_HEIGHT;
    if (page.type == TITLE_CRAWL)
        return 1.0 + ScrollingExtent(page, aspect).Width() / PAGE_WIDTH;
    return 1.0;
}

float InkMargin(const TextStyle& style)
{
    // In vertical page units; TraceRow and ScrollingExtent apply UnitStretch for the sideways
    // margin. Size 40 with edge 2 and shadow 4 gives 12 + 2 + 5.8 = 19.8.
    return static_cast<float>(style.size) * GLYPH_OVERHANG + static_cast<float>(style.edge) +
           static_cast<float>(style.shadow) * (1 + SHADOW_SOFTNESS);
}

} // namespace cg
