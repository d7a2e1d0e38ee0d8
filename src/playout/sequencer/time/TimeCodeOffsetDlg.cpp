#include "playout/sequencer/time/TimeCodeOffsetDlg.h"

#include "job/Environment.h"
#include "job/JobState.h"
#include "job/files/RecordStore.h"
#include "job/list/JobGroups.h"
#include "playout/sequencer/SequencerIds.h"

CTimeCodeOffsetDlg::CTimeCodeOffsetDlg(HWND owner) : CDialog(IDD_TIMECODE_OFFSET, owner), m_edit(g_nFrameRate) {}

bool CTimeCodeOffsetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_OFFSET_EDIT, m_hWnd);
    m_edit.SetTime(TimeCodeHours(g_nTimeCodeOffset), TimeCodeMinutes(g_nTimeCodeOffset),
                   TimeCodeSeconds(g_nTimeCodeOffset), TimeCodeFrames(g_nTimeCodeOffset));
    CheckDlgButton(m_hWnd, IDC_OFFSET_REVERSE, g_bSubtractOffset);
    return true;
}

void CTimeCodeOffsetDlg::OnOK()
{
    int hours = 0, minutes = 0, seconds = 0, frames = 0;
    m_edit.GetTime(&hours, &minutes, &seconds, &frames);
    g_nTimeCodeOffset = PackTimeCode(hours, minutes, seconds, frames);
    g_bSubtractOffset = IsDlgButtonChecked(m_hWnd, IDC_OFFSET_REVERSE) == BST_CHECKED;
    // An offset that could not be written now is left to the next save, which must then be asked for.
    if (!g_pRecordStore->WriteTimeCodeOffset() && g_pFirstGroup)
        g_pFirstGroup->m_pFirstEvent->MarkChanged();
    CDialog::OnOK();
}
