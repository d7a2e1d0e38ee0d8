#include "app/commands/ActiveEditor.h"

#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "platform/effects/Effects.h"
#include "platform/grabber/Grabber.h"
#include "playout/run/RunPanel.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "shared/bars/EditorBar.h"

void CommitActiveEditor()
{
    if (g_nWorkspace == WORKSPACE_SEQUENCER)
        g_pSeqEventEdit->ReadEventFields();
    else if (g_nWorkspace == WORKSPACE_CG || g_nWorkspace == WORKSPACE_ANIMATION)
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED); // which includes the animation editor
}

LRESULT SendToEditor(WorkspaceMode workspace, WPARAM wParam, LPARAM lParam)
{
    const auto& bar = g_apEditorBar[workspace];
    if (!bar)
        return 0;
    switch (workspace) {
    case WORKSPACE_CG:
        return CGEditorProc(bar->m_hWnd, WM_COMMAND, wParam, lParam);
    case WORKSPACE_ANIMATION:
        return CallEffectsDlg(bar->m_hWnd, WM_COMMAND, wParam, lParam);
    case WORKSPACE_FRAME_GRAB:
        return FG_Dlg(bar->m_hWnd, WM_COMMAND, wParam, lParam);
    case WORKSPACE_LOGO:
        return LC_Dlg(bar->m_hWnd, WM_COMMAND, wParam, lParam);
    default:
        return 0;
    }
}

void FocusRunPanel()
{
    if (g_nWorkspace == WORKSPACE_SEQUENCER && g_pRunPanel && g_pRunPanel->IsShown())
        g_pRunPanel->FocusSearchEdit(true);
}
