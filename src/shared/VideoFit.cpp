/*
 * Turns a wanted window size into one that keeps the display's aspect and fits both the limit and
 * the raster. The ratio is settled first, then width and height are capped in turn, each cap
 * recomputing the other side; the caption's height is added last and takes no part in the ratio.
 */
#include "shared/VideoFit.h"

#include "shared/AppState.h"

#include <algorithm>

namespace {

struct Extent {
    double width;
    double height;
};

int Whole(double value)
{
    return static_cast<int>(value);
}

/// Height over width.
double DisplayAspect()
{
    if (g_bOneToOneAspect || g_nAspectMode == ASPECT_RASTER)
        return static_cast<double>(g_nVertResolution) / g_nHorzResolution;
    return g_nAspectMode == ASPECT_16_9 ? 9.0 / 16 : 3.0 / 4;
}

Extent LargestBox(const RECT& limit, double aspect)
{
    // Right and bottom serve as width and height, so the limit must start at 0,0.
    int width = std::min<int>(limit.right, g_nHorzResolution);
    int height = std::min<int>(limit.bottom, g_nVertResolution);
    // A 512 by 486 box at 3:4 becomes 512 by 384. The Whole tests keep a side that differs only by
    // its dropped fraction.
    if (height < width * aspect && height != Whole(width * aspect))
        width = Whole(height / aspect);
    else if (width < height / aspect && width != Whole(height / aspect))
        height = Whole(width * aspect);
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// The side that the operator pulled outwards decides; otherwise the width does.
Extent WithAspect(Extent wanted, const RECT& client, double aspect)
{
    constexpr double tolerance = 0.05;
    if (Whole(wanted.height) == Whole(wanted.width * aspect + tolerance))
        return wanted;
    // With a 640 by 480 client at 3:4, a wanted 640 by 600 becomes 800 by 600.
    if (Whole(wanted.width) <= client.right && Whole(wanted.height) > client.bottom)
        return {wanted.height / aspect, wanted.height};
    return {wanted.width, wanted.width * aspect};
}

} // namespace

void CalcAspectFitSize(int& cx, int& cy, const RECT& client, const RECT& limit)
{
    const double aspect = DisplayAspect();
    const Extent largest = LargestBox(limit, aspect);
    Extent size = WithAspect({static_cast<double>(cx), static_cast<double>(cy)}, client, aspect);
    if (size.width > largest.width)
        size = {largest.width, largest.width * aspect};
    if (size.height > largest.height)
        size = {largest.height / aspect, largest.height};
    cx = Whole(size.width);
    cy = Whole(size.height) + (g_nLayoutViewSysCmd == SC_MAXIMIZE ? 0 : GetSystemMetrics(SM_CYCAPTION));
}
