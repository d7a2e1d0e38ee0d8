/*
 * Scales, composes and converts the alpha of pictures. Scaling is a separable filter: weights are
 * worked out once per axis, then each target row is summed down the source rows and afterwards
 * across the columns, on premultiplied colours. Drawing and flattening share one blend, Over,
 * which works on straight alpha. All of the arithmetic on pixels is in integers and rounds to
 * nearest.
 */
#include "platform/image/PictureOps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PIXEL_BYTES = sizeof(Pixel);
// Two passes of 12 bits and an 8-bit channel come to exactly 32 bits, so more weight bits would
// overflow the sums.
constexpr int WEIGHT_BITS = 12;
constexpr int WEIGHT_ONE = 1 << WEIGHT_BITS;

// The source pixels that make up one target pixel along an axis. The weights add up to WEIGHT_ONE.
struct Taps {
    int first = 0;
    std::vector<std::uint32_t> weights;
};

// A triangle filter, widened when shrinking so that every source pixel has its say.
Taps MakeTaps(int target, int sourceLength, double scale)
{
    // Shrinking 4 pixels to 2 has scale 2. Target 0 then has its centre at 0.5 and takes pixels 0
    // to 2 with shares 0.75, 0.75 and 0.25, which become the weights 1755, 1756 and 585, 4096 in
    // all.
    const double radius = std::max(scale, 1.0);
    const double centre = (target + 0.5) * scale - 0.5;
    // Pixels exactly one radius away would weigh nothing, so both ends leave them out. At the
    // borders the range is cut to the source, and dividing by the last sum makes up for the lost
    // weight.
    const int first = std::max(0, static_cast<int>(std::floor(centre - radius)) + 1);
    const int last = std::clamp(static_cast<int>(std::ceil(centre + radius)) - 1, first, sourceLength - 1);

    std::vector<double> sums;
    for (int i = first; i <= last; ++i)
        sums.push_back((sums.empty() ? 0 : sums.back()) + 1 - std::abs(i - centre) / radius);

    // Rounding the running sum, not each weight, keeps a plain colour exactly as it is.
    Taps taps{first, {}};
    long given = 0;
    for (const double sum : sums) {
        const long due = std::lround(sum / sums.back() * WEIGHT_ONE);
        taps.weights.push_back(static_cast<std::uint32_t>(due - given));
        given = due;
    }
    return taps;
}

std::vector<Taps> MakeAxis(int sourceLength, int targetLength)
{
    std::vector<Taps> axis;
    axis.reserve(targetLength);
    for (int i = 0; i < targetLength; ++i)
        axis.push_back(MakeTaps(i, sourceLength, static_cast<double>(sourceLength) / targetLength));
    return axis;
}

// The vertical pass: adds up the weighted source rows for one target row, byte by byte, so each
// channel has its own sum. `sums` holds four values for each source column and is cleared first,
// which lets the caller reuse it.
void SumRows(const Picture& picture, const Taps& taps, std::vector<std::uint32_t>& sums)
{
    std::ranges::fill(sums, 0);
    std::uint32_t* const out = sums.data();
    const std::size_t count = sums.size();
    int y = taps.first;
    for (const std::uint32_t weight : taps.weights) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(picture.Row(y++));
        for (std::size_t i = 0; i < count; ++i)
            out[i] += weight * row[i];
    }
}

Pixel SumColumns(const std::uint32_t* sums, const Taps& taps)
{
    constexpr int SHIFT = 2 * WEIGHT_BITS;
    // Starting each total at one half makes the final shift round instead of cut off. The largest
    // total, 255 * 2^24 + 2^23, still fits in 32 bits.
    constexpr std::uint32_t HALF = 1U << (SHIFT - 1);
    std::uint32_t total[PIXEL_BYTES] = {HALF, HALF, HALF, HALF};
    sums += static_cast<std::ptrdiff_t>(taps.first) * PIXEL_BYTES;
    for (const std::uint32_t weight : taps.weights)
        for (std::uint32_t& channel : total)
            channel += weight * *sums++;
    // The sums follow the bytes of a Pixel in memory: blue, green, red, alpha.
    return MakePixel(total[2] >> SHIFT, total[1] >> SHIFT, total[0] >> SHIFT, total[3] >> SHIFT);
}

// The product of two fractions in which 255 stands for one, rounded: 128 and 128 give 64.
constexpr unsigned Multiply(unsigned a, unsigned b)
{
    return (a * b + CHANNEL_MAX / 2) / CHANNEL_MAX;
}

