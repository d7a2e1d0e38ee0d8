/*
 * Plays pictures and movements on the channels of a software board and shows them in windows. One
 * Device, made on first need, turns each request into a Movement on the calling thread and hands
 * it to the Player, which passes finished frames back to the Screens. A change of format throws
 * the Device away and builds another. The globals have no lock, so these calls belong on one
 * thread.
 */
#include "platform/board/Board.h"

#include "platform/board/Zrp.h"
#include "platform/board/output/Screens.h"
#include "platform/board/playback/Player.h"
#include "platform/image/PictureOps.h"

#include <atomic>

namespace board {
namespace {

constexpr unsigned ALL_CHANNELS = (1U << MAX_CHANNELS) - 1;
constexpr int PATTERN_NOT_KEYED = 1;

// The board at one video format. Frames and transitions are made ready here, on the caller's thread, so that a
// cue never disturbs what is playing.
class Device {
public:
    // The player's thread starts here, before there are any screens. Frames shown until
    // OpenScreens sets m_shownOn go to no window, but the player still remembers them.
    explicit Device(const VideoFormat& format)
        : m_format{format}, m_blank{MakeFrame(nullptr, format)}, m_preview{m_blank},
          m_player{format, [this](int channel, const Frame& frame) {
                       if (Screens* screens = m_shownOn)
                           screens->ShowProgram(channel, frame);
                   }}
    {
    }

    int Channels() const { return m_channels; }
    bool HasScreens() const { return m_screens != nullptr; }

    void OpenScreens()
    {
        if (m_screens)
            return;
        // The windows start with what the channels show now, as the player reports a frame only
        // when it changes.
        std::vector<Frame> programs;
        ForChannels(ALL_CHANNELS, [&](int channel) { programs.push_back(m_player.Showing(channel)); });
        m_screens = std::make_unique<Screens>(programs, m_preview);
        // Set only after the Screens are complete, since the player's thread may use the pointer
        // at once.
        m_shownOn = m_screens.get();
    }

    void Preview(const SharedPicture& picture, const Transition& next)
    {
        m_preview = FrameOf(picture);
        if (m_screens)
            m_screens->ShowPreview(m_preview);
        // The result is dropped on purpose: the call leaves the renderer in m_renderer, where
        // Still finds it at the take.
        RendererOf(next);
    }

    Movement Still(const SharedPicture& picture, const Transition& transition)
    {
        Frame frame = FrameOf(picture);
        // Pattern 1 of a cut or dissolve, and likewise 33 with 32 shapes, takes the picture
        // without its key.
        const bool plain = transition.effect == Effect::Cut || transition.effect == Effect::Dissolve;
        if (plain && transition.pattern % SHAPE_COUNT == PATTERN_NOT_KEYED)
            frame = Opaque(*frame);
        // With 0 frames the player shows the end picture at once, whatever length the transition
        // names.
        const int frames = transition.effect == Effect::Cut ? 0 : transition.frames;
        return MakeTransition(std::move(frame), RendererOf(transition), frames);
    }

    void Play(unsigned channels, const Movement& movement)
    {
        ForChannels(channels, [&](int channel) { m_player.Play(channel, movement); });
    }

    // A movement of 0 frames replaces whatever is running, so nothing is left to go on over the
    // blank.
    void Clear(unsigned channels) { Play(channels, {0, m_blank}); }

    // Running movements jump to their end pictures; channels at rest stay as they are.
    void Stop()
    {
        ForChannels(ALL_CHANNELS, [&](int channel) { m_player.Finish(channel); });
    }

    bool IsPlaying(unsigned channels) const
    {
        bool playing = false;
        ForChannels(channels, [&](int channel) { playing = playing || m_player.IsPlaying(channel); });
        return playing;
    }

    Frame Showing(int channel) const
    {
        // The player's own lookup throws for a channel outside its array, so such numbers get the
        // blank frame here.
        return channel >= 0 && channel < m_channels ? m_player.Showing(channel) : m_blank;
    }

private:
    // Bit 0 stands for channel 0. Mask 5 reaches channels 0 and 2 on a board of three, and only
    // channel 0 on a board of one.
    template <class Action>
    void ForChannels(unsigned channels, Action action) const
    {
        for (int channel = 0; channel < m_channels; ++channel)
            if ((channels != 0 ? channels : 1) >> channel & 1)
                action(channel);
    }

    // Takes a copy, so the frame kept in m_lastFrame retains its alpha for the next take.
    static Frame Opaque(Picture frame)
    {
        for (Pixel& pixel : frame.pixels)
            pixel |= PIXEL_BLACK;
        return Share(std::move(frame));
    }

