// Where a job's files live.
#pragma once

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
