#include "app/startup/CrashRecovery.h"

#include "job/files/JobPaths.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/recorddb/RecordDb.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/AppState.h"

#include <algorithm>
#include <climits>

namespace {

constexpr const char* BOOT_FILE = "BOOT.DAT";
constexpr const char* WORKING_FILES[] = {BOOT_FILE,         "QVTCACHE.DAT",  "qvtundo.dat",   "qvtcirc.dat",
                                         UNTITLED_JOB_FILE, "SCRAPBOOK.DAT", "SCRAPBOOK.PRV", "SCRAPBOOK.TMP"};

/// Some working files are record files, whose journal must go with them.
bool DeleteWorkingFile(const char* name)
{
    const auto path = MakeProgramPath(name);
    DbRemoveFile(path);
    return GetFileAttributes(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

void RecoverFromCrash()
{
    if (const auto stored = ReadWholeFile(MakeProgramPath(BOOT_FILE)))
        g_nRunCount = std::min(LeadingInt(AsText(*stored)), INT_MAX - 1) + 1;

    bool allDeleted = true;
    for (const char* name : WORKING_FILES)
        allDeleted &= DeleteWorkingFile(name);
    if (!allDeleted) {
        ToolkitMessageBox(nullptr,
                          "Tessaly was unable to delete one of the temporary files.\n"
                          "Please exit Windows and then re-boot your system.",
                          "Tessaly", MB_ICONEXCLAMATION);
    }
    g_bRecovered = true;
}

} // namespace

void BeginRun()
{
    g_nRunCount = 1;
    if (FileExists(MakeProgramPath(BOOT_FILE)))
        RecoverFromCrash();
    DeleteWorkingFile(UNTITLED_JOB_FILE);
    // Without the marker the program still works; it only would not notice a crash.
    static_cast<void>(WriteWholeFile(MakeProgramPath(BOOT_FILE), AsBytes(std::to_string(g_nRunCount))));
}

void EndRun()
{
    DeleteWorkingFile(UNTITLED_JOB_FILE);
    DeleteWorkingFile(BOOT_FILE);
}
