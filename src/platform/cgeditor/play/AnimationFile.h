#pragma once

#include "platform/base/Bytes.h"
#include "platform/image/Picture.h"

#include <optional>
#include <string>
#include <vector>

// A .PXA animation is a record file. Its table "ForwardFrames" holds two records for each frame, the picture (a PXS
// file image) and then its corner on the screen, between two records that open the table and two that close it.
namespace cg {

struct AnimationFrame {
    int x = 0;
    int y = 0;
    Bytes picture{};
};

struct AnimationClip {
    int width = 0;
    int height = 0;
    std::vector<AnimationFrame> frames{};

    // The whole screen at the clip's size; clear where the frame is damaged.
    Picture Screen(std::size_t frame) const;
};

bool IsAnimationPath(const std::string& path);

// The length in frames, by the number of records alone: 0 for a table of the framing records only, and negative for
// one shorter than that. Nothing without the file or its table.
std::optional<int> CountedAnimationLength(const std::string& path);
// As CountedAnimationLength, but nothing unless that is a frame or more.
std::optional<int> AnimationLength(const std::string& path);

// Nothing unless it has a frame.
std::optional<AnimationClip> ReadAnimation(const std::string& path);

} // namespace cg
