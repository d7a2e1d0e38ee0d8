// New, Open and the recent jobs: the commands that replace the job.
#include "app/frame/MainFrame.h"
#include "app/jobfile/JobPrompts.h"
#include "app/jobfile/JobReader.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "job/files/JobStorage.h"
#include "job/files/OnlineFiles.h"
#include "job/files/RecordStore.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/framework/WindowTools.h"
#include "platform/scrapbook/Scrapbook.h"
#include "playout/sequencer/CurrentEvent.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/HostLink.h"
#include "shared/RecentJobs.h"

namespace {

void MoveToFirstItem()
{
    // Either site may be absent; the start event is set all the same.
    if (g_pJobStripSite) {
        g_pJobStripSite->m_nSelTile = 1;
        g_pJobStripSite->m_nCurrentItem = 1;
        g_pJobStripSite->m_nFirstVisible = 0;
    }
    if (g_pEventListSite) {
        g_pEventListSite->m_nTopRow = 0;
        g_pEventListSite->m_nCursorLine = 1;
    }
    g_nStartEvent = 1;
}

// Makes what was read the open job, in place of the one before.
void InstallJob(const std::string& path, StoredJob job)
{
    // The old database is closed before its handle is overwritten below. Ownership of the new one
    // then passes from the StoredJob to the global; an empty StoredJob leaves the job without a
    // database.
    CloseJobDatabase();
    g_hJobDb = job.db.release();
    g_szJobPath = path;
    g_bJobCreatedUnsaved = job.created;
    g_bUntitled = IsUntitledJobPath(path);
    g_szLayoutDirectory = FolderOf(path);
    SetCurrentDirectoryA(g_szLayoutDirectory.c_str());
    CreateOnlineFolder(path);

    MoveToFirstItem();
    AdoptLoadedJob(std::move(job.groups));
}

void LoadEditors(LPARAM refresh)
{
    SendCGCommand(CGCMD_REFRESH, refresh);
    const CRollEvent* event = ItemOrFirstPlayable(GetCurrentEvent());
    if (event && event->IsPage() && event->m_pLayout.empty())
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_ALWAYS);
    if (g_chEdition == 'C' || g_nWorkspace == WORKSPACE_ANIMATION)
        SendEffectsCommand(CGCMD_REFRESH);
}

void ShowJobFromItsStart()
{
    if (g_pJobStripSite)
        g_pJobStripSite->RefreshTiles(0, true);
    if (g_pEventListSite)
        g_pEventListSite->UpdateScrollBar();
    RedrawEventList();
    if (CRollEvent* event = GetCurrentEditEvent())
        event->ShowInEditor();
}

// A file that only came to be by being opened does not outlive its job.
std::string UnsavedJobFile()
{
    // Callers ask before they open the next job, since InstallJob overwrites both the flag and the
    // path.
    return g_bJobCreatedUnsaved ? g_szJobPath : std::string{};
}

void RemoveUnlessOpen(const std::string& path)
{
    // The comparison spares the file when the job now open has the same path, as when an untitled
    // job follows another.
    if (!path.empty() && !IsSamePath(path, g_szJobPath))
        DbRemoveFile(path);
}

void DropHostBackground()
{
    if (IsHostMode())
        SendCGCommand(CGCMD_BACKGROUND);
}

void EnterJobFolder()
{
    SetCurrentDirectoryA(g_szLayoutDirectory.c_str());
}

} // namespace

// Reads the file completely before it touches the open job, so that a failed open returns false
// with the old groups and path still in place. With newJob a failed read installs an empty
// StoredJob instead, and the result is true.
bool CMainFrame::OpenJobDatabase(const std::string& name, bool newJob)
{
    const std::string path = NormalizeJobPath(name);
    const CWaitCursor wait;
    {
        const ScopedValue loading{g_bLoadingJob, true};
        // The job's own file can't be open twice.
        const bool reopening = IsSamePath(path, g_szJobPath);
        // The exchange clears the global as well, so that nothing uses the closed handle while the
        // file is read.
        if (reopening)
            DbClose(std::exchange(g_hJobDb, DB_NO_HANDLE));
        std::optional<StoredJob> job = ReadJobFile(path, m_bQuietLoad || newJob);
        // A new job needs no file until it is saved, so even a program folder that can't be written gives one.
        if (!job && !newJob) {
            // The job in memory is still the old one and needs the handle that was closed above.
            if (reopening && FileExists(path))
                g_hJobDb = OpenJobFile(path);
            return false;
        }
        // The file exists by now, so ReadJobFile reports it as not created. Without the old flag a
        // job that was never saved would count as saved, and its file would stay behind.
        if (job && reopening && !newJob)
            job->created = g_bJobCreatedUnsaved;
        // Waits until the read has succeeded, so that a failed open doesn't take the old job off
        // line.
        SwitchOffLine();
        InstallJob(path, job ? std::move(*job) : StoredJob{});
    }

    if (!m_bQuietLoad) {
        AddRecentJob(path);
        LoadEditors(newJob ? CGREFRESH_STRUCTURE : CGREFRESH_PLAIN);
    }
    ShowJobFromItsStart();
    // Follows the loading of the editors and the showing of the event, so that marks set on the
    // way go too.
    ClearModifiedMarks();
    UpdateTitle();
    RefreshRunPanel();
    return true;
}

