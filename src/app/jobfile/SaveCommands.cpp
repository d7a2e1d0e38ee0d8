// Save, Save As, and the question before a changed job is given up.
#include "app/commands/ActiveEditor.h"
#include "app/frame/MainFrame.h"
#include "app/jobfile/JobPrompts.h"
#include "app/jobfile/JobWriter.h"
#include "app/startup/CrashRecovery.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "job/files/OnlineFiles.h"
#include "job/files/RecordStore.h"
#include "platform/base/Files.h"
#include "platform/base/Handles.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/online/OnlineGenerator.h"
#include "playout/sequencer/editor/EventEditDlg.h"
#include "shared/AppState.h"
#include "shared/HostLink.h"
#include "shared/RecentJobs.h"
#include "shared/WindowUtilities.h"

namespace {

constexpr std::uint64_t LEAST_SPACE_TO_SAVE = 100'000;
constexpr std::uint64_t LOW_SPACE = 4'000'000;
constexpr std::uint64_t BACKUP_MARGIN = 2'048;

bool IsFileLockedByOther(const std::string& path)
{
    if (!FileExists(path) ||
        OwnFileHandle(CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)))
        return false;
    ShowJobFileError("The file " + path + " is open by another process!\nPlease try again later.");
    return true;
}

bool CanCreate(const std::string& path)
{
    return OwnFileHandle(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_DELETE_ON_CLOSE,
                                     nullptr)) != nullptr;
}

// Tells the operator when it is not. A device is refused before it is touched, as it may never answer.
bool IsUsableTarget(const std::string& path)
{
    const bool device = NamesDevice(path);
    if (!device && IsFileLockedByOther(path))
        return false;
    if (device ||
        (!FileExists(path) && (ExtensionOf(path).empty() || !IsPlainFileName(FileNameOf(path)) || !CanCreate(path)))) {
        ShowJobFileError(path + "\nInvalid File Name");
        return false;
    }
    if (!CheckDiskSpace(path, LEAST_FREE_SPACE)) {
        ShowJobFileError("Error not enough space to save file (1MB minimum)!", LOW_SPACE_CAPTION);
        return false;
    }
    return true;
}

// The dialog has completed a typed UNTITLED.TLX to another name, which the operator may keep.
bool ResemblesUntitledJob(const std::string& path)
{
    return ContainsNoCase(FileNameOf(path), UNTITLED_JOB_FILE);
}

// The untitled job's file is deleted at exit, so no job is ever saved under its name.
std::optional<std::string> ChooseTarget(const std::string& remoteName)
{
    SetCurrentDirectoryA(g_szLayoutDirectory.c_str());
    if (!remoteName.empty())
        return IsUntitledJobPath(remoteName) ? std::nullopt : std::optional{NormalizeJobPath(remoteName)};
    for (;;) {
        const std::optional<std::string> path = BrowseJobFile(JobDialog::Save);
        if (!path)
            break;
        if (!ResemblesUntitledJob(*path))
            return NormalizeJobPath(*path);
        if (ShowJobMessage("Reserved file name!\nPlease enter another file name.", MB_YESNO | MB_ICONEXCLAMATION) !=
            IDYES)
            break;
        if (!IsUntitledJobPath(*path))
            return NormalizeJobPath(*path);
    }
    return std::nullopt;
}

// Gives the job, which has just been written there, its new name.
void MoveJobTo(const std::string& path)
{
    CloseJobDatabase();
    if (g_bJobCreatedUnsaved)
        DbRemoveFile(g_szJobPath);
    // The listed files belong to the job under its old name, which still has their events.
    ForgetDeletedEventIds();
    g_szJobPath = path;
    g_bUntitled = false;
    g_szLayoutDirectory = FolderOf(path);
    CreateOnlineFolder(path);
    g_hJobDb = OpenJobFile(path);
}

// What follows once the job's file has been written. The marks came off as it was written.
bool FinishSave(GeneratorMode mode, bool restoreView)
{
    g_bJobCreatedUnsaved = false;
    DeleteOnlineFiles();
    AddRecentJob(g_szJobPath);
    if (DeliversOnlineFiles()) {
        RunOnlineGenerator(mode, restoreView);
        if (!WriteJobChanges())
            return false;
        ClearModifiedMarks();
    }
    if (g_dwOemFlags & OEM_FLAG_JOB_THUMBNAIL)
        SaveJobThumbnail();
    return true;
}

} // namespace

void CMainFrame::CommitEdits()
{
    CommitActiveEditor();
    if (g_nWorkspace == WORKSPACE_SEQUENCER)
        m_dlgEventEdit->RecalcTimes();
}

