// The event editor's clock, from which the operator sets start and end times while watching the programme.
#include "playout/sequencer/editor/EventEditDlg.h"

#include "job/ControlIds.h"
#include "job/list/JobGroups.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/SequencerIds.h"
#include "playout/take/ClockSource.h"
#include "shared/Edition.h"
#include "shared/Frame.h"

#include <windowsx.h>

namespace {

constexpr UINT_PTR CLOCK_TIMER = 1;
constexpr UINT CLOCK_PERIOD_MS = 250;

// The clock box stands still while the operator types a preset into it.
void CALLBACK LiveClockTimerProc(HWND page, UINT, UINT_PTR, DWORD)
{
    const HWND box = GetDlgItem(page, IDC_CLOCK_EDIT);
    if (g_pSeqEventEdit && GetFocus() != box)
        SetWindowTextA(box, FormatTimeCode(g_pSeqEventEdit->GetClockTime(), TIMECODE_SHORT_HOURS).c_str());
}

// An item may not start before the item above it ends. A group's first item has none.
bool StartsTooEarly(const CRollEvent& event, PackedTimeCode start)
{
    const CRollEvent* previous = event.m_pGroup->EventAt(event.m_nIndex - 1);
    return previous && !previous->IsHeader() && start < previous->Value(FIELD_OUT);
}

} // namespace

void CEventEditDlg::OnLiveClock()
{
    m_bLiveClock = !m_bLiveClock;
    CheckDlgButton(m_hWnd, IDC_LIVE_CLOCK, m_bLiveClock);
    if (!m_bLiveClock) {
        KillTimer(m_hWnd, CLOCK_TIMER);
        return;
    }
    // The frame drops an idle clock within a second; a new one goes on from the time in the box, where the operator
    // preset it or the live clock last stood, rather than from 0.
    if (!g_pClock)
        PresetClock();
    CommitTyping();
    if (GetFocus() == Item(IDC_CLOCK_EDIT))
        frame::FocusEditor();
    SetTimer(m_hWnd, CLOCK_TIMER, CLOCK_PERIOD_MS, LiveClockTimerProc);
}

PackedTimeCode CEventEditDlg::GetClockTime() const
{
    if (g_pClock)
        return g_pClock->GetTimeCode();
    SYSTEMTIME now;
    GetLocalTime(&now);
    return PackTimeCode(now.wHour, now.wMinute, now.wSecond, 0);
}

void CEventEditDlg::PresetClock() const
{
    EnsureClock();
    g_pClock->SetTimeCode(ParseTimeCode(ItemText(IDC_CLOCK_EDIT)));
}

void CEventEditDlg::OnSetInTime()
{
    SetTimeFromClock(FIELD_IN, IDC_EVENT_IN);
}

void CEventEditDlg::OnSetOutTime()
{
    SetTimeFromClock(FIELD_OUT, IDC_EVENT_OUT);
}

void CEventEditDlg::SetTimeFromClock(FieldKind kind, int editId)
{
    const PackedTimeCode time = m_bLiveClock ? GetClockTime() : ParseTimeCode(ItemText(IDC_CLOCK_EDIT));
    const CRollEvent* event = FirstSelectedEvent();
    if (event && !IsTimedTrigger(event->m_pGroup->Trigger()))
        return;
    if (event && kind == FIELD_IN && StartsTooEarly(*event, time)) {
        ToolkitMessageBox(frame::Window(), "You cannot set the start time to occur before the previous item's end time",
                          GetProductTitle(), MB_ICONWARNING);
        return;
    }
    SetDlgItemTextA(m_hWnd, editId, FormatTimeCode(time).c_str());
    if (CEventField* field = event ? event->FindField(kind) : nullptr) {
        field->ReadFromEditor();
        ShowTypedFields();
    }
    if (g_bAdvanceAfterTimeSet)
        SelectNextEvent();
    RedrawEventList();
}
