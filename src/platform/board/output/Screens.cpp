#include "platform/board/output/Screens.h"

#include "platform/base/Text.h"

namespace board {

Screens::Screens(const std::vector<Frame>& programs, const Frame& preview)
{
    std::promise<void> ready;
    const std::future<void> created = ready.get_future();
    m_thread = std::thread{&Screens::Run, m_windows, std::cref(programs), std::cref(preview), std::move(ready)};
    created.wait();
}

// The end is an event rather than a message to the thread, which a full queue could refuse. Should even that fail,
// the thread is left running with its windows rather than waited for in vain.
Screens::~Screens()
{
    if (SetEvent(m_windows->quit.get()))
        m_thread.join();
    else
        m_thread.detach();
}

void Screens::ShowProgram(int channel, Frame frame)
{
    if (channel < std::ssize(m_windows->programs))
        m_windows->programs[channel]->Show(std::move(frame));
}

void Screens::ShowPreview(Frame frame)
{
    m_windows->preview->Show(std::move(frame));
}

void Screens::Run(const std::shared_ptr<Windows>& windows, const std::vector<Frame>& programs, const Frame& preview,
                  std::promise<void> ready)
{
    constexpr int PREVIEW_SLOT = 1; // under the first channel
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    for (int channel = 0; channel < std::ssize(programs); ++channel)
        windows->programs.push_back(std::make_unique<OutputWindow>(
            Format("Program %d", channel + 1), channel < PREVIEW_SLOT ? channel : channel + 1, programs[channel]));
    windows->preview = std::make_unique<OutputWindow>("Preview", PREVIEW_SLOT, preview);
    ready.set_value();

    const HANDLE quit = windows->quit.get();
    while (MsgWaitForMultipleObjects(1, &quit, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        for (MSG message{}; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessage(&message);
    }
    // Windows are destroyed by the thread that made them.
    windows->programs.clear();
    windows->preview.reset();
}

} // namespace board
