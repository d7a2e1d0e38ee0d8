/*
 * Turns transitions, scrolls, reveals and animations into one form: a frame count, a finished end
 * frame and a closure that draws a step before that end. The player runs the closure on its own
 * thread, into a pooled picture that may still hold an older frame, so a draw has to overwrite all
 * of `out`. Late steps are skipped, so each step is worked out from its number alone, not from the
 * one before.
 */
#include "platform/board/playback/Movements.h"

#include "platform/board/playback/Blend.h"
#include "platform/image/PictureOps.h"

#include <algorithm>
#include <cmath>

namespace board {
namespace {

Picture FitToRaster(Picture picture, const VideoFormat& format)
{
    if (picture.Empty())
        return {format.width, format.height};
    if (picture.width != format.width || picture.height != format.height)
        picture = ScalePicture(picture, format.width, format.height);
    Premultiply(picture.pixels);
    return picture;
}

// The strip premultiplied, inside a clear border of one pixel, so that its ends can be shifted by a fraction too.
SharedPicture PrepareStrip(const Picture& strip)
{
    Picture bordered(strip.width + 2, strip.height + 2);
    for (int y = 0; y < strip.height; ++y)
        std::copy_n(strip.Row(y), strip.width, bordered.Row(y + 1) + 1);
    Premultiply(bordered.pixels);
    return Share(std::move(bordered));
}

// Keys a bordered strip whose inside begins at (x, y), moved `fraction` of a pixel further in its direction.
// Whole pixels alone would make a slow roll judder.
void DrawStrip(const Picture& strip, int x, int y, ScrollDirection direction, int fraction, Picture& out)
{
    const int left = std::max(x - 1, 0);
    // The last column, and below the last row, is left out because Mix also reads the pixel one
    // further on. That loses only clear border.
    const int count = std::min(x - 1 + strip.width - 1, out.width) - left;
    if (count <= 0)
        return;
    // Up blends each pixel with the one a row below it, otherwise with its right neighbour, so the
    // strip moves up or left.
    const std::ptrdiff_t toNext = direction == ScrollDirection::Up ? strip.width : 1;
    std::vector<Pixel> shifted(count);
    for (int row = std::max(y - 1, 0); row < std::min(y - 1 + strip.height - 1, out.height); ++row) {
        const Pixel* source = strip.Row(row - (y - 1)) + (left - (x - 1));
        Mix(source, source + toNext, shifted.data(), shifted.size(), fraction, Writing::Cached);
        KeyOver(shifted.data(), out.Row(row) + left, shifted.size());
    }
}

void CopyArea(const Picture& from, const PictureArea& area, Picture& out)
{
    // Sums are made in 64 bits so that a huge area cannot overflow before it is clipped. With x =
    // -10 and width = 30, columns 0 to 19 are copied.
    const auto clip = [](std::int64_t value, int limit) {
        return static_cast<int>(std::clamp<std::int64_t>(value, 0, limit));
    };
    const int left = clip(area.x, out.width);
    const int count = clip(std::int64_t{area.x} + area.width, out.width) - left;
    const int bottom = clip(std::int64_t{area.y} + area.height, out.height);
    for (int y = clip(area.y, out.height); y < bottom; ++y)
        std::copy_n(from.Row(y) + left, std::max(count, 0), out.Row(y) + left);
}

} // namespace

Frame MakeFrame(const SharedPicture& picture, const VideoFormat& format)
{
    // Copies the picture first, as premultiplying works in place and others may share the
    // original.
    return Share(FitToRaster(picture ? *picture : Picture{}, format));
}

// `to` must be a finished frame, since it is neither scaled nor checked for null here.
Movement MakeTransition(Frame to, std::shared_ptr<const TransitionRenderer> renderer, int frames)
{
    return {frames, to, [to, renderer = std::move(renderer), frames](int step, const Picture& before, Picture& out) {
                renderer->Render(before, *to, static_cast<double>(step) / frames, out);
            }};
}

Movement MakeScroll(const Scroll& scroll, const VideoFormat& format)
{
    const Frame background = MakeFrame(scroll.background, format);
    if (!scroll.strip || scroll.strip->Empty())
        return {0, background};
    const bool up = scroll.direction == ScrollDirection::Up;
    const int raster = up ? format.height : format.width;
    // The strip travels its own length plus the raster's, from just outside one edge to just
    // outside the other. For 1080 lines, a strip of 270 and 100 frames, that is 13.5 lines a
    // frame.
    const double perFrame =
        (raster + (up ? scroll.strip->height : scroll.strip->width)) / std::max<double>(scroll.frames, 1);
    // At either limit the strip lies just out of view, and the bounds keep DrawStrip's sums small.
    const int offset = std::clamp(scroll.offset, -(up ? scroll.strip->width : scroll.strip->height),
                                  up ? format.width : format.height);
    return {
        scroll.frames, background,
        [=, strip = PrepareStrip(*scroll.strip), direction = scroll.direction](int step, const Picture&, Picture& out) {
            double whole = 0;
            // At 13.5 a frame, step 3 has moved 40.5: 40 whole pixels and a weight of 128.
            const int fraction = static_cast<int>(std::modf(perFrame * step, &whole) * FULL_WEIGHT);
            const int position = raster - static_cast<int>(whole);
            out = *background;
            DrawStrip(*strip, up ? offset : position, up ? position : offset, direction, fraction, out);
        }};
}

Movement MakeReveal(Reveal reveal, const VideoFormat& format)
{
    const Frame page = MakeFrame(reveal.page, format);
    return {reveal.frames, page,
            [page, background = MakeFrame(reveal.background, format), pieces = std::move(reveal.pieces),
             frames = static_cast<std::size_t>(reveal.frames)](int step, const Picture&, Picture& out) {
                out = *background;
                // Rounds up, so the first step already shows a piece: 10 pieces over 4 frames give
                // 3, 5 and 8, then the end page.
                const std::size_t shown = (pieces.size() * step + frames - 1) / frames;
                for (const PictureArea& piece : std::span(pieces).first(shown))
                    CopyArea(*page, piece, out);
            }};
}

// `source` counts from 0 while steps count from 1. It must accept calls out of order, with gaps
// and from another thread.
Movement MakeAnimation(int frames, FrameSource source, const VideoFormat& format)
{
    // The last frame is made first, so that a stop can show it at once.
    Frame end = Share(FitToRaster(source(std::max(frames, 1) - 1), format));
    return {frames, std::move(end), [source = std::move(source), format](int step, const Picture&, Picture& out) {
                out = FitToRaster(source(step - 1), format);
            }};
}

} // namespace board