// The edits are committed before the question, so that a change still in an editor counts as one.
// False means that the calling command must stop: the job is busy, the operator kept it, or its
// save failed.
bool CMainFrame::MayGiveUpJob()
{
    if (IsJobBusy())
        return false;
    CommitEdits();
    if (g_nWorkspace == WORKSPACE_SEQUENCER)
        m_dlgEventEdit->ShowSequenceDisplay();
    return SaveModifiedJob(false);
}

bool CMainFrame::OnFileNew()
{
    const std::string path = MakeProgramPath(UNTITLED_JOB_FILE);
    if (!MayGiveUpJob())
        return false;
    // Only a warning, as a new job can live without a file. The read that follows is quiet and
    // doesn't test the space again.
    if (!CheckDiskSpace(path, LEAST_FREE_SPACE))
        ShowJobFileError("WARNING not enough space to open file (1MB minimum)!");

    DropHostBackground();
    ForgetHostPath();
    const std::string unsaved = UnsavedJobFile();
    // The open job may itself be the untitled one, so its database is closed before the file is
    // removed. With the file gone, OpenJobDatabase starts from nothing.
    CloseJobDatabase();
    DbRemoveFile(path);
    OpenJobDatabase(path, true);
    RemoveUnlessOpen(unsaved);
    SB_TagAsSaved();
    return true;
}

bool CMainFrame::ReplaceJob(const std::string& path)
{
    const std::string unsaved = UnsavedJobFile();
    EnterJobFolder();
    if (!OpenJobDatabase(path, false)) {
        // Without a path there is no old job to stay with, so a new one is begun. The result is
        // still false, as the wanted job was not opened.
        if (g_szJobPath.empty())
            OnFileNew();
        return false;
    }
    DropHostBackground();
    RemoveUnlessOpen(unsaved);
    return true;
}

void CMainFrame::OnFileOpen()
{
    // Copied before MayGiveUpJob, whose save serves waiting messages, so that the command keeps
    // the name it came with.
    const std::string remoteName = m_szRemoteFileName;
    if (!MayGiveUpJob())
        return;
    if (const auto path = remoteName.empty() ? BrowseJobFile(JobDialog::Open) : remoteName)
        ReplaceJob(*path);
}

void CMainFrame::OpenStartFile()
{
    // The given start file comes first, then the newest recent job, then the untitled name.
    const JobReference job = ResolveJobReference(
        g_szStartFile.empty() ? GetRecentJobName(ID_RECENT_JOB_FIRST).value_or("UNTITLED.TLJ") : g_szStartFile);
    if (MayGiveUpJob() && ReplaceJob(job.path))
        SelectRenderedEvent(job.renderName);
}

void CMainFrame::SelectRenderedEvent(const std::string& renderName)
{
    if (CRollEvent* event = renderName.empty() ? nullptr : FindEventByRenderName(renderName)) {
        MakeEventCurrent(event);
        g_nStartEvent = EventToStripPos(event);
        SendCGCommand(CGCMD_REFRESH, CGREFRESH_PLAIN);
    }
}

void CMainFrame::OnRecentJob(UINT id)
{
    if (IsJobBusy())
        return;
    const std::optional<std::string> path = GetRecentJobName(id);
    // Choosing the open job reads nothing and asks nothing; its unsaved changes stay.
    if (path && IsSamePath(*path, g_szJobPath)) {
        SwitchOffLine();
    }
    else if (!path || !FileExists(*path)) {
        if (path)
            ShowJobFileError("File does not exist!");
        OnFileNew();
    }
    else if (MayGiveUpJob()) {
        // This way out leaves the old job's file where it is, saved or not.
        const bool unsaved = std::exchange(g_bJobCreatedUnsaved, false);
        // With the flag down, ReplaceJob finds no unsaved file to remove. On failure the flag goes
        // back.
        if (!ReplaceJob(*path))
            g_bJobCreatedUnsaved = unsaved;
    }
}

void CMainFrame::NewOrReopenJob()
{
    // The exchange stands first, so the request is used up even when the other conditions turn it
    // down.
    if (std::exchange(g_bReopenRecentJob, false) && g_bUseJobStrip && !g_bRecovered)
        OnRecentJob(ID_RECENT_JOB_FIRST);
    else
        OnFileNew();
}
