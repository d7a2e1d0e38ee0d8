#include "app/jobfile/JobWriter.h"

#include "app/jobfile/JobPrompts.h"
#include "app/jobfile/NewFileWriter.h"
#include "job/Environment.h"
#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "job/files/JobStorage.h"
#include "job/files/OnlineFiles.h"
#include "job/files/RecordSpool.h"
#include "job/files/RecordStore.h"
#include "job/list/JobEvents.h"
#include "job/list/JobGroups.h"
#include "job/list/Numbering.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/framework/WindowTools.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/Frame.h"
#include "shared/PacifyDlg.h"
#include "shared/WindowUtilities.h"

#include <chrono>

namespace {

constexpr char WRITE_ERROR[] = "Error writing file";
constexpr char RECORDS_ERROR[] = "Error writing file.";

enum class WriteFailure {
    None,
    Records,
    File
};

// The records' own report: the job's writing stops at the first of them that fails.
bool RecordsWritten(bool written)
{
    if (!written)
        ToolkitMessageBox(frame::Window(), RECORDS_ERROR, g_szCaption, MB_OK);
    return written;
}

// Serves what waits for the program between the events of a save, and hands the writer what they made, so that a
// take, a cue or a client's call reaches the board while the save runs and the writer is never long without work.
class SaveService {
public:
    SaveService(NewFileWriter& writer, RecordSpool& spool, CPacifyDlg& progress)
        : m_writer{writer}, m_spool{spool}, m_progress{progress}, m_total{CountAllEvents()}
    {
    }

    void ServeWhenDue()
    {
        if (Clock::now() - m_lastServed < SERVICE_PERIOD)
            return;
        HandOver();
        ServeWaitingMessages();
        m_lastServed = Clock::now();
    }

    void HandOver()
    {
        m_writer.Hand(m_spool.Take(), m_spool.TakeEvents());
        ShowProgress();
    }

    // The meter follows what has reached the file.
    void ShowProgress() { m_progress.SetProgress(m_writer.EventsWritten(), m_total); }

private:
    using Clock = std::chrono::steady_clock;
    // A small share of a frame, so that a request waits for the save no longer than for the board.
    static constexpr std::chrono::milliseconds SERVICE_PERIOD{4};

    NewFileWriter& m_writer;
    RecordSpool& m_spool;
    CPacifyDlg& m_progress;
    const int m_total;
    Clock::time_point m_lastServed = Clock::now();
};

WriteFailure FailureOf(NewFileOutcome outcome)
{
    switch (outcome) {
    case NewFileOutcome::Written:
        return WriteFailure::None;
    case NewFileOutcome::RecordsLost:
        return WriteFailure::Records;
    default:
        return WriteFailure::File;
    }
}

// The records are made here, a few events at a time between the messages served; the writer's thread makes the file,
// writes them, commits and reads every record back. This thread touches no file meanwhile.
WriteFailure WriteNewFile(const std::string& path, CPacifyDlg& progress)
{
    WarnWhenScrapSpaceIsLow();
    NewFileWriter writer{path, DbPathOf(g_hJobDb)};
    RecordSpool spool;
    SaveService service{writer, spool, progress};
    progress.SetMessage("Writing TLJ File...");
    const bool made = SpoolJobRecords(SaveScope::Everything, spool, [&] { service.ServeWhenDue(); });
    if (made && !writer.HasFailed()) {
        service.HandOver();
        writer.Finish();
    }
    else {
        writer.Abandon();
    }
    ServeMessagesUntil(writer.Done(), [&] { service.ShowProgress(); });
    const NewFileOutcome outcome = made ? writer.Outcome() : NewFileOutcome::RecordsLost;
    // Records that did not reach the file, a full disk say, are the records' failure.
    if (!RecordsWritten(outcome != NewFileOutcome::RecordsLost))
        return WriteFailure::Records;
    return FailureOf(outcome);
}

bool PutInPlace(const std::string& finished, const std::string& path, bool isOpen)
{
    if (isOpen)
        DbClose(std::exchange(g_hJobDb, DB_NO_HANDLE));
    const bool replaced = ReplaceFileSafely(finished, path, BackupPathOf(path));
    if (isOpen)
        g_hJobDb = OpenJobFile(path);
    return replaced;
}

WriteFailure WriteAndReplace(const std::string& path)
{
    const bool isOpen = IsSamePath(path, g_szJobPath);
    const std::string unfinished = UnfinishedPathOf(path);
    const ScopeExit tidy{[&] { DbRemoveFile(unfinished); }};
    const CWaitCursor wait;
    CPacifyDlg progress{frame::Window(), "Creating New File...", CountAllEvents()};
    if (const WriteFailure failure = WriteNewFile(unfinished, progress); failure != WriteFailure::None)
        return failure;
    progress.SetMessage("Making Backup File...");
    return PutInPlace(unfinished, path, isOpen) ? WriteFailure::None : WriteFailure::File;
}

} // namespace

bool WriteJobFile(const std::string& path, JobFileWrite purpose)
{
    const ScopedValue saving{g_bSaving, true};
    const SetAsideMarks marks;
    const WriteFailure failure = WriteAndReplace(path);
    if (failure != WriteFailure::None)
        marks.PutBack();
    // Save adds its own word to the records' report; Save As leaves it at that.
    if (failure == WriteFailure::File || (failure == WriteFailure::Records && purpose == JobFileWrite::Save))
        ShowJobFileError(WRITE_ERROR);
    return failure == WriteFailure::None;
}

bool WriteJobChanges()
{
    const ScopedValue saving{g_bSaving, true};
    return RecordsWritten(SaveJobRecords(SaveScope::Changes, {}));
}

void SaveJobThumbnail()
{
    const int startEvent = g_pRecordStore->ReadJobSettings();
    for (const CEventGroup* group : AllGroups()) {
        const std::string name = group->m_pFirstEvent->Label();
        if (LeadingInt(name) != startEvent)
            continue;
        const std::string stem = JoinPath(BuildOnlineFolderPath(), name);
        if (IsPlainFileName(name) && FileExists(stem + '.' + OnlineFormatExtension()))
            CopyFileA((stem + ".BMP").c_str(), WithExtension(g_szJobPath, ".BMP").c_str(), FALSE);
        return;
    }
}