bool CMainFrame::SaveJob()
{
    // The host editor keeps the titles.
    if (IsHostMode() && g_nOemState != OEM_KESTO)
        return true;
    if (!CheckDiskSpace(g_szJobPath, LEAST_SPACE_TO_SAVE)) {
        ShowJobFileError("Error - not enough space to save file!");
        return false;
    }
    if (!CheckDiskSpace(g_szJobPath, 2 * FileSizeOf(g_szJobPath).value_or(0) + BACKUP_MARGIN))
        ShowJobFileError("Error - not enough space to make backup!");
    CommitEdits();
    return WriteJobFile(g_szJobPath, JobFileWrite::Save) && FinishSave(GeneratorMode::RenderForSave, !m_bPromptSave);
}

bool CMainFrame::SaveJobAs(const std::string& remoteName)
{
    if (IsHostMode())
        return ReturnTitlesToHost(TitleScope::Changed);
    if (!CheckDiskSpace(g_szJobPath, LOW_SPACE))
        ToolkitMessageBox(nullptr,
                          "WARNING: The system is getting low on disk space (less then 4MB).\n"
                          "Please remove any unused files.",
                          g_szCaption, MB_ICONEXCLAMATION);
    const std::optional<std::string> path = ChooseTarget(remoteName);
    if (!path)
        return false;
    if (IsSamePath(*path, g_szJobPath))
        return SaveJob();
    if (!IsUsableTarget(*path))
        return false;

    CommitEdits();
    const bool replacing = FileExists(*path);
    const bool onlineFilesChanged = GetJobModifiedState() == JOB_ONLINE_FILES_CHANGED;
    if (!WriteJobFile(*path, JobFileWrite::SaveAs))
        return false;
    if (replacing && !onlineFilesChanged)
        PurgeOnlineFiles(true);
    SwitchOffLine();
    MoveJobTo(*path);
    UpdateTitle();
    if (!FinishSave(GeneratorMode::Render, !m_bPromptSave))
        return false;
    // The job is read back from its new file, which must first have what changed while it was written.
    CommitEdits();
    if (GetJobModifiedState() != JOB_UNCHANGED && !WriteJobChanges())
        return false;
    OpenJobDatabase(*path, false);
    SB_TagAsSaved();
    return true;
}

void CMainFrame::OnFileSaveAs()
{
    if (IsJobBusy())
        return;
    SaveJobAs(m_szRemoteFileName);
    FocusEditor();
}

void CMainFrame::OnFileSave()
{
    if (IsJobBusy())
        return;
    if (IsHostMode()) {
        ReturnTitlesToHost(TitleScope::Changed);
        UpdateTitle();
    }
    else if (g_bUntitled) {
        static_cast<void>(SaveUnderItsName());
    }
    else {
        static_cast<void>(SaveModifiedJob(true));
    }
}

bool CMainFrame::SaveUnderItsName()
{
    if (!g_bUntitled)
        return SaveJob();
    // A client's file name belongs to its own command: it may be the very job that is to be opened.
    return SaveJobAs(m_szRemoteFileName.empty() ? std::string{} : GetFreeJobFileName());
}

bool CMainFrame::SaveModifiedJob(bool force)
{
    if (m_nRemotePromptMode == PROMPT_SKIP)
        return true;
    if (IsJobBusy() || (force && !SaveUnderItsName()))
        return false;

    const JobModifiedState state = GetJobModifiedState();
    if (force || state == JOB_UNCHANGED) {
        if (DeliversOnlineFiles() && !g_bOnLine)
            PurgeOnlineFiles(false);
        return true;
    }

    const SaveAnswer answer = m_nRemotePromptMode == PROMPT_ANSWER_YES ? SaveAnswer::Save : AskToSave(state);
    if (answer == SaveAnswer::Keep)
        return false;
    const bool save = answer == SaveAnswer::Save;
    if (save) {
        const ScopedValue prompted{m_bPromptSave, true};
        if (!SaveUnderItsName())
            return false;
    }
    if (m_nRemotePromptMode == PROMPT_ASK && !(save && state == JOB_ONLINE_FILES_CHANGED))
        PurgeOnlineFiles(false);
    return true;
}

void CMainFrame::OnEndSession(bool ending)
{
    if (!ending)
        return;
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    ::UpdateWindow(m_hWnd);
    FocusEditor();
    PumpAllMessages();
    static_cast<void>(SaveModifiedJob(true));
    EndRun();
}
