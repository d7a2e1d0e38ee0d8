// What the play-out engine needs of the windows around it. The layer above implements the site and sets its pointer
// for as long as it can serve; the engine works with it absent, taking at once and showing nothing.
#pragma once

#include <windows.h>

#include <string>

class CRollEvent;

// The run panel's read-outs.
enum class RunReadout {
    Status,
    TimeCode,
    Elapsed,
    TimeLeft
};

class PlayoutSite {
public:
    // ---- The run panel
    // Its window exists.
    virtual bool HasRunPanel() const = 0;
    // Writes a read-out at once.
    virtual void ShowRunText(RunReadout readout, const std::string& text) = 0;
    // The read-out's window, which a wait writes every frame; null while there is none.
    virtual HWND RunReadoutWindow(RunReadout readout) const = 0;
    // Selects the event's line, when it has one.
    virtual void SelectLineOf(const CRollEvent* event) = 0;
    // Makes the selected line's event the current one.
    virtual void SyncSelection() = 0;
    // Looks for a stop among the waiting messages. True: the take must end.
    virtual bool CheckAbort() = 0;

    // ---- The displays
    // Keeps the job strip and the event list from painting, or lets them paint again.
    virtual void FreezeDisplays(bool frozen) = 0;
    // On the monitors of the event's channels.
    virtual void ShowOnProgramMonitors(const CRollEvent& event) = 0;
    // On the run panel's monitor, for the modes that it follows, and on the channel bar's while that is on Preview.
    virtual void ShowEventPicture(const CRollEvent& event, int mode) = 0;
    // A take has ended: the strip's tiles, and the list's selection or the selected channel's monitor for the event
    // it ended on (null when it went astray or began with a group header).
    virtual void ShowTakeResult(const CRollEvent* lastEvent, bool fromHeader) = 0;

    // ---- The rest of the program
    // Beside a host editor a take hands the titles back instead. False when there is no host.
    virtual bool ReturnTitlesToHost() = 0;
    // The event editor's live clock runs by the engine's clock.
    virtual bool IsEditorClockRunning() const = 0;
    // Of time-code triggers, in frames.
    virtual int SystemDelay() const = 0;
    // Dispatches every waiting message, without translation.
    virtual void DispatchWaitingMessages() = 0;

protected:
    ~PlayoutSite() = default;
};

inline PlayoutSite* g_pPlayoutSite = nullptr;

// The site, or one that does nothing while there is none.
PlayoutSite& CurrentPlayoutSite();

// The run panel exists and was last enabled on-line: a take waits for triggers, and shows how it goes.
bool IsRunPanelEnabled();

constexpr char STATUS_READY[] = "Ready...";
// Writes the status of an enabled run panel whose Live Update is on.
void ShowLiveStatus(const char* text);
