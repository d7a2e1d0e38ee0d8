#include "platform/base/GdiPlus.h"

void StartGdiPlus()
{
    // Never shut down: static objects may hold fonts and pictures until the process ends.
    [[maybe_unused]] static const ULONG_PTR token = [] {
        const Gdiplus::GdiplusStartupInput input;
        ULONG_PTR started = 0;
        Gdiplus::GdiplusStartup(&started, &input, nullptr);
        return started;
    }();
}
