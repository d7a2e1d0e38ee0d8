#include "app/startup/HostWatcher.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

using namespace std::chrono_literals;

constexpr auto HOST_START_TIME = 10s;
constexpr auto CHECK_INTERVAL = 1s;

/// False when the thread was told to stop.
bool Rest(const std::stop_token& stop, std::chrono::seconds time)
{
    std::mutex mutex;
    std::unique_lock lock{mutex};
    std::condition_variable_any{}.wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

void HostWatcherThread(const std::stop_token& stop, HWND frame)
{
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
    if (!Rest(stop, HOST_START_TIME))
        return;
    while (Rest(stop, CHECK_INTERVAL))
        PostMessage(frame, WM_CHECK_HOST, 0, 0);
}

} // namespace

HostWatcher::HostWatcher(HWND frame) : m_thread(HostWatcherThread, frame) {}
