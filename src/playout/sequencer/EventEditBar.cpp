/*
 * Relays each command to the event editor and always returns true.
 */
#include "playout/sequencer/EventEditBar.h"

#include "playout/sequencer/EventEditDlg.h"

bool CEventEditBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    g_pSeqEventEdit->Send(WM_COMMAND, wParam, lParam);
    return true;
}
