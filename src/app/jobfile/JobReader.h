// Reads a job file beside the open job, which stays as it is until the new one is known to be whole.
#pragma once

#include "job/list/JobGroups.h"
#include "platform/recorddb/RecordDb.h"

#include <optional>
#include <string>

struct StoredJob {
    UniqueDb db;
    GroupList groups;     // none for a new job
    bool created = false; // there was no such file
};

// Creates the file when it is absent, and replaces a faulty one by its backup. Nothing when it can't be opened; the
// operator has then been told. A quiet read skips the tests that come before the reading.
std::optional<StoredJob> ReadJobFile(const std::string& path, bool quiet);
