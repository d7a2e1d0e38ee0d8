#include "app/jobfile/JobWriter.h"

#include "app/dialogs/PacifyDlg.h"
#include "app/frame/Frame.h"
#include "job/Environment.h"
#include "app/WindowUtilities.h"
#include "app/jobfile/JobPrompts.h"
#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "job/files/JobStorage.h"
#include "job/files/OnlineFiles.h"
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

// Serves what waits for the program between the records of a save, so that a take, a cue or a client's call reaches
// the board while the save runs. Meanwhile the job's database is the previous generation again: what the take reads
// from it is whole, and the new file is written by the save alone.
class PlayoutService {
public:
    void ServeWhenDue()
    {
        if (Clock::now() - m_lastServed < SERVICE_PERIOD)
            return;
        const ScopedValue reading{g_hJobDb, g_hBackupDb};
        ServeWaitingMessages();
        m_lastServed = Clock::now();
    }

private:
    using Clock = std::chrono::steady_clock;
    // A small share of a frame, so that a request waits for the save no longer than for the board.
    static constexpr std::chrono::milliseconds SERVICE_PERIOD{4};

    Clock::time_point m_lastServed = Clock::now();
};

bool WriteRecordsInto(DbHandle db, CPacifyDlg& progress)
{
    const ScopedValue previous{g_hBackupDb, g_hJobDb};
    const ScopedValue target{g_hJobDb, db};
    PlayoutService playout;
    return SaveJobRecords(SaveScope::Everything, [&] {
        progress.StepIt();
        playout.ServeWhenDue();
    });
}

// Making a file waits for the disk.
UniqueDb CreateBeside(const std::string& path)
{
    UniqueDb db;
    static_cast<void>(RunServingMessages([&] {
        DbRemoveFile(path);
        db.reset(DbOpen(path));
        return bool{db};
    }));
    return db;
}

WriteFailure WriteNewFile(const std::string& path, CPacifyDlg& progress)
{
    const UniqueDb db = CreateBeside(path);
    if (!db)
        return WriteFailure::File;
    // The whole file is one transaction, kept in memory until it commits, so that committing it and reading it back,
    // which take longer than a frame in a large job, can go to a thread of their own, and no record waits for the disk.
    // Nothing else touches the new file until it is in place.
    DbDeferWrites(db.get());
    DbTransaction whole{db.get()};
    progress.SetMessage("Writing TLJ File...");
    bool committed = false;
    const bool sound = WriteRecordsInto(db.get(), progress) && RunServingMessages([&] {
                           committed = whole.Commit();
                           return committed && DbVerify(db.get());
                       });
    // Records that did not reach the file, a full disk say, are the records' failure.
    if (!RecordsWritten(committed))
        return WriteFailure::Records;
    return sound ? WriteFailure::None : WriteFailure::File;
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
