/*
 * Shrinks a picture by adding up each square block of source pixels, channel by channel, and
 * writing the rounded mean as one target pixel.
 */
#include "platform/framework/print/Reduction.h"

#include <array>
#include <cstddef>

namespace framework {
namespace {

constexpr int CHANNELS = 4;
constexpr int BITS_PER_CHANNEL = 8;
constexpr std::uint32_t CHANNEL_MASK = 0xFF;

using Sums = std::array<std::uint32_t, CHANNELS>;

void Add(Sums& sums, std::uint32_t pixel)
{
    for (int channel = 0; channel < CHANNELS; ++channel)
        sums[channel] += (pixel >> (channel * BITS_PER_CHANNEL)) & CHANNEL_MASK;
}

std::uint32_t Mean(const Sums& sums, std::uint32_t count)
{
    std::uint32_t pixel = 0;
    // Half the count is added to round to the nearest value. For a 2 x 2 block with channel values
    // 255, 255, 0 and 0, (510 + 2) / 4 gives 128, where plain division gives 127.
    for (int channel = 0; channel < CHANNELS; ++channel)
        pixel |= (sums[channel] + count / 2) / count << (channel * BITS_PER_CHANNEL);
    return pixel;
}

} // namespace

// The factor must be at least 1, and the spans must hold all the pixels that the sizes imply;
// nothing here checks them.
void ReduceByMean(std::span<const std::uint32_t> source, int width, int height, int factor,
                  std::span<std::uint32_t> target)
{
    const auto sourceWidth = static_cast<std::size_t>(width) * factor;
    const auto count = static_cast<std::uint32_t>(factor * factor);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Sums sums{};
            for (int dy = 0; dy < factor; ++dy) {
                // With a width of 10 and a factor of 3, y = 1 and dy = 2 give source row 5, which
                // starts at index 150.
                const std::size_t row = (static_cast<std::size_t>(y) * factor + dy) * sourceWidth;
                for (int dx = 0; dx < factor; ++dx)
                    Add(sums, source[row + static_cast<std::size_t>(x) * factor + dx]);
            }
            target[static_cast<std::size_t>(y) * width + x] = Mean(sums, count);
        }
    }
}

} // namespace framework
