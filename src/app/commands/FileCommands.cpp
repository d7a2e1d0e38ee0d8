// The File menu: jobs, imports, exports, printing and Exit.
#include "app/commands/CommandTable.h"

#include "app/commands/ActiveEditor.h"
#include "app/export/ImageExport.h"
#include "app/frame/MainFrame.h"
#include "job/JobState.h"
#include "platform/framework/WindowTools.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/HostLink.h"

namespace {

/// Another job is open, or the same one and no longer on-line.
void ShowJobState()
{
    // Only the sequencer workspace is refreshed; in any other one the call does nothing, so New
    // and Open can call it without checking first.
    if (g_nWorkspace == WORKSPACE_SEQUENCER)
        g_pMainFrame->ShowOnLineState();
}

Outcome New(const FrameCommand&)
{
    // A hosted program declines the command, so nothing below runs and the job in hand stays as it
    // is.
    if (g_nOemState == OEM_HOSTED)
        return Outcome::PassOn;
    frame::NewJob();
    ShowJobState();
    // Cleared after the new job is made, so that a remote name left from the earlier job doesn't
    // stick to this one. Open has no such step.
    g_pMainFrame->m_szRemoteFileName.clear();
    return Outcome::Done;
}

Outcome Open(const FrameCommand&)
{
    if (g_nOemState == OEM_HOSTED)
        return Outcome::PassOn;
    g_pMainFrame->OnFileOpen();
    ShowJobState();
    return Outcome::Done;
}

// Three commands share this handler: Save As, its named form and Save Copy.
void SaveAs()
{
    g_pMainFrame->OnFileSaveAs();
}

void Save()
{
    // The untitled job is saved under a new name: the operator's choice, or a free one when a client asked.
    if (g_bUntitled && !IsHostMode())
        return g_pMainFrame->OnFileSave();
    // The cursor object has to live through the save, which is why it is a named local. The branch
    // above goes without it, since there the operator may still have a name to choose.
    const CWaitCursor wait;
    g_pMainFrame->OnFileSave();
}

/// Only the CG view and the store's view print.
Outcome Print(const FrameCommand& command)
{
    // Sent, not posted, so the workspace has changed before the print command goes on. Edition 'C'
    // lands in the store and the others in the CG view; a caller already in either of the two
    // stays there.
    if (g_nWorkspace != WORKSPACE_CG && g_nWorkspace != WORKSPACE_STORE)
        frame::Send(WM_COMMAND, g_chEdition == 'C' ? ID_WORKSPACE_STORE : ID_WORKSPACE_CG);
    // Print and Print Preview share this function, so the id is passed on to tell them apart.
    g_pMainFrame->OnCmdMsg({command.id});
    return Outcome::Ended;
}

// Does nothing once the frame has begun to close.
void HandOverFileList()
{
    if (!g_bFrameClosing)
        HandOverOnlineFileList();
}

// Sleep holds up this thread for the full second, so the window handles no messages meanwhile. The
// exit is posted so that it is dealt with after this command has returned.
void ExitAfterPause()
{
    constexpr DWORD pauseMilliseconds = 1000;
    Sleep(pauseMilliseconds);
    frame::Post(WM_COMMAND, ID_APP_EXIT);
}

// Pairs each command id with its handler. Ids that mean the same, such as ID_JOB_NEW and
// ID_FILE_NEW, share one. The recent jobs are listed id by id, with no range entry, so a longer
// recent list needs more rows here.
constexpr CommandEntry COMMANDS[] = {
    {ID_JOB_NEW, New},
    {ID_FILE_NEW, New},
    {ID_JOB_OPEN, Open},
    {ID_FILE_OPEN, Open},
    {ID_JOB_SAVE, Run<Save, Outcome::Done>},
    {ID_FILE_SAVE, Run<Save, Outcome::Done>},
    {ID_JOB_SAVE_AS, Run<SaveAs, Outcome::Done>},
    {ID_JOB_SAVE_AS_NAMED, Run<SaveAs, Outcome::Done>},
    {ID_JOB_SAVE_COPY, Run<SaveAs, Outcome::Done>},
    {ID_OPEN_START_FILE, RunFrame<&CMainFrame::OpenStartFile>},
    {ID_IMPORT_ANIMATION, RunFrame<&CMainFrame::ImportAnimation>},
    {ID_EXPORT_IMAGE, [](const FrameCommand&) { return DoneIf(ExportImage()); }},
    {ID_EXPORT_ALL_IMAGES, Run<ExportAllImages>},
    {ID_EXPORT_SEQUENCE_TEXT, RunFrame<&CMainFrame::ExportSequenceText, false>},
    {ID_EXPORT_SUBTITLE_TEXT, RunFrame<&CMainFrame::ExportSequenceText, true>},
    {ID_EXPORT_EBU, RunFrame<&CMainFrame::OnExportEbu>},
    {ID_FILE_PRINT, Print},
    {ID_FILE_PRINT_PREVIEW, Print},
    {ID_HAND_OVER_FILE_LIST, Run<HandOverFileList, Outcome::Ended>},
    {ID_DELAYED_EXIT, Run<ExitAfterPause>},
    {ID_APP_EXIT, RunFrame<&CMainFrame::OnAppExit>},
    {ID_RECENT_JOB_FIRST, RunMenuItem<&CMainFrame::OnRecentJob>},
    {ID_RECENT_JOB_FIRST + 1, RunMenuItem<&CMainFrame::OnRecentJob>},
    {ID_RECENT_JOB_FIRST + 2, RunMenuItem<&CMainFrame::OnRecentJob>},
    {ID_RECENT_JOB_FIRST + 3, RunMenuItem<&CMainFrame::OnRecentJob>},
    {ID_RECENT_JOB_LAST, RunMenuItem<&CMainFrame::OnRecentJob>},
};

} // namespace

CommandTable FileCommands()
{
    return COMMANDS;
}
