#pragma once

#include "platform/board/Board.h"
#include "platform/board/transitions/TransitionRenderer.h"

namespace board {

// A picture ready for the output: premultiplied and of the raster's size.
using Frame = SharedPicture;

// Null or empty gives a clear frame.
Frame MakeFrame(const SharedPicture& picture, const VideoFormat& format);

// Something that plays on a channel for `frames` frames, of which the last is `end`.
struct Movement {
    int frames = 0;
    Frame end{};
    // Draws frame `step` (from 1 to frames - 1). `before` is what the channel showed when the movement began.
    std::function<void(int step, const Picture& before, Picture& out)> draw{};
};

Movement MakeTransition(Frame to, std::shared_ptr<const TransitionRenderer> renderer, int frames);
Movement MakeScroll(const Scroll& scroll, const VideoFormat& format);
Movement MakeReveal(Reveal reveal, const VideoFormat& format);
Movement MakeAnimation(int frames, FrameSource source, const VideoFormat& format);

} // namespace board
