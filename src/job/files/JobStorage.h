// The whole job into and out of the job database, g_hJobDb.
#pragma once

#include "job/list/JobGroups.h"

#include <optional>

class RecordSpool;

// Before a save of the whole job: the operator is warned when the scrap book's drive runs short.
void WarnWhenScrapSpaceIsLow();

// Makes the records of the groups, their named records and the job's own records, and adds them to the spool, which
// may be taken from between two events. It touches no file, changes no marks and reports no failure: both are the
// caller's. The step comes before each event and may dispatch messages; should events come or go meanwhile, it fails.
[[nodiscard]] bool SpoolJobRecords(SaveScope scope, RecordSpool& spool, const ProgressStep& step);

// As SpoolJobRecords, and writes the records into g_hJobDb at once, in one transaction: named records come from the
// scrap book, else from g_hBackupDb.
[[nodiscard]] bool SaveJobRecords(SaveScope scope, const ProgressStep& step);

// The groups that the database holds, none for a new job; nothing when damage was met. The job in memory stays.
[[nodiscard]] std::optional<GroupList> LoadJobRecords(const ProgressStep& step);

// Makes what was loaded the job: reads the job's own records, gives a new job its first group and every event a
// render name, selects the first header and clears all marks.
void AdoptLoadedJob(GroupList groups);
