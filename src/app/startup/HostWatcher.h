#pragma once

#include <windows.h>

#include <thread>

/// Posted to the frame by the watcher.
constexpr UINT WM_CHECK_HOST = WM_APP + 1;

/// Beside a host editor the frame may stay hidden, with its timer stopped. This thread has it look once a second
/// whether the host is still there, after giving the host time to start. It shares nothing with the UI thread.
class HostWatcher {
public:
    explicit HostWatcher(HWND frame);

private:
    std::jthread m_thread;
};
