// What another process holds. Wine's GetGuiResources and GetProcessHandleCount always answer 0, so the system's own
// tables are counted, which also catches what never passed through one of our handle types.
#pragma once

#include <windows.h>

#include <cstddef>

struct Usage {
    int gdiObjects = 0;
    int handles = 0;
    int windows = 0;
    std::size_t memory = 0; // private bytes
};

Usage UsageOf(HANDLE process);
