#pragma once

#include "platform/image/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

// A title page. It is measured in page units, the same whatever the raster, so a job plays in any video format.
namespace cg {

constexpr int PAGE_WIDTH = 1920;
constexpr int PAGE_HEIGHT = 1080;

// The safe title area: the middle 80% of the picture.
constexpr int SAFE_LEFT = PAGE_WIDTH / 10;
constexpr int SAFE_RIGHT = PAGE_WIDTH - SAFE_LEFT;
constexpr int SAFE_TOP = PAGE_HEIGHT / 10;
constexpr int SAFE_BOTTOM = PAGE_HEIGHT - SAFE_TOP;

// The values that a setting can have.
struct Range {
    int low;
    int high;

    constexpr int Clamp(int value) const { return value < low ? low : value > high ? high : value; }
    constexpr bool Holds(int value) const { return Clamp(value) == value; }
};

constexpr Range TEXT_SIZES{12, 600};
constexpr Range EDGE_WIDTHS{0, 30};
constexpr Range SHADOW_DEPTHS{0, 40};
constexpr Range LINE_SPACINGS{50, 400};
constexpr Range X_POSITIONS{-PAGE_WIDTH, 2 * PAGE_WIDTH};
constexpr Range Y_POSITIONS{-PAGE_HEIGHT, 100 * PAGE_HEIGHT}; // a roll runs far below the picture
constexpr Range SHAPE_WIDTHS{2, 2 * PAGE_WIDTH};
constexpr Range SHAPE_HEIGHTS{2, 2 * PAGE_HEIGHT};
constexpr Range FRAME_COUNTS{0, 24 * 60 * 60 * 30};

struct TextStyle {
    std::string face = "Arial";
    int size = 72;
    bool bold = true;
    bool italic = false;
    int edge = 3;
    int shadow = 5;
    int spacing = 100; // per cent of the normal line height
    Pixel fillColour = PIXEL_WHITE;
    Pixel edgeColour = PIXEL_BLACK;
    Pixel shadowColour = PIXEL_BLACK;

    bool operator==(const TextStyle&) const = default;
};

struct Line {
    TextStyle style{};
    std::wstring text{};

    bool operator==(const Line&) const = default;
};

enum class Alignment : std::uint8_t {
    Left,
    Centre,
    Right
};

// Lines that move together. There is always at least one.
struct TextBlock {
    int x = PAGE_WIDTH / 2; // the left end, middle or right end of the lines
    int y = 0;              // the top, or the bottom when it grows upwards
    Alignment alignment = Alignment::Centre;
    bool growsUp = false;
    std::vector<Line> lines{Line{}};
    bool provisional = false; // only a place for the caret so far, and not stored

    bool HasText() const;
    bool operator==(const TextBlock&) const = default;
};

// A filled box or a placed picture on the draw layer, which lies under the text.
struct Shape {
    int x = 0;
    int y = 0;
    int width = PAGE_WIDTH;
    int height = PAGE_HEIGHT;
    Pixel colour = PIXEL_WHITE;    // a picture uses only its alpha
    Pixel endColour = PIXEL_WHITE; // at the right or bottom end of a box
    bool blendsDown = false;
    std::string picture{}; // empty for a box

    bool operator==(const Shape&) const = default;
};

struct Page {
    std::uint16_t changeCount = 0;
    int type = 0;          // a TitleType
    double duration = 0.0; // frames, or a negated speed
    std::string background{};
    std::vector<Shape> shapes{}; // from back to front
    std::vector<TextBlock> blocks{};

    bool operator==(const Page&) const = default;
};

// Parts a text at its line ends, of any kind; tabs become blanks and other control characters are dropped.
std::vector<std::wstring> SplitLines(std::wstring_view text);

// The lines of the blocks that hold text, each ended by CR LF.
std::wstring TextOf(const Page& page);

// Pours a text into the page's lines in their order. The last block takes what is left over.
void SetText(Page& page, std::wstring_view text);

// The block that a page without one is given: centred, in the middle of the picture.
TextBlock DefaultBlock();

} // namespace cg
