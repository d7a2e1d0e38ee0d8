#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// One pixel as 0xAARRGGBB with straight alpha: the layout of a 32-bit DIB and of GDI+'s PixelFormat32bppARGB.
using Pixel = std::uint32_t;

constexpr Pixel PIXEL_CLEAR = 0x00000000;
constexpr Pixel PIXEL_BLACK = 0xFF000000;
constexpr Pixel PIXEL_WHITE = 0xFFFFFFFF;
constexpr unsigned CHANNEL_MAX = 255;

constexpr Pixel MakePixel(unsigned red, unsigned green, unsigned blue, unsigned alpha = CHANNEL_MAX)
{
    return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr unsigned AlphaOf(Pixel pixel)
{
    return pixel >> 24;
}
constexpr unsigned RedOf(Pixel pixel)
{
    return pixel >> 16 & CHANNEL_MAX;
}
constexpr unsigned GreenOf(Pixel pixel)
{
    return pixel >> 8 & CHANNEL_MAX;
}
constexpr unsigned BlueOf(Pixel pixel)
{
    return pixel & CHANNEL_MAX;
}

// The opaque pixel of a COLORREF.
constexpr Pixel PixelFromColorRef(std::uint32_t colour)
{
    return MakePixel(colour & CHANNEL_MAX, colour >> 8 & CHANNEL_MAX, colour >> 16 & CHANNEL_MAX);
}

// Whether a size that came from outside is one that we are willing to allocate.
constexpr bool IsSanePictureSize(std::int64_t width, std::int64_t height)
{
    constexpr std::int64_t MAX_SIDE = 65535;
    constexpr std::int64_t MAX_PIXELS = 64 * 1024 * 1024;
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE && width * height <= MAX_PIXELS;
}

// A picture in memory: 32-bit pixels, rows from the top, no padding. Failures are reported as an empty picture.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int nWidth, int nHeight, Pixel fill = PIXEL_CLEAR)
        : width(nWidth), height(nHeight), pixels(static_cast<std::size_t>(nWidth) * nHeight, fill)
    {
    }

    bool Empty() const { return pixels.empty(); }
    Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    Pixel& At(int x, int y) { return Row(y)[x]; }
    Pixel At(int x, int y) const { return Row(y)[x]; }
    bool operator==(const Picture&) const = default;
};

// A finished picture that several owners, or the output thread, may hold at once.
using SharedPicture = std::shared_ptr<const Picture>;

inline SharedPicture Share(Picture picture)
{
    return std::make_shared<const Picture>(std::move(picture));
}

// A rectangle of pixels.
struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
