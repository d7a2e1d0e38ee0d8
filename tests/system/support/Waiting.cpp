/*
 * Polls conditions while keeping this thread's windows responsive, and reads the test environment.
 */
#include "tests/system/support/Waiting.h"

#include "platform/base/Paths.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    constexpr DWORD POLL_MILLISECONDS = 10;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is asked before the clock, so one that already holds succeeds even with a
    // limit of zero.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Wakes early for a message, but after 10 ms at the latest, since a change in another
        // process may send none.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, POLL_MILLISECONDS, QS_ALLINPUT);
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&message);
    }
    return true;
}

void Await(const std::string& what, const std::function<bool()>& condition)
{
    if (!WaitUntil(condition))
        throw std::runtime_error{"waited in vain for " + what};
}

std::string BuildPath(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value)
        throw std::runtime_error{std::string{variable} + " is not set: run the tests through CTest"};
    // Wine shows the Linux root as drive Z.
    return FullPath(value[0] == '/' ? std::string{"Z:"} + value : value);
}

bool IsStressRun()
{
    // Only the variable's presence counts, not its value.
    return std::getenv("TESSALY_STRESS") != nullptr;
}
