/*
 * Runs the movements of all channels on one thread and hands each new frame to the output. Play
 * and Finish change a channel's state under the mutex, and Play wakes the thread when there is
 * something to draw. Run then asks Advance for each channel's due frame and sleeps until the
 * earliest next one. Frames are timed from the movement's start, so a late one doesn't delay those
 * after it.
 */
#include "platform/board/Player.h"

#include <mmsystem.h>

#include <algorithm>

namespace board {

Player::Player(const VideoFormat& format, Output output)
    : m_format{format}, m_output{std::move(output)}, m_wake{CreateEvent(nullptr, FALSE, FALSE, nullptr)}
{
    // The channels are filled before the thread starts, because it reads them at once.
    m_channels.fill({MakeFrame(nullptr, format), nullptr});
    m_thread = std::thread{&Player::Run, this};
}

Player::~Player()
{
    {
        const std::scoped_lock lock{m_mutex};
        m_quit = true;
    }
    // The thread may be sleeping without a time limit, so the flag alone would not end it.
    SetEvent(m_wake.get());
    m_thread.join();
}

void Player::Play(int channel, Movement movement)
{
    const std::scoped_lock lock{m_mutex};
    Channel& state = m_channels.at(channel);
    Frame before = state.playing ? state.playing->movement.end : state.showing;
    state.playing = nullptr;
    // The last step is the end picture, so a movement of one frame or none has nothing to draw and
    // is shown on the caller's thread.
    if (movement.frames <= 1) {
        Show(channel, movement.end);
        return;
    }
    // Each take gets a new Playing, by whose address Advance can tell that it was replaced.
    state.playing = std::make_shared<Playing>(Playing{std::move(movement), std::move(before), Clock::now()});
    SetEvent(m_wake.get());
}

void Player::Finish(int channel)
{
    const std::scoped_lock lock{m_mutex};
    // The thread isn't woken: it finds the channel at rest when its wait runs out.
    if (const auto playing = std::exchange(m_channels.at(channel).playing, nullptr))
        Show(channel, playing->movement.end);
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
        // With nothing moving, the spare frames are given back and the thread sleeps until it is
        // woken.
        if (next == Clock::time_point::max())
            m_spares.clear();
        else
            wait = static_cast<DWORD>(
                std::max<std::int64_t>(std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count(), 0));
        // The event stays set until a wait takes it, so a take that came since the channels were
        // looked at is not missed.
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
    // Drawing goes on without the lock, so that Play and Showing needn't wait for it. The copied
    // pointer keeps the movement alive even if the channel drops it.
    lock.unlock();

    const Clock::time_point now = Clock::now();
    const int step = LastDueStep(*playing, now);
    if (step == playing->shown)
        return DueTime(*playing, step + 1);

    playing->shown = step;
    Frame frame = DrawStep(*playing, step);

    lock.lock();
    // The drawn frame is dropped, and returning `now` makes Run look at the channel again without
    // sleeping.
    if (m_channels[channel].playing != playing)
        return now; // a stop or another take came while we drew
    Show(channel, std::move(frame));
    if (step < playing->movement.frames)
        return DueTime(*playing, step + 1);
    m_channels[channel].playing = nullptr;
    return Clock::time_point::max();
}

Player::Clock::time_point Player::DueTime(const Playing& playing, int step) const
{
    // Step 1 is due at the start itself. At 25 frames a second, step 4 is due after 3 s / 25 = 120
    // ms.
    return playing.start + Clock::duration{std::chrono::seconds{step - 1}} / m_format.frameRate;
}

// Frames that fell due while the thread slept are skipped: the board keeps to time, not to every frame.
int Player::LastDueStep(const Playing& playing, Clock::time_point now) const
{
    // At 25 frames a second, 170 ms after the start and with step 3 shown, steps 4 (120 ms) and 5
    // (160 ms) are due, so 5 is drawn and 4 skipped.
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
    const std::shared_ptr<Picture> drawn = SpareFrame();
    movement.draw(step, *playing.before, *drawn);
    return drawn;
}

std::shared_ptr<Picture> Player::SpareFrame()
{
    // A count of 1 means that only m_spares holds the frame, so no channel or window still shows
    // it. It comes back with its old pixels.
    const auto spare = std::ranges::find_if(m_spares, [](const auto& frame) { return frame.use_count() == 1; });
    if (spare != m_spares.end())
        return *spare;
    return m_spares.emplace_back(std::make_shared<Picture>(m_format.width, m_format.height));
}

// Callers hold the mutex, so the output receives a channel's frames in the order in which they are
// stored.
void Player::Show(int channel, Frame frame)
{
    m_channels[channel].showing = std::move(frame);
    m_output(channel, m_channels[channel].showing);
}

} // namespace board
