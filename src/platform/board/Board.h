#pragma once

#include "platform/board/transitions/Transition.h"
#include "platform/image/Picture.h"

#include <functional>
#include <vector>

// The picture side of the video board, for the interface thread. No call waits: the output thread does the playing.
// `channels` is a mask of the bits 1, 2 and 4, where 0 means channel 1; channels that the board lacks are
// passed over. A take on a channel that is still moving starts from that movement's end.
// Pictures have straight alpha. A still of another size than the raster is scaled to it.
namespace board {

constexpr int MAX_CHANNELS = 3;

// The output raster and its frame rate.
struct VideoFormat {
    int width = 720;
    int height = 576;
    int frameRate = 25;

    bool operator==(const VideoFormat&) const = default;
};

// Call before the board is opened. A later change blanks the output.
void SetVideoFormat(const VideoFormat& format);
VideoFormat GetVideoFormat();

// Shows a picture on the preview output, and prepares the transition that it will be taken with.
// Taking the very same SharedPicture afterwards costs nothing more.
void ShowPreview(SharedPicture picture, const Transition& next = {});

void PlayStill(unsigned channels, SharedPicture picture, const Transition& transition = {});

enum class ScrollDirection {
    Up,   // a roll
    Left, // a crawl
};

// A roll or a crawl. The strip enters from beyond one edge and has left by the other after `frames`, so it
// travels its own length plus the raster's.
struct Scroll {
    ScrollDirection direction = ScrollDirection::Up;
    SharedPicture strip{};      // of any length
    int offset = 0;             // where it runs: a roll's left edge, a crawl's top edge
    SharedPicture background{}; // stands still behind it and remains; may be null
    int frames = 0;
};
void PlayScroll(unsigned channels, Scroll scroll);

// A page that appears piece by piece and remains.
struct Reveal {
    SharedPicture page{};              // the finished page, background included
    std::vector<PictureArea> pieces{}; // in their order: the lines or the letters
    SharedPicture background{};        // what shows before the pieces do; may be null
    int frames = 0;
};
void PlayReveal(unsigned channels, Reveal reveal);

// Makes frame `index` (from 0), in any order. It runs on the output thread, so it must own all that it reads.
using FrameSource = std::function<Picture(int index)>;

// Plays `frames` frames, one for each frame of the output. The last one remains.
void PlayAnimation(unsigned channels, int frames, FrameSource source);

// What a channel (0 to 2) shows, at the raster size and with its alpha.
Picture ReadChannel(int channel);

// Whether a transition, scroll, reveal or animation still runs on one of the channels.
bool IsPlaying(unsigned channels);

// Ends the output thread and closes the output windows, at the end of the program.
void Shutdown();

} // namespace board
