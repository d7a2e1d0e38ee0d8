#pragma once

#include "shared/bars/DockingBar.h"

// The Sequencer Attributes bar, which holds the tab host of the pages "Event Editor" and "Run".
class CEventEditBar : public CDockingBar {
public:
    CEventEditBar() : CDockingBar(Relayout::Bottom) {}

    // A command that reaches the bar is meant for the event editor's page.
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
};
