// The whole job into and out of the job database, g_hJobDb.
#pragma once

#include "job/list/JobGroups.h"

#include <optional>

// Writes the groups, their named records (from the scrap book, else from g_hBackupDb) and the job's own records in
// one transaction. It changes no marks and reports no failure: both are the caller's. The step comes before each
// event and may dispatch messages; should events come or go meanwhile, the write fails.
[[nodiscard]] bool SaveJobRecords(SaveScope scope, const ProgressStep& step);

// The groups that the database holds, none for a new job; nothing when damage was met. The job in memory stays.
[[nodiscard]] std::optional<GroupList> LoadJobRecords(const ProgressStep& step);

// Makes what was loaded the job: reads the job's own records, gives a new job its first group and every event a
// render name, selects the first header and clears all marks.
void AdoptLoadedJob(GroupList groups);
