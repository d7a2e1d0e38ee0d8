#pragma once

#include "platform/base/Handles.h"
#include "platform/board/output/OutputWindow.h"

#include <future>
#include <thread>

namespace board {

// The output windows and the thread that serves them, so that a busy interface never holds up a frame.
class Screens {
public:
    // One window for each of `programs`, and one for the preview. They exist when this returns.
    Screens(const std::vector<Frame>& programs, const Frame& preview);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    void ShowProgram(int channel, Frame frame);
    void ShowPreview(Frame frame);

private:
    // Shared with the thread, so that a thread that could not be told to end still has what it serves.
    struct Windows {
        std::vector<std::unique_ptr<OutputWindow>> programs;
        std::unique_ptr<OutputWindow> preview;
        UniqueHandle quit{CreateEvent(nullptr, TRUE, FALSE, nullptr)};
    };

    static void Run(const std::shared_ptr<Windows>& windows, const std::vector<Frame>& programs, const Frame& preview,
                    std::promise<void> ready);

    std::shared_ptr<Windows> m_windows = std::make_shared<Windows>();
    std::thread m_thread;
};

} // namespace board
