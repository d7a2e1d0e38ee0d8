#pragma once

#include "job/Environment.h"
#include "job/events/RollEvent.h"
#include "platform/framework/Dialog.h"
#include "playout/run/RunIds.h"
#include "playout/take/RunState.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The "Run" page of the sequencer's bar: the operator's face of the play-out engine, and the keeper of a run's state.
// It is only attached to its page, whose commands come back through the main frame.
class CRunPanel : public CDialog {
public:
    // Hands the engine the run state for as long as the panel lives.
    CRunPanel();
    ~CRunPanel() override;
    CRunPanel(const CRunPanel&) = delete;
    CRunPanel& operator=(const CRunPanel&) = delete;

    // ---- The page: RunPanel.cpp
    bool OnInitDialog() override;
    // The page is going.
    void ReleasePage();
    // Carries out a command of the page or its keys. False for any other command.
    bool HandleCommand(UINT id, UINT code);
    // Makes the controls, and the run state's panelEnabled, follow g_bOnLine.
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
    void SelectLineOf(const CRollEvent* event);
    CRollEvent* SelectedEvent();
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

    RunState m_run;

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
    // Off-line the lines may be put off until they are wanted.
    void FillEventList(bool putOff);
    void MakeLines();
    void FillLines() const;
    void KeepLinesWithJob();
    std::string ListLine(int line) const;
    void SelectLine(int line);
    void ShowSelectionInBoxes();
    void EnableTakeButtons(bool enable) const;
    void TakeCurrent();
    void MoveOnTo(CRollEvent& next, bool cue);
    bool IsWaitingForContact() const;

    SearchMode m_nSearchMode = SearchMode::Number;
    bool m_bUpdatingBoxes = false; // the panel itself is writing the search boxes
    bool m_bSyncing = false;       // the list leads, and the job strip follows
    bool m_bLinesDue = false;      // the job changed while the page was put off
    std::vector<std::unique_ptr<CWnd>> m_keyFilters;
};

// The panel, while its window exists.
inline CRunPanel* g_pRunPanel = nullptr;
// The panel while its controls were last enabled on-line, else null. Only then does a take wait for triggers.
inline CRunPanel* EnabledRunPanel()
{
    return g_pRunPanel && g_pRunPanel->m_run.panelEnabled ? g_pRunPanel : nullptr;
}

// The procedure of the "Run" tab page (IDD_RUN_PAGE). It attaches the page to the main frame's m_dlgRunPanel and hands
// every command to the frame.
INT_PTR CALLBACK RunPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
