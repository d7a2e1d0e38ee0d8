// What the parts of the host link share among themselves.
#pragma once

#include "job/Environment.h"
#include "platform/base/HostCodes.h"

#include <windows.h>

#include <string>

/// The beginning of a title file's path, once the host has sent one.
inline std::string g_pszHostPath;
inline bool g_bReturningTitles = false;

/// The name of the shared memory of request and reply.
inline const char* HostBlockName()
{
    return g_nOemState == OEM_KESTO ? "KESTO_NOTIFY" : "EDITOR_NOTIFY";
}

inline bool UsesTitleFiles()
{
    return g_nOemState == OEM_BRONTEL || g_nOemState == OEM_VELKIN_FILES;
}

/// The host supplies the dot.
inline std::string TitleFilePath()
{
    return g_pszHostPath + "QVT";
}

// HostLink.cpp. Nothing is sent to a peer that has not made itself known.
void SendToHost(HostCode code, LPARAM argument = 0);
void PostToHost(HostCode code, LPARAM argument = 0);
void SendToPartner(HostCode code, LPARAM argument = 0);
/// Carries out the notifications that had to wait, unless they still must.
void HandleWaitingNotifications();

// HostWatch.cpp
/// The host's time to answer begins.
void StartHostWatch();

// OutsidePrograms.cpp
void CheckFontManagerItem(bool check);

// TitleReturn.cpp
/// Hands all titles back for a host that waits in its call: the host is answered before the operator is told anything.
void ReturnAllTitlesAsTheHostAsks();

// TitleLoading.cpp
/// Replaces the job by the titles of the host's request block, or by one empty title when the host counts none.
void LoadTitlesFromHost(int count);
/// Takes the sizes and the first title's background from the request block, and keeps the job.
void RefreshTitlesFromHost(int count);
/// Shows the video frame that the Brontel and second Velkin hosts keep in a block of its own.
void LoadHostBackground();
/// Replaces the job by the title in the file.
void LoadHostLayout(const std::string& path);

/// The title types that hosts know.
inline bool IsHostTitleType(int type)
{
    constexpr int LAST_HOST_TITLE_TYPE = 5;
    return type >= 0 && type <= LAST_HOST_TITLE_TYPE;
}
