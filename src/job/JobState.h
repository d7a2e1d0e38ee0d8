// The state of the open job, apart from its groups (list/JobGroups.h).
#pragma once

#include "job/time/TimeCode.h"
#include "platform/base/Bytes.h"
#include "platform/recorddb/RecordDb.h"

#include <string>

inline std::string g_szJobPath;      // full and upper-case; never carries a menu prefix
inline std::string g_szOnlineFolder; // the job path without its extension; see BuildOnlineFolderPath
inline DbHandle g_hJobDb = DB_NO_HANDLE;
inline DbHandle g_hBackupDb = DB_NO_HANDLE; // the generation whose named records SaveJobRecords carries over

inline bool g_bUntitled = true;
inline bool g_bJobCreatedUnsaved = true; // opening created the file, and nobody has saved it
inline bool g_bLoadingJob = false;
inline bool g_bSaving = false;

inline int g_nEventCounter = 0; // the last unique event id handed out
inline int g_nStartEvent = 0;
inline PackedTimeCode g_nTimeCodeOffset = 0;
inline bool g_bSubtractOffset = false;
inline Bytes g_pJobEditorData; // what the editors keep for the job as a whole

// Moves on whenever an event comes or goes or a field is marked modified, so that what is derived from the job
// need be worked out again only then.
unsigned JobRevision();
void NoteJobRevision();

// A save, a load or the on-line generator is walking the job. They dispatch messages, so commands that replace
// the job or delete from it must be refused meanwhile.
bool IsJobBusy();
// A load, whose job is not whole yet. A save only reads the job, and the on-line generator renders through the title
// editor that a take goes through: both serve takes and cues between two records or two pages.
bool IsPlayoutHeld();

// Closes the job database and removes the job's on-line folder when that is empty.
void CloseJobDatabase();
