#pragma once

#include "job/Environment.h"
#include "job/events/RollEvent.h"
#include "platform/framework/Dialog.h"
#include "playout/run/RunIds.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The "Run" page of the sequencer's bar: the operator's face of the play-out engine, and the keeper of a run's state.
// It is only attached to its page, whose commands come back through the main frame.
class CRunPanel : public CDialog {
public:
    ~CRunPanel() override;

    // ---- The page: RunPanel.cpp
    bool OnInitDialog() override;
    // The page is going.
    void ReleasePage();
    // Carries out a command of the page or its keys. False for any other command.
    bool HandleCommand(UINT id, UINT code);
    // Makes the controls, and g_bRunPanelEnabled, follow g_bOnLine.
    void EnableControls();
    void OnTimer(UINT_PTR timerId) override;
    // The page was brought to the front.
    void OnShown();
    // Writes one of the read-outs at once.
    void ShowText(int id, const std::string& text) const;

    // ---- The list and its search boxes: RunList.cpp
    void FillEventList();
    void SelectCurrentEvent();
    // Selects the event's line, when it has one.
    void SelectLineOf(const CRollEvent* event) const;
    CRollEvent* SelectedEvent() const;
    // Makes the selected line's event the current one.
    void SyncSelection();
    // Moves the selection for Up, Down, Home and End. False for any other key.
    bool OnListKey(UINT key);
    // Enables the box of the search mode and gives it the focus; without `force`, not when it has it already.
    void FocusSearchEdit(bool force);

    // ---- Taking and stopping: RunCommands.cpp
    void OnPreview();
    void OnTake();
    void OnTakeNext();
    void OnRunJob();
    void OnStop();
    void OnStopAndClose();
    // Esc: ends any wait.
    void Abort();
    // Looks for a stop among the waiting messages. True: the take must end.
    bool CheckAbort();

    bool m_bRunJobActive = false; // OnRunJob has not returned
    bool m_bRunning = false;      // a Run Job is going
    bool m_bStopRequest = false;  // the run was told to stop from outside the page
    bool m_bStoreHeld = false;    // the run holds the store's background work
    bool m_bCycle = false;
    bool m_bLiveUpdate = true;
    int m_nDefaultTrigger = g_nDefaultTriggerType; // for a header without a trigger
    int m_nTrigger = TRIGGER_MANUAL;               // of the event being waited for

private:
    enum class SearchMode {
        Number,
        Label
    };

    void SetSearchMode(SearchMode mode);
    void OnChangeNumber();
    void OnChangeLabel();
    void OnSelChangeEventList();
    void FindLine(const std::function<bool(std::string_view line)>& matches);
    // A line for each event of the job, headers included, whether their groups are expanded or not.
    void FillLines() const;
    void KeepLinesWithJob() const;
    std::string ListLine(int line) const;
    void SelectLine(int line) const;
    void ShowSelectionInBoxes();
    void EnableTakeButtons(bool enable) const;
    void TakeCurrent();
    void MoveOnTo(CRollEvent& next, bool cue);
    bool IsWaitingForContact() const;

    SearchMode m_nSearchMode = SearchMode::Number;
    bool m_bUpdatingBoxes = false; // the panel itself is writing the search boxes
    bool m_bSyncing = false;       // the list leads, and the job strip follows
    std::vector<std::unique_ptr<CWnd>> m_keyFilters;
};

// The panel, while its window exists.
inline CRunPanel* g_pRunPanel = nullptr;
// g_bOnLine as of the last EnableControls. Only while it is set does a take wait for triggers.
inline bool g_bRunPanelEnabled = false;

// The panel while that is so, else null.
inline CRunPanel* EnabledRunPanel()
{
    return g_bRunPanelEnabled ? g_pRunPanel : nullptr;
}

constexpr char STATUS_READY[] = "Ready...";
// Writes the status of an enabled panel whose Live Update is on.
void ShowLiveStatus(const char* text);

// The procedure of the "Run" tab page (IDD_RUN_PAGE). It attaches the page to the main frame's m_dlgRunPanel and hands
// every command to the frame.
INT_PTR CALLBACK RunPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
