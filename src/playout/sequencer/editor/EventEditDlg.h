#pragma once

#include "job/Sites.h"
#include "job/events/RollEvent.h"
#include "job/fields/EventField.h"
#include "job/time/TimeCode.h"
#include "platform/framework/Dialog.h"
#include "playout/sequencer/time/TimeCodeEdit.h"

#include <array>
#include <memory>

// The event editor: shows the current event's fields and writes an edited value into every selected event. It also
// carries the sequencer's commands. It is only attached to its page, whose commands come back through the main frame.
class CEventEditDlg : public CDialog, public EventEditorSite {
public:
    ~CEventEditDlg() override;

    // ---- The page and its values: EventEditDlg.cpp, EditorCommands.cpp
    bool OnInitDialog() override;
    HWND EditorWindow() const override { return m_hWnd; }
    // Carries out a command of the page, the sequencer's menu or its keys. False for any other command.
    bool HandleCommand(UINT id, UINT code);
    // Commits one control to the selection.
    void OnFieldChanged(HWND control);
    // Commits the edits that were typed into since they were shown.
    void CommitTyping();
    // Writes the editor's value of one kind of field into the selected events.
    void StoreFieldInSelection(FieldKind kind);
    // CommitTyping, provided that this event (null: any) is the one shown and is selected alone.
    void ReadEventFields(CRollEvent* event = nullptr);
    void RecalcTimes() override;
    // Shows the event's times as they are now, sparing a box that is being typed into.
    void ShowTimes() const;

    // ---- The clock: EditorClock.cpp
    void OnSetInTime();
    void OnSetOutTime();
    void OnLiveClock();
    PackedTimeCode GetClockTime() const;

    // ---- Transitions and effects: EditorPatterns.cpp, EditorConversion.cpp
    void SetPatternPage(int page, EventKindClass kindClass) override;
    void SetDvePatternPage(int pattern) override;
    void OnPatternButton(UINT id);
    void OnSelchangeTransition();

    // ---- The shape of the job: EditorListCommands.cpp
    void OnLogDown();
    void OnLogUp();
    void CutSelection();
    void CopySelection();
    void PasteSelection();
    void OnInsertGroupHeader();
    void OnDeleteGroupHeader();
    void OnContractAll();
    void OnExpandAll();
    void DeleteCurrentGroup();
    // Brings the event list to the front of the sequencer.
    void ShowSequenceDisplay();

    // ---- Moving through the job: EditorNavigation.cpp
    void GoToFirstEvent();
    void GoToLastEvent();
    void SelectPreviousEvent();
    void SelectNextEvent();
    void ExtendSelectionUp();
    void ExtendSelectionDown();
    void ExtendSelectionToFirst();
    void ExtendSelectionToLast();

    bool m_bPatternPagesEnabled = true; // the effect buttons may be loaded with another page
    bool m_bSelectionOnly = false;      // a commit reaches the selection even when the value is unchanged
    bool m_bLiveClock = false;          // the clock box is running, and needs its clock source kept
    bool m_bRefreshOnPaint = false;     // the list's next paint shows the current event in the editor
    EventRef m_logged;                  // a new item that awaits its picture, and goes again when it gets none

private:
    void ShowTypedFields() const;
    bool HandleControl(UINT id, UINT code);
    void FocusField(FieldKind kind, int editId) const;
    void OnSelchangeTrigger();
    void OnAnimationSource();
    void OnFramesSpeed();
    void ApplyFramesSpeedToAll();
    void PresetClock() const;
    void SetTimeFromClock(FieldKind kind, int editId);
    void LoadPage(int page, EventKindClass kindClass);
    void ChoosePattern(const CRollEvent& page, UINT button);
    void ApplyRegistryEffect(CRollEvent& event, UINT button);
    void ConvertSelection(TransitionIndex to, bool changeKinds);
    void LogPage(int position);

    std::array<std::unique_ptr<CTimeCodeEdit>, 3> m_apTimeEdits;
    bool m_bTimesHeld = false; // a value is going into the selection: the times follow when it is in all of it
    int m_nPatternPage = PATTERN_PAGE_RESET;
    EventKindClass m_nPatternPageClass = KIND_CLASS_SPARE;
};

// The main frame's editor; the frame's constructor sets it.
inline CEventEditDlg* g_pSeqEventEdit = nullptr;

// While set, Set In Time and Set Out Time go on to the next event.
inline bool g_bAdvanceAfterTimeSet = false;
