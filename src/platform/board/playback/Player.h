#pragma once

#include "platform/base/Handles.h"
#include "platform/board/playback/Movements.h"

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

namespace board {

class FramePool;

// Holds what each channel shows, and plays movements on a thread of its own. Each frame is due at a time counted
// from the movement's start, so lateness never adds up. The thread sleeps while nothing moves.
class Player {
public:
    // Told of every new frame, on the thread that made it, in the order of the changes. It is called outside the lock
    // that guards the channels, but it must return at once and not call the player.
    using Output = std::function<void(int channel, const Frame& frame)>;

    Player(const VideoFormat& format, Output output);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void Play(int channel, Movement movement);
    void Finish(int channel);
    bool IsPlaying(int channel) const;
    Frame Showing(int channel) const;

private:
    using Clock = std::chrono::steady_clock;

    struct Playing {
        Movement movement;
        Frame before;
        Clock::time_point start;
        int shown = 0; // only the thread touches this
    };

    struct Channel {
        Frame showing;
        std::shared_ptr<Playing> playing;
    };

    void Run();
    Clock::time_point Advance(int channel);
    Clock::time_point DueTime(const Playing& playing, int step) const;
    int LastDueStep(const Playing& playing, Clock::time_point now) const;
    Frame DrawStep(const Playing& playing, int step);
    void Show(std::unique_lock<std::mutex>& lock, int channel, const Frame& frame);

    const VideoFormat m_format;
    const Output m_output;
    mutable std::mutex m_mutex; // guards the channels and m_quit
    std::array<Channel, MAX_CHANNELS> m_channels;
    bool m_quit = false;
    std::mutex m_telling; // taken before m_mutex is let go, so that outputs keep the order of the changes
    std::shared_ptr<FramePool> m_pool;
    UniqueHandle m_wake;
    std::thread m_thread;
};

} // namespace board
