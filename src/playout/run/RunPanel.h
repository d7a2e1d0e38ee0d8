#pragma once

#include "job/events/RollEvent.h"
#include "job/time/TimeCode.h"
#include "platform/framework/Dialog.h"
#include "playout/run/RunIds.h"

#include <memory>
#include <string>
#include <vector>

// The "Run" page of the sequencer's bar: the operator's face of the play-out engine, and the keeper of a run's state.
// It is only attached to its page, whose commands come back through the main frame.
class CRunPanel : public CDialog {
public:
    static constexpr PackedTimeCode TIME_UNSET = -1;

    CRunPanel();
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
    // Reads the clock into m_tcNow and shows it, unless a Run Job is going.
    void UpdateClock();
    // Writes one of the read-outs at once.
    void ShowText(int id, const std::string& text) const;

    // ---- The list and its search boxes: RunList.cpp
    void FillEventList();
    void SelectCurrentEvent();
    // Selects the event's line, when it has one.
    void SelectLineOf(const CRollEvent* event);
    CRollEvent* SelectedEvent() const;
    // Makes the selected line's event the current one.
    void SyncSelection();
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
    bool m_bStopRequest = false;  // the run was told to stop; no wait clears this
    bool m_bCycle = false;
    bool m_bLiveUpdate = true;
    bool m_bFirstTakePending = false;
    int m_nDefaultTrigger = TRIGGER_MANUAL; // for a header without a trigger
    int m_nTrigger = TRIGGER_MANUAL;        // of the event being waited for
    PackedTimeCode m_tcRunStart = TIME_UNSET;
    PackedTimeCode m_tcTarget = 0; // when the next timed event is due
    PackedTimeCode m_tcNow = 0;    // the last reading of the clock

private:
    enum class SearchMode {
        Number,
        Label
    };

    void SetSearchMode(SearchMode mode);
    void OnChangeNumber();
    void OnChangeLabel();
    void OnSelChangeEventList();
    void ShowFoundLine(int line);
    void ShowSelectionInBoxes();
    void EnableTakeButtons(bool enable) const;
    void TakeGroup(CRollEvent* header);
    void TakePictureFile();
    void MoveOnTo(CRollEvent& next);
    bool IsWaitingForContact() const;

    UINT_PTR m_nTimerId = 0;
    SearchMode m_nSearchMode = SearchMode::Number;
    bool m_bUpdatingBoxes = false; // the panel itself is writing the search boxes
    EventRef m_lastSynced;
    std::vector<std::unique_ptr<CWnd>> m_keyFilters;
};

// The panel, while its window exists.
inline CRunPanel* g_pRunPanel = nullptr;
// g_bOnLine as of the last EnableControls. Only while it is set does a take wait for triggers.
inline bool g_bRunPanelEnabled = false;

// The procedure of the "Run" tab page (IDD_RUN_PAGE). It attaches the page to the main frame's m_dlgRunPanel and hands
// every command to the frame.
INT_PTR CALLBACK RunPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
