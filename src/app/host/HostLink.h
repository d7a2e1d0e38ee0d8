// The conversation with a host editor and the font manager, as the rest of the program sees it.
#pragma once

#include "app/host/HostCodes.h"

#include <windows.h>

#include <atomic>
#include <string>
#include <string_view>

/// A host has told us its window.
extern bool g_bHostAnnounced;
/// The host has closed or vanished: Exit ends the program instead of hiding it.
extern std::atomic<bool> g_bHostEditorGone;
/// Titles have come from the host, or the start file was opened.
extern bool g_bJobDelivered;
/// The check mark of the menu item "Font Manager".
extern bool g_bFontManagerChecked;
/// The title type that the host imposes, 0 to 5; anything else leaves the choice to the operator.
extern int g_nTitleTypeLock;
/// The on-line files that the last run rendered, separated by commas, until they are handed over.
extern std::string g_pszOnlineFileList;

/// Which titles go back to the host.
enum class TitleScope {
    Changed,
    Current,
    All
};

/// Hands titles back. False when they could not be delivered: the operator has been told, the changes are still
/// marked, and the caller must not discard them.
bool ReturnTitlesToHost(TitleScope scope);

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
/// The watch that goes on while the frame is hidden and its timer stopped. Does nothing in the standalone modes.
void StartHostWatcher();
void StopHostWatcher();

/// Posts g_pszOnlineFileList to the Oriska or Tamrik program, in the Harvel setting only, and empties it.
void HandOverOnlineFileList();
/// The first top-level window whose title begins so, without regard to case.
HWND FindWindowByTitlePrefix(std::string_view prefix);
