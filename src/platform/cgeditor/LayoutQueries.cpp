#include "platform/cgeditor/LayoutQueries.h"

#include "platform/base/Text.h"
#include "platform/cgeditor/Studio.h"
#include "platform/cgeditor/page/LayoutRecord.h"

#include <cmath>
#include <limits>

using namespace cg;

namespace {

constexpr double MILLISECONDS = 1000;

bool IsRecord(const Bytes* layout)
{
    return layout && !layout->empty();
}

Page PageOf(const Bytes* layout)
{
    return IsRecord(layout) ? DecodeLayout(*layout).value_or(Page{}) : TheStudio().editor.CurrentPage();
}

bool ChangeRecord(Bytes& layout, const std::function<void(Page&)>& change)
{
    std::optional<Page> page = DecodeLayout(layout);
    if (!page)
        return false;
    change(*page);
    layout = EncodeLayout(*page);
    return true;
}

double MillisecondsAtUnitSpeed()
{
    return MILLISECONDS * TravelScreens(TheStudio().editor.CurrentPage(), RasterView().aspect);
}

} // namespace

int CGDLL_getLayoutType(const Bytes* layout)
{
    return PageOf(layout).type;
}

int CGDLL_setLayoutType(Bytes* layout, int type)
{
    if (IsRecord(layout))
        return ChangeRecord(*layout, [&](Page& page) { page.type = type; });
    TheStudio().document.SetType(type);
    return TRUE;
}

std::string CGDLL_getLayoutText(const Bytes* layout)
{
    return Narrow(TextOf(PageOf(layout)));
}

bool CGDLL_setLayoutText(Bytes* layout, std::string_view text)
{
    const auto pour = [&](Page& page) { SetText(page, Widen(text)); };
    if (IsRecord(layout))
        return ChangeRecord(*layout, pour);
    TheStudio().editor.Edit(pour);
    return true;
}

std::string getLayoutBackground(const Bytes* layout)
{
    return PageOf(layout).background;
}

double getLayoutDuration(const Bytes* layout)
{
    return PageOf(layout).duration;
}

void setLayoutDuration(Bytes* layout, double frames)
{
    if (IsRecord(layout))
        ChangeRecord(*layout, [&](Page& page) { page.duration = SaneDuration(frames); });
    else
        TheStudio().document.SetDuration(frames);
}

double CGDLL_getSpeedFromDuration(int milliseconds)
{
    return milliseconds > 0 ? MillisecondsAtUnitSpeed() / milliseconds : 0.0;
}

int CGDLL_getDurationFromSpeed(double speed)
{
    // Callers multiply the result by the frame rate.
    constexpr double LONGEST = std::numeric_limits<int>::max() / 64.0;
    return speed > 0 ? std::lround(std::min(MillisecondsAtUnitSpeed() / speed, LONGEST)) : 0;
}

int getRegulatedFrames(HWND, int frames)
{
    const Page& page = TheStudio().editor.CurrentPage();
    frames = FRAME_COUNTS.Clamp(frames);
    if (const std::optional<int> length =
            IsAnimationPath(page.background) ? AnimationLength(page.background) : std::nullopt)
        return std::max(1, (frames + *length / 2) / *length) * *length;
    return IsMoving(page) && frames == 0 ? DefaultFrames(page.type) : frames;
}

bool getDBCS()
{
    CPINFO codePage{};
    return GetCPInfo(CP_ACP, &codePage) && codePage.MaxCharSize > 1;
}
