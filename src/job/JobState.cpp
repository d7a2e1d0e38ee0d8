#include "job/JobState.h"

#include "job/Environment.h"
#include "job/files/OnlineFiles.h"

namespace {
unsigned g_revision = 1;
}

unsigned JobRevision()
{
    return g_revision;
}

void NoteJobRevision()
{
    ++g_revision;
}

bool IsJobBusy()
{
    return g_bLoadingJob || g_bSaving || g_bOnlineGenerating;
}

bool IsPlayoutHeld()
{
    return g_bLoadingJob;
}

void CloseJobDatabase()
{
    DbClose(std::exchange(g_hJobDb, DB_NO_HANDLE));
    RemoveOnlineDirIfEmpty();
}
