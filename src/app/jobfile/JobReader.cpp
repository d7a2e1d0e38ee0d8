#include "app/jobfile/JobReader.h"

#include "app/jobfile/JobPrompts.h"
#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "job/files/JobStorage.h"
#include "job/files/RecordStore.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "shared/Frame.h"
#include "shared/PacifyDlg.h"

#include <algorithm>

namespace {

constexpr std::uint64_t UNCHECKED_FILE_SIZE = 16'000'000;
constexpr int JOB_LEVEL_RECORDS = 4;
constexpr int RECORDS_PER_EVENT = 15;
constexpr int MOST_EVENTS_WITHOUT_PROGRESS = 10;

std::optional<GroupList> LoadJobGroups(DbHandle db)
{
    const ScopedValue source{g_hJobDb, db};
    const int estimate = (DbCount(db) - JOB_LEVEL_RECORDS) / RECORDS_PER_EVENT;
    std::optional<CPacifyDlg> progress;
    if (estimate > MOST_EVENTS_WITHOUT_PROGRESS)
        progress.emplace(frame::Window(), "Loading Job File...", estimate);
    return LoadJobRecords([&] {
        if (progress)
            progress->StepIt();
    });
}

bool LacksRecords(const CRollEvent* event)
{
    const auto unread = [](const auto& field) { return field->IsModified() && field->Kind() != FIELD_SPACER; };
    return std::ranges::any_of(event->Fields(), unread) || (event->IsPage() && event->m_pLayout.empty());
}

// Records of events that no chain reaches: a lost header or a broken link ends a group or the job early, and the
// pages behind it would be gone with the next save.
bool HoldsUnreachedEvents(const StoredJob& job)
{
    int number = 0;
    for (const auto& group : job.groups) {
        const auto key = DbFirst(job.db.get(), EventKey(++number, group->Size() + 1));
        if (key && *key < GroupKey(number + 1))
            return true;
    }
    return DbFirst(job.db.get(), GroupKey(number + 1)).has_value();
}

// A damaged key makes its record look absent, which leaves a gap in an event.
bool SeemsIncomplete(const StoredJob& job)
{
    return std::ranges::any_of(job.groups,
                               [](const auto& group) { return std::ranges::any_of(group->Events(), LacksRecords); });
}

// False when the file is faulty.
bool LoadIfSound(StoredJob& job, bool checkFirst)
{
    const DbHandle db = job.db.get();
    if (checkFirst && !DbVerify(db))
        return false;
    std::optional<GroupList> groups = LoadJobGroups(db);
    if (!groups)
        return false;
    job.groups = std::move(*groups);
    if (DbMetDamage(db) || HoldsUnreachedEvents(job))
        return false;
    return checkFirst || !SeemsIncomplete(job) || DbVerify(db);
}

// What is left of a faulty file may still be of use to somebody, so it is never deleted. A journal beside it went
// aside when it was opened, as one beside the file that takes its name will.
bool SetAside(StoredJob& job, const std::string& path)
{
    job = {};
    return !FileExists(path) || MoveFileA(path.c_str(), UnusedPathBeside(path, ".BAD").c_str());
}

bool LoadBackup(StoredJob& job, const std::string& path)
{
    const bool empty = FileSizeOf(path) == 0;
    job.db.reset(empty ? DB_NO_HANDLE : OpenJobFile(path));
    if (job.db && LoadIfSound(job, true))
        return true;
    ShowJobMessage(job.db || empty ? "Backup file integrity fault detected.\n" : "Backup file open error.\n");
    return false;
}

// Leaves the job without a database when the faulty files can't be got out of the way.
void FallBackToBackup(StoredJob& job, const std::string& path)
{
    ShowJobMessage("File integrity fault detected.\nAttempting to load backup copy.");
    if (!SetAside(job, path))
        return;
    const std::string backup = BackupPathOf(path);
    if (FileExists(backup)) {
        // A backup that is locked can't be moved, but may well be read.
        if (!MoveFileA(backup.c_str(), path.c_str()) && !CopyFileA(backup.c_str(), path.c_str(), TRUE))
            ShowJobMessage("Backup file open error.\n");
        else if (LoadBackup(job, path) || !SetAside(job, path))
            return;
    }
    job.db.reset(OpenJobFile(path));
}

// Bytes of another kind are a job that was overwritten only when the job's backup lies beside them, as an empty file
// is one that was cut short. Without one they are another program's file.
bool IsForeignFile(const std::string& path)
{
    return FileSizeOf(path).value_or(0) > 0 && !DbIsRecordFile(path) && !DbIsRecordFile(BackupPathOf(path));
}

} // namespace

std::optional<StoredJob> ReadJobFile(const std::string& path, bool quiet)
{
    // A device would not answer, and a file of another kind is not ours to set aside or to turn into a job.
    if (NamesDevice(path) || IsForeignFile(path)) {
        ShowJobFileError("Error opening file!");
        return std::nullopt;
    }
    const std::optional<std::uint64_t> size = FileSizeOf(path);
    StoredJob job{.created = !size};
    // Opening would make a new job of an empty file.
    const bool emptied = size == 0 && FileExists(BackupPathOf(path));
    if (!emptied)
        job.db.reset(OpenJobFile(path));

    if (job.db && !quiet && !CheckDiskSpace(path, LEAST_FREE_SPACE)) {
        job.db.reset();
        if (job.created)
            DbRemoveFile(path);
        ShowJobFileError("Error not enough space to open file (1MB minimum)!", LOW_SPACE_CAPTION);
        return std::nullopt;
    }
    if (emptied || (job.db && !LoadIfSound(job, !quiet && size < UNCHECKED_FILE_SIZE)))
        FallBackToBackup(job, path);
    if (!job.db) {
        ShowJobFileError("Error opening file!");
        return std::nullopt;
    }
    // A save that was killed left its new file behind. The job is open now, so no other program is saving it.
    DbRemoveFile(UnfinishedPathOf(path));
    return job;
}
