#pragma once

#include <cstdint>
#include <span>

namespace framework {

/// Makes a picture smaller by a whole factor. Each pixel of the result is the mean of its block of factor x factor
/// pixels, channel by channel, so that a line or a stroke thinner than a block still shows, lighter.
/// The pixels are 32-bit words, row after row; `width` and `height` are the result's.
void ReduceByMean(std::span<const std::uint32_t> source, int width, int height, int factor,
                  std::span<std::uint32_t> target);

} // namespace framework
