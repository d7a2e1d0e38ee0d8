// What the job model needs of the windows around it. The layer above implements each site and sets its pointer
// for as long as it can serve; the job model works with any of them absent.
#pragma once

#include "job/Environment.h"
#include "job/ValueTables.h"
#include "platform/base/Bytes.h"

#include <windows.h>

#include <string>

class CRollEvent;

// The event editor, with whose controls (ControlIds.h) the fields exchange their values. Implemented by CEventEditDlg.
class EventEditorSite {
public:
    // The page that holds the controls; null while there is none.
    virtual HWND EditorWindow() const = 0;
    // Loads the effect buttons with a PatternPage.
    virtual void SetPatternPage(int page, EventKindClass kindClass) = 0;
    virtual void SetDvePatternPage(int pattern) = 0;
    virtual void RecalcTimes() = 0;

    // A control of the page, or null.
    HWND Control(int id) const;

    bool m_bShowValues = true;        // fields may write into the controls
    bool m_bReadEnabled = true;       // fields may read the controls and move the focus
    bool m_bForceRead = false;        // fields read although the page is hidden
    bool m_bForcePatternRead = false; // a conversion is running: a pattern that suits the transition stays
    bool m_bEditingNumber = false;    // the event number is being edited: fields show empty values
    bool m_bDefaultNonKeyedCuts = g_bDefaultNonKeyedCuts;
    int m_nTriggerIndex = g_nDefaultTriggerType; // the trigger that new groups get
    int m_nPatternPageBase = 0;                  // the pattern number of the first effect button
    int m_nShownEventKey = -1;                   // the key of the event shown; -1: none

protected:
    ~EventEditorSite() = default;
};

// The sequencer's list of rows. Implemented by CEventListPanel.
class EventListSite {
public:
    virtual void Redraw() = 0;
    virtual void UpdateScrollBar() = 0;
    virtual void EnsureVisible(int line, int offset, bool redraw) = 0;
    // Gives a copied event its own copy of the source's editor entries.
    virtual void CopyEditorData(CRollEvent* target, CRollEvent* source) = 0;

    int m_nTopRow = 0;      // lines scrolled off above
    int m_nCursorLine = 1;  // the selected line is m_nTopRow + m_nCursorLine
    int m_nVisibleRows = 0; // rows on a page

protected:
    ~EventListSite() = default;
};

// The strip of tiles, whose position is the job's current item. Implemented by CJobList.
class JobStripSite {
public:
    // Redraws the visible tiles from an item on (0: all of them).
    virtual void RefreshTiles(int firstItem, bool updateChecks) = 0;
    virtual void InvalidateTiles() = 0;
    // Makes a strip position current and scrolls it into view.
    virtual void SelectItem(int item, int firstVisible, bool redraw) = 0;
    virtual void ClampCurrentItem(int limit) = 0;

    int m_nSelTile = 1;      // from 1, within the visible page
    int m_nFirstVisible = 0; // items scrolled off
    int m_nCurrentItem = 1;  // the sum of the two

protected:
    ~JobStripSite() = default;
};

// The CG editor, as the job model drives it. Implemented in editors/.
class TitleEditorSite {
public:
    // Sends one of the editor's commands (CGEditorProc with WM_COMMAND); 0 while the editor has not started.
    virtual LRESULT SendCommand(UINT command, LPARAM parameter) = 0;
    // Lets go of the page that the editor holds ready in memory for the event (m_hPrerendered).
    virtual void ReleasePrerendered(CRollEvent& event) = 0;
    virtual int LayoutType(ByteView layout) = 0;
    virtual double SpeedFromDuration(int milliseconds) = 0;
    virtual int DurationFromSpeed(double speed) = 0;

protected:
    ~TitleEditorSite() = default;
};

// The main frame, as the job model sees it. Implemented in app/job/.
class FrameSite {
public:
    // A message box over the frame with g_szCaption as its caption; returns the button chosen.
    virtual int ShowMessage(const std::string& text, UINT style) = 0;
    // The run panel is on screen and running its display, so the event editor is not.
    virtual bool IsRunPanelShowing() const = 0;
    virtual void UpdateEventMenu() = 0;
    // Brings up the sequencer, where events other than CG pages are edited.
    virtual void ShowSequencer() = 0;

protected:
    ~FrameSite() = default;
};

inline EventEditorSite* g_pEventEditorSite = nullptr;
inline EventListSite* g_pEventListSite = nullptr;
inline JobStripSite* g_pJobStripSite = nullptr;
inline TitleEditorSite* g_pTitleEditorSite = nullptr;
inline FrameSite* g_pFrameSite = nullptr;

inline bool g_bShowEventsInEditor = true; // cleared while the event editor converts events
inline bool g_bEventPageCreated = false;  // the Event Editor page exists

// While set, the editor data callbacks act on this event in place of the current one.
inline CRollEvent* g_pCallbackEvent = nullptr;

// FrameSite::ShowMessage; IDCANCEL without a frame.
int ShowJobMessage(const std::string& text, UINT style = MB_OK);
// These do nothing while their site is absent.
LRESULT SendTitleCommand(UINT command, LPARAM parameter = 0);
void RedrawEventListSite();
