/*
 * Hands each command to the event editor's page and always returns true.
 */
#include "playout/sequencer/editor/EventEditBar.h"

#include "playout/sequencer/editor/EventEditDlg.h"

bool CEventEditBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    g_pSeqEventEdit->Send(WM_COMMAND, wParam, lParam);
    return true;
}
