// Where a job's files live.
#pragma once

#include "platform/recorddb/RecordDb.h"

#include <string>

// The working file of a job that has no name yet, in the program folder.
constexpr const char* UNTITLED_JOB_FILE = "UNTITLED.TLX";
// What prompts and the caption call it.
constexpr const char* UNTITLED_JOB_TITLE = "[UNTITLED].TLJ";

// A file name in the program folder.
std::string MakeProgramPath(const std::string& name);

// The path as jobs are known by: absolute and upper-case.
std::string NormalizeJobPath(const std::string& path);
bool IsUntitledJobPath(const std::string& path);
std::string BackupPathOf(const std::string& jobPath);
// The new generation that a save writes beside the job before it takes the job's name. It is always the same name, so
// that what a killed save leaves behind goes with the next save or open.
std::string UnfinishedPathOf(const std::string& jobPath);

// Opens a job's file, creating it when it is absent. A save writes the whole job beside its file and then puts it in
// the file's place, so a journal found beside a job is no save's: a stranger's could make the job another one, and one
// of junk would destroy it. It is kept aside and the job opens as its file holds it. What is written where the job
// lies, a few of its own records at a time, is left to the open's check should a kill cut it short.
[[nodiscard]] DbHandle OpenJobFile(const std::string& path);

// The first unused name of the form 00000001.TLJ in the open job's folder.
std::string GetFreeJobFileName();

// The open job's on-line folder, without a closing backslash: beside the job, or under the configured root.
std::string BuildOnlineFolderPath();
// Sets g_szOnlineFolder from a job path and creates the on-line folder.
void CreateOnlineFolder(const std::string& jobPath);

// The job that a command-line argument or a load request names. The path of an on-line still names its job and,
// by its render name, one of the job's events.
struct JobReference {
    std::string path;
    std::string renderName;
};
JobReference ResolveJobReference(const std::string& argument);
