#pragma once

#include "platform/base/Bytes.h"
#include "platform/cgeditor/page/Page.h"

#include <optional>

// How an animated page moves: the animation editor's block, which the CG editor plays.
namespace cg {

constexpr Range MOTION_X_SHIFTS{-2 * PAGE_WIDTH, 2 * PAGE_WIDTH};
constexpr Range MOTION_Y_SHIFTS{-2 * PAGE_HEIGHT, 2 * PAGE_HEIGHT};
constexpr Range MOTION_SCALES{0, 200};
constexpr Range PERCENTAGES{0, 100};
constexpr Range MOTION_FRAMES{1, 9000};

struct Keyframe {
    int x = 0; // from where the page was typed, in page units
    int y = 0;
    int scale = 100; // per cent, about the middle of what the page shows
    int opacity = 100;

    bool operator==(const Keyframe&) const = default;
};

// Until it is edited, an animated page fades in.
struct Motion {
    int frames = 25;
    Keyframe start{.opacity = 0};
    Keyframe end{};

    bool operator==(const Motion&) const = default;
};

Bytes EncodeMotion(const Motion& motion);
std::optional<Motion> DecodeMotion(ByteView block);

// The state at a progress of 0 to 1. It sets off and arrives gently.
Keyframe KeyframeAt(const Motion& motion, double progress);

} // namespace cg
