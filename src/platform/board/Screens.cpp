/*
 * Runs the output windows on a thread of their own, which creates them, dispatches their messages
 * until WM_QUIT arrives and destroys them again. The constructor returns only once all windows
 * exist, so the Show methods find a complete list that stays unchanged until the destructor ends
 * the loop and joins the thread.
 */
#include "platform/board/Screens.h"

#include "platform/base/Text.h"

namespace board {

Screens::Screens(const std::vector<Frame>& programs, const Frame& preview)
{
    std::promise<void> ready;
    const std::future<void> created = ready.get_future();
    m_thread = std::thread{&Screens::Run, this, std::cref(programs), std::cref(preview), std::move(ready)};
    // Run holds both arguments by reference, so they must live until it has made the windows. The
    // wait also makes m_threadId ready for the destructor.
    created.wait();
}

Screens::~Screens()
{
    PostThreadMessage(m_threadId, WM_QUIT, 0, 0);
    m_thread.join();
}

void Screens::ShowProgram(int channel, Frame frame)
{
    if (channel < std::ssize(m_programs))
        m_programs[channel]->Show(std::move(frame));
}

void Screens::ShowPreview(Frame frame)
{
    m_preview->Show(std::move(frame));
}

void Screens::Run(const std::vector<Frame>& programs, const Frame& preview, std::promise<void> ready)
{
    constexpr int PREVIEW_SLOT = 1; // under the first channel
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    m_threadId = GetCurrentThreadId();
    // The preview's slot is skipped: channels 0, 1 and 2 take slots 0, 2 and 3.
    for (int channel = 0; channel < std::ssize(programs); ++channel)
        m_programs.push_back(std::make_unique<OutputWindow>(
            Format("Program %d", channel + 1), channel < PREVIEW_SLOT ? channel : channel + 1, programs[channel]));
    m_preview = std::make_unique<OutputWindow>("Preview", PREVIEW_SLOT, preview);
    ready.set_value();

    for (MSG message{}; GetMessage(&message, nullptr, 0, 0) > 0;)
        DispatchMessage(&message);
    // Windows lets only the thread that created a window destroy it.
    m_programs.clear();
    m_preview.reset();
}

} // namespace board
