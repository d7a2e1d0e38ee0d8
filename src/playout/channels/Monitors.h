// The small pictures of what is cued and what is on air.
#pragma once

#include <windows.h>

class CRollEvent;

constexpr SIZE MONITOR_SIZE{136, 102};

// Shows the event's picture at once. A switcher event without one clears the monitor; any other leaves it as it is.
void ShowOnMonitor(HWND monitor, const CRollEvent& event);

// The same, but an event of any kind without a picture clears the monitor: it is what a take ended on, and the page
// before it is no longer on air.
void ShowOrClearMonitor(HWND monitor, const CRollEvent& event);

// On the monitors of the event's channels.
void ShowOnProgramMonitors(const CRollEvent& event);

// On the run panel's monitor, for the modes that it follows, and on the channel bar's while that is set to Preview.
void ShowEventPicture(const CRollEvent& event, int mode);
