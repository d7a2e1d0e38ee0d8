#pragma once

#include "playout/channels/ChannelIds.h"
#include "shared/bars/DockingBar.h"

#include <optional>

struct StripDropInfo;

// The bar that shows the board's output channels as monitors and holds the selected channel.
class CProgramChannelBar : public CDockingBar {
public:
    static constexpr int MAX_CHANNELS = 3;

    CProgramChannelBar() : CDockingBar(Relayout::Bottom, false) {}

    // Carries out a command of one of the bar's buttons. False for any other command.
    bool HandleCommand(UINT id);
    // Shows, places and checks the controls for the channel count, the edition and the settings.
    void LayoutControls();
    SIZE CalcFixedLayout(bool horizontal) override;

    // By its radio button's id; any other id is ignored.
    void SelectChannel(UINT id);
    // A click on a monitor: selects its channel and takes the current event.
    void OnChannelPanel(UINT id);
    // CLR: blanks the selected channel. The board's answer.
    int SelectBoardChannel() const;
    void ToggleRenderingFlag(UINT id) const;

    // The Program/Preview toggle is on Preview.
    bool IsPreviewing() const;
    // Watches the channels of a take (bits 1, 2 and 4; 0 for the first) until what moves there has come to rest. A
    // roll or a crawl leaves its channel empty then, and its monitor, which shows what is on air, is cleared too.
    void FollowTake(unsigned channels);
    HWND Monitor(int channel) const { return Item(IDC_CHANNEL_MONITOR_FIRST + channel); }

    int m_nChannel = 0;     // from 0
    int m_nChannelMask = 1; // the same as a bit

protected:
    const MessageMap& GetMessageMap() const override;
    void OnTimer(UINT_PTR id) override;

private:
    LRESULT OnProgramStripNotify(WPARAM code, LPARAM record);
    std::optional<int> ChannelOfDrop(const StripDropInfo& drop) const;
    void PlayDroppedImage(const StripDropInfo& drop);
    int BarWidth() const;
    // While collapsed, only the monitor of channel `shownAlone` (from 0) is on show.
    void LayoutMonitors(int shownAlone) const;
    void LayoutTopRow() const;
    void LayoutRenderingButtons() const;
    void SetExpanded(bool expanded);

    bool m_bExpanded = false; // all monitors are shown, side by side
    unsigned m_nMoving = 0;   // the channels that FollowTake watches
    bool m_bLaidOut = false;
};
