// The keep-alive, and the watch for peers that have gone without a word.
#include "app/Messages.h"
#include "app/host/TitleExchange.h"
#include "platform/base/Text.h"
#include "shared/Frame.h"
#include "shared/HostLink.h"
#include "shared/bars/EditorBar.h"

#include <chrono>
#include <optional>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A little under the frame timer's period, which is not exact.
constexpr auto SHORTEST_TICK = 900ms;
// This limit counts from StartHostWatch and matters only in modes where HostTitlePrefix gives
// null.
constexpr auto TIME_TO_ANSWER = 16s;
constexpr unsigned TICKS_PER_KEEP_ALIVE = 3;

// Empty until StartHostWatch runs; until then WatchHost returns at once.
std::optional<Clock::time_point> g_announced;
Clock::time_point g_lastTick;
unsigned g_nHostTicks = 0;

/// How the host's windows are titled, in the modes that can tell.
const char* HostTitlePrefix()
{
    switch (g_nOemState) {
    case OEM_VELKIN:
    case OEM_VELKIN_FILES:
        return "VELKIN";
    case OEM_SOLVARD:
        return "Tevra Solvard";
    case OEM_BRONTEL:
        return "Brontel";
    default:
        return nullptr;
    }
}

// Ticks 0, 3, 6 and so on are due, but only while the focus is in a child of the shown, enabled
// frame. A delivered job ends the keep-alive for good reason: the host has then been heard from.
bool IsKeepAliveDue(unsigned tick)
{
    if (g_bJobDelivered)
        return false;
    if (g_nOemState == OEM_GASTREL)
        return tick == 0;
    const HWND window = frame::Window();
    return tick % TICKS_PER_KEEP_ALIVE == 0 && frame::IsShown() && IsWindowEnabled(window) &&
           IsChild(window, GetFocus());
}

// A live host window settles the matter. Without one, a mode with a known title reports the loss
// on the first tick that finds no such title, while the others wait out the full 16 s.
bool HasHostVanished(Clock::duration sinceAnnouncement)
{
    if (IsWindow(frame::HostWindow()) || !g_apEditorBar[WORKSPACE_CG])
        return false;
    const char* const prefix = HostTitlePrefix();
    return prefix ? !FindWindowByTitlePrefix(prefix) : sinceAnnouncement >= TIME_TO_ANSWER;
}

void WatchHost()
{
    const Clock::time_point now = Clock::now();
    // A tick that comes too early leaves g_lastTick alone, so calls 500 ms apart pass every second
    // time instead of being put off for ever.
    if (!g_announced || g_bHostEditorGone || now - g_lastTick < SHORTEST_TICK)
        return;
    g_lastTick = now;
    // The count moves on even when nothing is posted: a keep-alive held back at tick 3 is not made
    // up at tick 4 but waits for tick 6.
    if (IsKeepAliveDue(g_nHostTicks++))
        PostToHost(HostCode::KeepAlive);
    if (!HasHostVanished(now - *g_announced))
        return;
    // Set before the frame is told, so that later ticks stop at the test above and the loss is not
    // announced again.
    g_bHostEditorGone = true;
    ShowWindow(frame::Window(), SW_SHOWNORMAL);
    frame::Post(g_nHostNotifyMsg, static_cast<WPARAM>(HostCode::HostClosing), TRUE);
}

} // namespace

void StartHostWatch()
{
    g_announced = g_lastTick = Clock::now();
}

void OnHostLinkTick()
{
    HandleWaitingNotifications();
    if (IsHostMode())
        WatchHost();
    ForgetVanishedPartner();
}

void ForgetVanishedPartner()
{
    // A reference to the frame's own handle, so writing null here clears it for the whole frame.
    HWND& partner = frame::PartnerWindow();
    if (partner && !IsWindow(partner)) {
        partner = nullptr;
        CheckFontManagerItem(false);
    }
}

HWND FindWindowByTitlePrefix(std::string_view prefix)
{
    struct Search {
        std::string_view prefix;
        HWND found = nullptr;
    } search{prefix};
    const auto visit = [](HWND window, LPARAM parameter) -> BOOL {
        Search& state = *reinterpret_cast<Search*>(parameter);
        char title[MAX_PATH + 1]{};
        // The caption as the system holds it: a window that does not answer can't hold us up.
        if (GetWindowText(window, title, sizeof title) > 0 && StartsWithNoCase(title, state.prefix))
            state.found = window;
        // FALSE ends the enumeration at the first match. EnumWindows then returns FALSE for a find
        // as well, so only `found` tells the outcome.
        return state.found == nullptr;
    };
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
