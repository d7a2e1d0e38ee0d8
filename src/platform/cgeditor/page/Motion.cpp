/*
 * Stores the movement of an animated page as a block of bytes, reads it back with its values
 * brought into range, and works out the state between its two keyframes. Writing and reading must
 * keep the same order of fields.
 */
#include "platform/cgeditor/page/Motion.h"

#include "platform/cgeditor/EditorData.h"

#include <cmath>

namespace cg {
namespace {

constexpr std::uint32_t MOTION_MARK = 0x314D4C54; // "TLM1"

Keyframe ReadKeyframe(ByteReader& in)
{
    return {MOTION_X_SHIFTS.Clamp(in.Int32()), MOTION_Y_SHIFTS.Clamp(in.Int32()), MOTION_SCALES.Clamp(in.Int32()),
            PERCENTAGES.Clamp(in.Int32())};
}

} // namespace

Bytes EncodeMotion(const Motion& motion)
{
    ByteWriter out;
    out.UInt32(MOTION_MARK);
    out.PadTo(ANIMATION_FRAMES_OFFSET);
    out.Int32(motion.frames);
    for (const Keyframe& key : {motion.start, motion.end}) {
        for (const int value : {key.x, key.y, key.scale, key.opacity})
            out.Int32(value);
    }
    out.Fill(EDITOR_BLOCK_SPARE_BYTES);
    return out.Take();
}

std::optional<Motion> DecodeMotion(ByteView block)
{
    ByteReader in{block};
    if (in.UInt32() != MOTION_MARK)
        return std::nullopt;
    in.Seek(ANIMATION_FRAMES_OFFSET);
    // Values in braces are read from left to right, which keeps the reads in the order of the
    // block.
    const Motion motion{MOTION_FRAMES.Clamp(in.Int32()), ReadKeyframe(in), ReadKeyframe(in)};
    return in.Ok() ? std::optional{motion} : std::nullopt;
}

Keyframe KeyframeAt(const Motion& motion, double progress)
{
    // At a progress of 0.25 this gives 0.0625 * 2.5, about 0.156, so an opacity going from 0 to
    // 100 stands at 16.
    const double eased = progress * progress * (3 - 2 * progress);
    const auto mix = [&](int Keyframe::*value) {
        return static_cast<int>(std::lround(std::lerp(motion.start.*value, motion.end.*value, eased)));
    };
    return {mix(&Keyframe::x), mix(&Keyframe::y), mix(&Keyframe::scale), mix(&Keyframe::opacity)};
}

} // namespace cg
