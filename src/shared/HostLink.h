// The conversation with a host editor and the font manager, as the rest of the program sees it.
#pragma once

#include "platform/base/HostCodes.h"

#include <windows.h>

#include <string_view>

class CRollEvent;

/// A host has told us its window.
inline bool g_bHostAnnounced = false;
/// The host has closed or vanished: Exit ends the program instead of hiding it.
inline bool g_bHostEditorGone = false;
/// Titles have come from the host, or the start file was opened.
inline bool g_bJobDelivered = false;
/// The check mark of the menu item "Font Manager".
inline bool g_bFontManagerChecked = false;

/// Which titles go back to the host.
enum class TitleScope {
    Changed,
    Current,
    All
};

/// Hands titles back. False when they could not be delivered: the operator has been told (or the host asked for a
/// path), the changes are still marked, and the caller must not discard them.
bool ReturnTitlesToHost(TitleScope scope);
/// The next title file needs a new path from the host.
void ForgetHostPath();
/// Shows the video frame that came with the event's title behind the page in the CG editor.
void ShowHostPictureOf(const CRollEvent* event);

/// An announced host's window still exists, and the host has not said goodbye.
bool IsHostAlive();
/// Tells every top-level window that the frame exists; called once, when it is created.
void AnnounceProgram();
/// Tells the host that the program leaves the screen.
void TellHostProgramHides();
/// Tells the host and the font manager that the program ends.
void TellPeersProgramCloses();
/// Asks the host to show its own About box.
void AskHostForAboutBox();
/// The frame timer's share: keep-alive and the watch for a vanished host in the host modes, and in every mode
/// ForgetVanishedPartner. It goes by the clock, so idle time may call it too.
void OnHostLinkTick();
/// Forgets a font manager whose window is gone.
void ForgetVanishedPartner();

/// Posts g_pszOnlineFileList to the Oriska or Tamrik program and empties it; outside the Harvel setting it does
/// nothing and the list stays.
void HandOverOnlineFileList();
/// Set while one part of the list is posted: the frame then takes no command.
extern bool g_bPostingFileList;
/// The first top-level window whose title begins so, without regard to case.
HWND FindWindowByTitlePrefix(std::string_view prefix);
