// The on-line output files: one rendered file for each event, in the job's on-line folder.
#pragma once

#include "platform/base/Files.h"

#include <string>
#include <string_view>

class CRollEvent;

// While one stands, the on-line folder is known from one listing of it. Asking for a file that is missing costs as
// much as reading the whole folder on some systems, and a pass over the job asks once for each event, then writes
// the files that are missing. The files that the pass writes or stamps are added as it goes; those that are listed are
// still asked for afresh.
class OnlineFolderListing {
public:
    OnlineFolderListing();

private:
    FolderListing m_listing;
};

// Whether the file exists, as the listing knows it while one stands.
bool OnlineFileExists(const std::string& path);

// "PXS", "BMP", ... for g_nOnLineOutputFormat.
const char* OnlineFormatExtension();

// Letters and digits only, at most 18 of them, and not the name of a device.
bool IsUsableRenderName(std::string_view name);

// The path that the event's file has under that render name.
std::string OnlineFileName(const CRollEvent& event, const std::string& renderName);

// The path of the event's file. An event that lacks a unique id or a usable render name gets them first.
// Empty for no event or one without a name field.
std::string GetOnlineFilePath(CRollEvent* event);

// Whether the event's file is missing, empty or not the one that was stamped; also gives its path and existence.
bool IsOnlineFileStale(CRollEvent* event, std::string* path = nullptr, bool* exists = nullptr);

// Notes that the file was just rendered from the event. False, and the event stays stale, when the file is missing
// or empty; the operator is told of an empty one.
bool StampOnlineFile(const std::string& path, CRollEvent* event);

// Deletes the files of all events, after asking unless told not to. False when the operator said no.
bool PurgeOnlineFiles(bool withoutAsking);
void RemoveOnlineDirIfEmpty();

// The files of deleted events go with the next save.
void AddDeletedEventId(int id);
void ForgetDeletedEventIds();
void DeleteOnlineFiles();
