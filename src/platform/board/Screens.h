#pragma once

#include "platform/board/OutputWindow.h"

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
    void Run(const std::vector<Frame>& programs, const Frame& preview, std::promise<void> ready);

    std::vector<std::unique_ptr<OutputWindow>> m_programs;
    std::unique_ptr<OutputWindow> m_preview;
    DWORD m_threadId = 0;
    std::thread m_thread;
};

} // namespace board
