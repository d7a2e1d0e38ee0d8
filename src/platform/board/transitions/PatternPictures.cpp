/*
 * Draws the small picture that stands for a pattern number. MakePatternPicture checks the size,
 * Draw picks a drawing by the number's range, and ScalePicture brings the result to the size asked
 * for. Shapes are rendered by a real TransitionRenderer at three times that size, so that scaling
 * down smooths their edges. The others are painted on a fixed 24 by 18 grid and stretched to the
 * target, whatever its proportions.
 */
#include "platform/board/transitions/PatternPictures.h"

#include "platform/board/playback/Blend.h"
#include "platform/board/transitions/TransitionRenderer.h"
#include "platform/image/PictureOps.h"

#include <algorithm>

namespace board {
namespace {

constexpr int FIRST_EFFECT = 64;
constexpr int EFFECT_COUNT = 32;
constexpr int KEYED_CUT = 96;
constexpr int NON_KEYED_CUT = 97;
constexpr int REVEAL_BY_LETTER = 128;
constexpr int REVEAL_BY_LINE = 129;

constexpr Pixel OLD_COLOUR = 0xFF1F3550;
constexpr Pixel NEW_COLOUR = 0xFFFFC94A;
constexpr Pixel FAINT_COLOUR = 0xFF5B7088;

// Two moments of the wipe laid over each other, so that the paler band shows where it is going.
Picture ShapePicture(int pattern, int width, int height)
{
    constexpr int OVERSAMPLING = 3;
    constexpr double EARLIER = 0.36;
    constexpr double LATER = 0.56;
    const Picture from(width * OVERSAMPLING, height * OVERSAMPLING, OLD_COLOUR);
    const Picture to(from.width, from.height, NEW_COLOUR);
    const TransitionRenderer wipe{{Effect::Wipe, pattern}, from.width, from.height};
    // Render writes into a picture that already has the raster's size. Copying `from` provides
    // that; the copied pixels themselves do not matter.
    Picture earlier = from;
    Picture later = from;
    wipe.Render(from, to, EARLIER, earlier);
    wipe.Render(from, to, LATER, later);
    // The weight is that of the second picture, so a third of the later moment is mixed into the
    // earlier one, in place. Where both show the new colour it stays full; where only the later
    // one does, the band is one third new and two thirds old.
    Mix(earlier.Row(0), later.Row(0), earlier.Row(0), earlier.pixels.size(), FULL_WEIGHT / 3, Writing::Cached);
    return earlier;
}

// The remaining pictures are drawn on a grid of the usual size.
Picture Ground(Pixel colour)
{
    return {PATTERN_PICTURE_WIDTH, PATTERN_PICTURE_HEIGHT, colour};
}

void FillArea(Picture& picture, const PictureArea& area, Pixel colour)
{
    DrawOver(picture, Picture(area.width, area.height, colour), area.x, area.y);
}

Picture NumberPicture(int number)
{
    // Three dots by five, an octal digit for each row.
    constexpr unsigned DIGITS[] = {075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717};
    constexpr int DOT = 2, COLUMNS = 3, ROWS = 5, TOP = 4, PITCH = 8;
    const std::string text = std::to_string(number);
    Picture picture = Ground(OLD_COLOUR);
    // The gap after the last digit does not count, hence the added DOT. Two digits start at (24 -
    // 16 + 2) / 2 = 5 and at 13, and end at 19, which leaves 5 pixels on either side.
    int left = (picture.width - static_cast<int>(text.size()) * PITCH + DOT) / 2;
    for (const char digit : text) {
        // Dot 0 is the highest of the 15 bits and lies top left; dot 4 is bit 10, in the second
        // column of the second row.
        for (int dot = 0; dot < COLUMNS * ROWS; ++dot)
            if (DIGITS[digit - '0'] >> (COLUMNS * ROWS - 1 - dot) & 1)
                FillArea(picture, {left + dot % COLUMNS * DOT, TOP + dot / COLUMNS * DOT, DOT, DOT}, NEW_COLOUR);
        left += PITCH;
    }
    return picture;
}

// A letter over video, which a chequer stands for, or over black.
Picture CutPicture(bool keyed)
{
    constexpr int SQUARE = 3;
    Picture picture = Ground(keyed ? OLD_COLOUR : PIXEL_BLACK);
    for (int y = 0; keyed && y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if ((x / SQUARE + y / SQUARE) % 2 != 0)
                picture.At(x, y) = FAINT_COLOUR;
    for (const PictureArea& stroke : {PictureArea{6, 3, 12, 3}, PictureArea{10, 6, 4, 9}})
        FillArea(picture, stroke, NEW_COLOUR);
    return picture;
}

// Three lines, cut into `pieces` each, of which the first `shown` have appeared.
Picture RevealPicture(int pieces, int shown)
{
    constexpr int LINES = 3, MARGIN = 2, LINE_PITCH = 5, LINE_HEIGHT = 3, LINE_WIDTH = 20;
    Picture picture = Ground(OLD_COLOUR);
    // The last pixel of each pitch is the gap. Five pieces give a pitch of 4 and bars 3 wide, and
    // 7 shown fill the first line and two bars of the second.
    const int pitch = LINE_WIDTH / pieces;
    for (int i = 0; i < LINES * pieces; ++i)
        FillArea(picture, {MARGIN + i % pieces * pitch, MARGIN + i / pieces * LINE_PITCH, pitch - 1, LINE_HEIGHT},
                 i < shown ? NEW_COLOUR : FAINT_COLOUR);
    return picture;
}

Picture Draw(int pattern, int width, int height)
{
    if (pattern >= 0 && pattern < FIRST_EFFECT)
        return ShapePicture(pattern, width, height);
    if (pattern >= FIRST_EFFECT && pattern < FIRST_EFFECT + EFFECT_COUNT)
        return NumberPicture(pattern - FIRST_EFFECT + 1);
    if (pattern == KEYED_CUT || pattern == NON_KEYED_CUT)
        return CutPicture(pattern == KEYED_CUT);
    if (pattern == REVEAL_BY_LETTER)
        return RevealPicture(5, 7);
    return pattern == REVEAL_BY_LINE ? RevealPicture(1, 2) : Picture{};
}

} // namespace

Picture MakePatternPicture(int pattern, int width, int height)
{
    // The size is checked before drawing, because ShapePicture allocates pictures of nine times
    // the area.
    return IsSanePictureSize(width, height) ? ScalePicture(Draw(pattern, width, height), width, height) : Picture{};
}

} // namespace board
