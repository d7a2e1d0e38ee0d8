// The scrap book: pictures and pages that the operator keeps at hand, and temporary entries, which hold a dropped
// picture under a name until the job has stored it.
#pragma once

#include "platform/scrapbook/ScrapbookRecord.h"

#include <optional>
#include <string>

#include <windows.h>

// The children of the scrap book's window. The list shows the entries and takes drops.
constexpr int SCRAPBOOK_LIST_ID = 102;
constexpr int SCRAPBOOK_ADD_ID = 22200;
constexpr int SCRAPBOOK_DELETE_ID = 22201;

// Opens or creates the file (a bare name lies in the program folder) and creates the scrap book's window in the given
// rectangle of the parent. Notifications go to the top-level window that the parent has at this moment.
HWND SB_ExOpen(const std::string& fileName, HWND parent, const RECT& rect);
void SB_Close();

// Stores a copy of the record as a new entry. Non-zero on success.
int SB_Add(const ScrapbookRecord& record);

constexpr int SCRAP_ANY_KIND = -1;
// The kind of object that the active workspace edits, or SCRAP_ANY_KIND.
void SB_CurType(int kind);

// Whether the scrap book's drive has more than this many bytes free.
bool SB_CheckSpace(unsigned long long bytes);

// A name that no temporary entry has had, in this run or another: jobs keep these names.
std::string SB_GetTmpName(int kind);
// The name of a numbered temporary entry.
std::string SB_BuildTmpName(int kind, int number);
// Makes a temporary entry of the given type from a copy of the record. False without a record.
bool SB_AddTmp(const std::string& name, int entryType, const ScrapbookRecord* record);

// The blocks that a lookup copies.
enum ScrapBlocks : unsigned {
    SCRAP_FETCH_DATA = 1,
    SCRAP_FETCH_IMAGE = 2,
    SCRAP_FETCH_PICTURE = 4,
    SCRAP_FETCH_ALL = 7,
};

// The caller's own copy of a temporary entry, with the entry's type as its kind.
std::optional<ScrapbookRecord> SB_GetTmp(const std::string& name, unsigned blocks = SCRAP_FETCH_ALL);
// The type of a temporary entry; for a name from an earlier run, the kind that the name was made for.
int SB_GetType(const std::string& name);
// Whether the name is one that the scrap book gave out. Its picture is then a temporary entry or stored in the job.
bool SB_InScrapBook(const std::string& name);

// The newest temporary entry is now part of a page.
void SB_TagAsUsed();
// The job has been saved or given up: temporary entries that no page ever used are dropped.
void SB_TagAsSaved();