    Frame FrameOf(const SharedPicture& picture)
    {
        if (!picture)
            return m_blank;
        // Keeps one frame, so that a take after its preview needs no second scaling. A null
        // picture returns earlier and leaves the kept frame alone.
        if (picture != m_lastPicture) {
            m_lastFrame = MakeFrame(picture, m_format);
            m_lastPicture = picture;
        }
        return m_lastFrame;
    }

    std::shared_ptr<const TransitionRenderer> RendererOf(const Transition& transition)
    {
        // A renderer that doesn't fit is replaced and not altered, because a running movement may
        // still share the old one.
        if (!m_renderer || !m_renderer->Draws(transition, m_format.width, m_format.height))
            m_renderer = std::make_shared<TransitionRenderer>(transition, m_format.width, m_format.height);
        return m_renderer;
    }

    const VideoFormat m_format;
    const int m_channels = ReadChannelCount();
    // Members are made in this order: the blank needs the format, and the preview starts as the
    // blank.
    const Frame m_blank;
    Frame m_preview;
    SharedPicture m_lastPicture; // what was last cued or taken, and its frame
    Frame m_lastFrame;
    std::shared_ptr<const TransitionRenderer> m_renderer;
    std::unique_ptr<Screens> m_screens;
    std::atomic<Screens*> m_shownOn = nullptr; // m_screens, for the player's thread
    Player m_player;                           // last, so that its thread ends before the screens do
};

VideoFormat g_format;
std::unique_ptr<Device> g_device;

// A preview or take made before the board is opened also creates the device, only without windows.
Device& TheDevice()
{
    if (!g_device)
        g_device = std::make_unique<Device>(g_format);
    return *g_device;
}

// A type below BOARD_TYPE_FIRST opens no windows, but is still returned to the caller.
int Open()
{
    const int type = ReadBoardType();
    if (type >= BOARD_TYPE_FIRST)
        TheDevice().OpenScreens();
    return type;
}

// `value` is a channel mask for a clear and the address of an int for the channel count. The two
// selector requests succeed without doing anything, and unknown ones fail.
bool Control(int request, std::intptr_t value)
{
    switch (request) {
    case ZRP_RESET:
        TheDevice().Clear(ALL_CHANNELS);
        TheDevice().Preview(nullptr, {});
        return true;
    case ZRP_CLEAR:
        TheDevice().Clear(static_cast<unsigned>(value));
        return true;
    case ZRP_STOP:
        // Without a device nothing moves, so none is made just to be stopped.
        if (g_device)
            g_device->Stop();
        return true;
    case ZRP_CHANNEL_COUNT:
        if (value != 0)
            *reinterpret_cast<int*>(value) = TheDevice().Channels();
        return value != 0;
    default:
        return request == ZRP_DATA_SELECTOR || request == ZRP_CODE_SELECTOR;
    }
}

} // namespace

void SetVideoFormat(const VideoFormat& format)
{
    if (format == g_format || !IsSanePictureSize(format.width, format.height) || format.frameRate <= 0)
        return;
    // Asked before the reset, which takes the screens along. The new format must be stored before
    // Open, because the new device is built from it.
    const bool wasOpen = g_device && g_device->HasScreens();
    g_device.reset();
    g_format = format;
    if (wasOpen)
        Open();
}

VideoFormat GetVideoFormat()
{
    return g_format;
}

void ShowPreview(SharedPicture picture, const Transition& next)
{
    TheDevice().Preview(picture, next);
}

void PlayStill(unsigned channels, SharedPicture picture, const Transition& transition)
{
    // The movement is made once, and the channels of the mask then share its frames and renderer.
    TheDevice().Play(channels, TheDevice().Still(picture, transition));
}

void PlayScroll(unsigned channels, Scroll scroll)
{
    TheDevice().Play(channels, MakeScroll(scroll, g_format));
}

void PlayReveal(unsigned channels, Reveal reveal)
{
    TheDevice().Play(channels, MakeReveal(std::move(reveal), g_format));
}

void PlayAnimation(unsigned channels, int frames, FrameSource source)
{
    TheDevice().Play(channels, MakeAnimation(frames, std::move(source), g_format));
}

Picture ReadChannel(int channel)
{
    // Works on a copy, because the channel's frame is shared with the player and must stay
    // premultiplied.
    Picture picture = *TheDevice().Showing(channel);
    Unpremultiply(picture.pixels);
    return picture;
}

bool IsPlaying(unsigned channels)
{
    return g_device && g_device->IsPlaying(channels);
}

// A later call that needs the board would make a new device.
void Shutdown()
{
    g_device.reset();
}

} // namespace board

int ZRP(int operation, int request, std::intptr_t value)
{
    if (operation == ZRP_OPEN)
        return board::Open();
    // Nobody else wants a software board, so closing it has nothing to release.
    return operation == ZRP_CLOSE || (operation == ZRP_CONTROL && board::Control(request, value));
}
