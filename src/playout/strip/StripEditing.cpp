/*
 * Settles what is open before the strip changes the job: pending edits are written back by the
 * editor of the present workspace, and a 5200 board is taken off-line.
 */
#include "playout/strip/StripEditing.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/Environment.h"
#include "platform/cgeditor/CGCommands.h"
#include "shared/Frame.h"

void CommitEditors()
{
    if (g_nWorkspace == WORKSPACE_CG && g_chEdition != 'C')
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    else if (g_nWorkspace == WORKSPACE_ANIMATION)
        SendEffectsCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
}

void LeaveOnLineForEdit()
{
    if (g_nBoardType == BOARD_TYPE_5200 && g_bOnLine)
        frame::ToggleOnLine();
}

bool IsCtrlShiftHeld()
{
    // The sign bit is set while a key is down, so a negative value means held.
    return GetAsyncKeyState(VK_CONTROL) < 0 && GetAsyncKeyState(VK_SHIFT) < 0;
}
