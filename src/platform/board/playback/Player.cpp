#include "platform/board/playback/Player.h"

#include <mmsystem.h>

#include <algorithm>

namespace board {

// The pictures that the player draws movements into. A frame comes back here when its last holder lets it go, the
// output windows included, so a picture is drawn into again only after every reader is done with it.
class FramePool : public std::enable_shared_from_this<FramePool> {
public:
    FramePool(int width, int height) : m_width{width}, m_height{height} {}

    std::shared_ptr<Picture> Take()
    {
        std::unique_ptr<Picture> picture;
        if (const std::scoped_lock lock{m_mutex}; !m_free.empty()) {
            picture = std::move(m_free.back());
            m_free.pop_back();
        }
        if (!picture)
            picture = std::make_unique<Picture>(m_width, m_height);
        // The frame holds the pool, so that a frame still on screen when the player goes can still come back.
        return {picture.release(),
                [pool = shared_from_this()](Picture* returned) { pool->Return(std::unique_ptr<Picture>{returned}); }};
    }

    // While nothing moves, the memory is not kept.
    void Clear()
    {
        const std::scoped_lock lock{m_mutex};
        m_free.clear();
    }

private:
    void Return(std::unique_ptr<Picture> picture)
    {
        const std::scoped_lock lock{m_mutex};
        m_free.push_back(std::move(picture));
    }

    const int m_width;
    const int m_height;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Picture>> m_free;
};

Player::Player(const VideoFormat& format, Output output)
    : m_format{format}, m_output{std::move(output)}, m_pool{std::make_shared<FramePool>(format.width, format.height)},
      m_wake{CreateEvent(nullptr, FALSE, FALSE, nullptr)}
{
    m_channels.fill({MakeFrame(nullptr, format), nullptr});
    m_thread = std::thread{&Player::Run, this};
}

Player::~Player()
{
    {
        const std::scoped_lock lock{m_mutex};
        m_quit = true;
    }
    SetEvent(m_wake.get());
    m_thread.join();
}

void Player::Play(int channel, Movement movement)
{
    std::unique_lock lock{m_mutex};
    Channel& state = m_channels.at(channel);
    Frame before = state.playing ? state.playing->movement.end : state.showing;
    state.playing = nullptr;
    if (movement.frames <= 1) {
        Show(lock, channel, movement.end);
        return;
    }
    state.playing = std::make_shared<Playing>(Playing{std::move(movement), std::move(before), Clock::now()});
    SetEvent(m_wake.get());
}

void Player::Finish(int channel)
{
    std::unique_lock lock{m_mutex};
    if (const auto playing = std::exchange(m_channels.at(channel).playing, nullptr))
        Show(lock, channel, playing->movement.end);
}

bool Player::IsPlaying(int channel) const
{
    const std::scoped_lock lock{m_mutex};
    return m_channels.at(channel).playing != nullptr;
}

Frame Player::Showing(int channel) const
{
    const std::scoped_lock lock{m_mutex};
    return m_channels.at(channel).showing;
}

void Player::Run()
{
    // Windows' usual 15 ms timer step is more than a third of a frame.
    timeBeginPeriod(1);
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    for (;;) {
        Clock::time_point next = Clock::time_point::max();
        for (int channel = 0; channel < MAX_CHANNELS; ++channel)
            next = std::min(next, Advance(channel));

        DWORD wait = INFINITE;
        if (next == Clock::time_point::max())
            m_pool->Clear();
        else
            wait = static_cast<DWORD>(
                std::max<std::int64_t>(std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count(), 0));
        WaitForSingleObject(m_wake.get(), wait);
        if (const std::scoped_lock lock{m_mutex}; m_quit)
            break;
    }
    timeEndPeriod(1);
}

// Shows the channel's frame that is due, and returns when the next one will be.
Player::Clock::time_point Player::Advance(int channel)
{
    std::unique_lock lock{m_mutex};
    const std::shared_ptr<Playing> playing = m_channels[channel].playing;
    if (!playing)
        return Clock::time_point::max();
    lock.unlock();

    const Clock::time_point now = Clock::now();
    const int step = LastDueStep(*playing, now);
    if (step == playing->shown)
        return DueTime(*playing, step + 1);

    playing->shown = step;
    Frame frame = DrawStep(*playing, step);

    lock.lock();
    if (m_channels[channel].playing != playing)
        return now; // a stop or another take came while we drew
    const bool last = step >= playing->movement.frames;
    if (last)
        m_channels[channel].playing = nullptr;
    Show(lock, channel, frame);
    return last ? Clock::time_point::max() : DueTime(*playing, step + 1);
}

Player::Clock::time_point Player::DueTime(const Playing& playing, int step) const
{
    return playing.start + Clock::duration{std::chrono::seconds{step - 1}} / m_format.frameRate;
}

// Frames that fell due while the thread slept are skipped: the board keeps to time, not to every frame.
int Player::LastDueStep(const Playing& playing, Clock::time_point now) const
{
    int step = playing.shown;
    while (step < playing.movement.frames && DueTime(playing, step + 1) <= now)
        ++step;
    return step;
}

// The movement's last step is its end picture, which is ready made.
Frame Player::DrawStep(const Playing& playing, int step)
{
    const Movement& movement = playing.movement;
    if (step >= movement.frames)
        return movement.end;
    const std::shared_ptr<Picture> drawn = m_pool->Take();
    movement.draw(step, *playing.before, *drawn);
    return drawn;
}

// Called with the channels locked, and returns with them unlocked.
void Player::Show(std::unique_lock<std::mutex>& lock, int channel, const Frame& frame)
{
    m_channels[channel].showing = frame;
    const std::scoped_lock telling{m_telling};
    lock.unlock();
    m_output(channel, frame);
}

} // namespace board
