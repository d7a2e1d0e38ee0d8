/*
 * Derives the paths of a job's companions, such as its backup, unfinished save and on-line folder,
 * from the job's own path. The on-line folder depends on the globals g_szJobPath,
 * g_szOnlineDirectory and g_szOnlineFolder, so these must be current before it is asked for.
 */
#include "job/files/JobPaths.h"

#include "job/Environment.h"
#include "job/JobState.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"

#include <windows.h>

std::string MakeProgramPath(const std::string& name)
{
    return JoinPath(ProgramFolder(), name);
}

std::string NormalizeJobPath(const std::string& path)
{
    return ToUpper(FullPath(path));
}

bool IsUntitledJobPath(const std::string& path)
{
    return EqualsNoCase(FileNameOf(path), UNTITLED_JOB_FILE);
}

std::string BackupPathOf(const std::string& jobPath)
{
    // C:\A.TLJ gives C:\A.BAK, while C:\A.BAK gives C:\A.BAK.BAK.
    constexpr const char* extension = ".BAK";
    // A backup that was opened as a job must not be its own backup.
    return HasExtension(jobPath, extension) ? jobPath + extension : WithExtension(jobPath, extension);
}

std::string UnfinishedPathOf(const std::string& jobPath)
{
    return jobPath + ".SAVING";
}

DbHandle OpenJobFile(const std::string& path)
{
    return DbOpen(path, DbJournal::KeepAside);
}

std::string GetFreeJobFileName()
{
    for (int number = 1;; ++number) {
        std::string path = JoinPath(FolderOf(g_szJobPath), Format("%08d.TLJ", number));
        // A folder of that name blocks the number too.
        if (!FileExists(path) && !FolderExists(path))
            return path;
    }
}

std::string BuildOnlineFolderPath()
{
    if (g_szOnlineDirectory.empty() || g_szJobPath.empty())
        return g_szOnlineFolder;
    return JoinPath(g_szOnlineDirectory, StemOf(g_szJobPath));
}

void CreateOnlineFolder(const std::string& jobPath)
{
    // With a configured root, the folder created is named after g_szJobPath and not after this
    // argument.
    g_szOnlineFolder = WithExtension(jobPath, "");
    CreateDirectoryA(BuildOnlineFolderPath().c_str(), nullptr);
}

JobReference ResolveJobReference(const std::string& argument)
{
    const std::string path = NormalizeJobPath(argument);
    // C:\JOBS\NEWS\12.PXS yields the job C:\JOBS\NEWS.TLJ and the render name 12.
    if (HasExtension(path, ".PXS"))
        return {FolderOf(path) + ".TLJ", StemOf(path)};
    return {path, {}};
}