Pixel Over(Pixel top, Pixel below, unsigned opacity)
{
    const unsigned topShare = Multiply(AlphaOf(top), opacity);
    // Past this test alpha is at least 1, so mix never divides by zero.
    if (topShare == 0)
        return below;
    if (topShare == CHANNEL_MAX)
        return top;
    const unsigned belowShare = Multiply(AlphaOf(below), CHANNEL_MAX - topShare);
    const unsigned alpha = topShare + belowShare;
    // Colours are weighted by their share of the result. White with alpha 128 over opaque black
    // has shares 128 and 127, which gives alpha 255 and channels of 128.
    const auto mix = [&](unsigned a, unsigned b) { return (a * topShare + b * belowShare + alpha / 2) / alpha; };
    return MakePixel(mix(RedOf(top), RedOf(below)), mix(GreenOf(top), GreenOf(below)), mix(BlueOf(top), BlueOf(below)),
                     alpha);
}

// Applies `scale(channel, alpha)` to the colours of the pixels that are neither clear nor opaque.
template <class Scale>
void ScaleColours(std::span<Pixel> pixels, Scale scale)
{
    for (Pixel *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
        const unsigned alpha = AlphaOf(*pixel);
        if (alpha == 0)
            *pixel = PIXEL_CLEAR;
        else if (alpha != CHANNEL_MAX)
            *pixel = MakePixel(scale(RedOf(*pixel), alpha), scale(GreenOf(*pixel), alpha), scale(BlueOf(*pixel), alpha),
                               alpha);
    }
}

} // namespace

Picture ScalePicture(const Picture& picture, int width, int height)
{
    if (picture.Empty() || !IsSanePictureSize(width, height))
        return {};
    // The same size is a plain copy, which spares the picture the rounding of the premultiplied
    // round trip.
    if (width == picture.width && height == picture.height)
        return picture;

    // Filtering straight colours would let the hidden colour of clear pixels bleed into the edges,
    // so the copy is premultiplied and the result converted back.
    Picture source = picture;
    Premultiply(source.pixels);
    const std::vector<Taps> columns = MakeAxis(source.width, width);
    const std::vector<Taps> rows = MakeAxis(source.height, height);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(source.width) * PIXEL_BYTES);

    Picture result(width, height);
    for (int y = 0; y < height; ++y) {
        SumRows(source, rows[y], sums);
        std::ranges::transform(columns, result.Row(y), [&](const Taps& taps) { return SumColumns(sums.data(), taps); });
    }
    Unpremultiply(result.pixels);
    return result;
}

Picture FitPicture(const Picture& picture, int width, int height)
{
    if (picture.Empty() || !IsSanePictureSize(width, height))
        return {};
    // The smaller ratio makes both sides fit: 400x200 into 100x100 scales by 0.25 to 100x50 and is
    // drawn at y = 25.
    const double scale =
        std::min(static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
    // At least one pixel, or a very thin picture would round to nothing and be refused by
    // ScalePicture.
    const auto scaled = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
    const Picture fitted = ScalePicture(picture, scaled(picture.width), scaled(picture.height));
    Picture result(width, height);
    DrawOver(result, fitted, (width - fitted.width) / 2, (height - fitted.height) / 2);
    return result;
}

void DrawOver(Picture& canvas, const Picture& top, int x, int y, unsigned opacity)
{
    if (x >= canvas.width || y >= canvas.height || x <= -top.width || y <= -top.height)
        return;
    // Clips to the canvas. With x = -5, a top 20 wide and a canvas 10 wide, columns 5 to 14 of the
    // top land on columns 0 to 9.
    const int left = std::max(x, 0);
    const int count = std::min(canvas.width, x + top.width) - left;
    const int bottom = std::min(canvas.height, y + top.height);
    for (int row = std::max(y, 0); row < bottom; ++row) {
        const Pixel* from = top.Row(row - y) + (left - x);
        Pixel* to = canvas.Row(row) + left;
        for (int i = 0; i < count; ++i)
            if (AlphaOf(from[i]) != 0)
                to[i] = Over(from[i], to[i], opacity);
    }
}

void Flatten(Picture& picture, Pixel background)
{
    // The background is forced opaque, so every pixel ends with alpha 255.
    for (Pixel& pixel : picture.pixels)
        pixel = Over(pixel, background | PIXEL_BLACK, CHANNEL_MAX);
}

void Premultiply(std::span<Pixel> pixels)
{
    ScaleColours(pixels, Multiply);
}

void Unpremultiply(std::span<Pixel> pixels)
{
    ScaleColours(pixels, [](unsigned channel, unsigned alpha) {
        // Rounding can leave a channel above its alpha: 3 with alpha 2 would give 383, hence the
        // limit. ScaleColours never passes alpha 0, so the division holds.
        return std::min(CHANNEL_MAX, (channel * CHANNEL_MAX + alpha / 2) / alpha);
    });
}

void AssumeOpaqueWithoutAlpha(Picture& picture)
{
    const auto hasAlpha = [](Pixel pixel) { return AlphaOf(pixel) != 0; };
    // A single pixel with alpha is enough to leave the picture alone. One that is clear throughout
    // cannot be told from one without alpha, and becomes opaque.
    if (std::ranges::any_of(picture.pixels, hasAlpha))
        return;
    for (Pixel& pixel : picture.pixels)
        pixel |= PIXEL_BLACK;
}
