/*
 * Reduces a picture to a palette and one byte per pixel by repeatedly cutting groups of colours in
 * two. Quantise counts each distinct colour, SplitColours divides the list into boxes, and a box's
 * number becomes the palette number of its colours. The boxes are spans over one shared vector
 * that is reordered in place, so it must outlive them and must not grow meanwhile.
 */
#include "platform/image/Quantiser.h"

#include <algorithm>
#include <unordered_map>

namespace image {
namespace {

constexpr int COLOUR_CHANNELS = 3;

unsigned ChannelOf(Pixel pixel, int channel)
{
    return pixel >> (8 * channel) & CHANNEL_MAX;
}

struct Colour {
    Pixel pixel;
    double count;
};

// Some colours that one palette entry will stand for.
struct Box {
    std::span<Colour> colours;
    Pixel mean = PIXEL_BLACK;
    int widestChannel = 0;
    double widestMean = 0;
    double error = 0; // the squared error along the widest channel
};

// Weighs each colour by its pixel count and gets the squared error in one pass, as squares - sum *
// mean. Three pixels of value 10 and one of 50 give 2800 - 80 * 20 = 1200.
Box MakeBox(std::span<Colour> colours)
{
    Box box{colours};
    for (int channel = 0; channel < COLOUR_CHANNELS; ++channel) {
        double count = 0;
        double sum = 0;
        double squares = 0;
        for (const Colour& colour : colours) {
            const double value = ChannelOf(colour.pixel, channel);
            count += colour.count;
            sum += colour.count * value;
            squares += colour.count * value * value;
        }
        const double mean = sum / count;
        box.mean |= static_cast<Pixel>(std::min(mean + 0.5, double{CHANNEL_MAX})) << (8 * channel);
        // A lone colour keeps an error of zero whatever rounding leaves in the doubles, so it is
        // never cut.
        if (const double error = squares - sum * mean; error > box.error && colours.size() > 1) {
            box.error = error;
            box.widestChannel = channel;
            box.widestMean = mean;
        }
    }
    return box;
}

// Cuts the box with the largest error at its mean, until the palette is full or nothing is left to cut.
std::vector<Box> SplitColours(std::span<Colour> colours)
{
    std::vector<Box> boxes{MakeBox(colours)};
    while (boxes.size() < PALETTE_SIZE) {
        Box& worst = *std::ranges::max_element(boxes, {}, &Box::error);
        const auto upper = std::ranges::partition(worst.colours, [&](const Colour& colour) {
            return ChannelOf(colour.pixel, worst.widestChannel) <= worst.widestMean;
        });
        if (worst.error <= 0 || upper.empty() || upper.size() == worst.colours.size())
            break;
        // Both halves are measured from the old span, so `worst` is overwritten only once `second`
        // exists. The push comes last because it may move the vector and leave `worst` dangling.
        const Box second = MakeBox(worst.colours.last(upper.size()));
        worst = MakeBox(worst.colours.first(worst.colours.size() - upper.size()));
        boxes.push_back(second);
    }
    return boxes;
}

// Calls `visit(pixel, first, count)` for each run of equal pixels: titles are mostly long runs.
template <class Visit>
void ForEachRun(const std::vector<Pixel>& pixels, Visit visit)
{
    for (auto run = pixels.begin(); run != pixels.end();) {
        const auto end = std::find_if(run, pixels.end(), [first = *run](Pixel pixel) { return pixel != first; });
        visit(*run, run - pixels.begin(), end - run);
        run = end;
    }
}

} // namespace

IndexedPicture Quantise(const Picture& picture)
{
    if (picture.Empty())
        return {};
    std::unordered_map<Pixel, std::size_t> table; // first each colour's count, then its palette number
    ForEachRun(picture.pixels, [&](Pixel pixel, auto, auto count) { table[pixel] += count; });
    std::vector<Colour> colours;
    colours.reserve(table.size());
    for (const auto& [pixel, count] : table)
        colours.push_back({pixel, static_cast<double>(count)});

    IndexedPicture result;
    // The palette's size before the push is this box's number, at most 255, so it fits a byte. The
    // counts were copied to `colours` and may be overwritten.
    for (const Box& box : SplitColours(colours)) {
        for (const Colour& colour : box.colours)
            table[colour.pixel] = result.palette.size();
        result.palette.push_back(box.mean);
    }
    result.indices.resize(picture.pixels.size());
    ForEachRun(picture.pixels, [&](Pixel pixel, auto first, auto count) {
        std::fill_n(result.indices.begin() + first, count, static_cast<std::uint8_t>(table[pixel]));
    });
    return result;
}

} // namespace image
