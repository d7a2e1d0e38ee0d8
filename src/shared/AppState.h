// The program-wide state that the job model has no need of. What it does need is in job/Environment.h and
// job/JobState.h. Only the UI thread touches any of it.
#pragma once

#include "job/Environment.h"
#include "shared/Edition.h"

#include <windows.h>

#include <string>

class CGView;
class DVEView;
class FrameView;
class LogoView;
class RollView;
class StoreView;

// The process and its start
inline HINSTANCE g_hInstance = nullptr;
inline bool g_bEmbedded = false;        ///< started by an automation client
inline std::string g_szStartFile;       ///< the file named on the command line
inline bool g_bRecovered = false;       ///< the previous run did not end cleanly
inline int g_nRunCount = 0;             ///< runs since the last clean exit, this one included
inline bool g_bRelaunchPending = false; ///< the operator agreed to exit for new settings
inline bool g_bReopenRecentJob = true;  ///< the run's first job has not been opened or made yet
inline bool g_bFrameClosing = false;
inline HCURSOR g_hWaitCursor = nullptr;
inline HCURSOR g_hArrowCursor = nullptr;

// Video
inline int g_nHorzResolution = 512;
inline int g_nVertResolution = 486;
inline int g_nMultiChannel = -1; ///< -1 until the settings are read
inline int g_nLayoutWidth = 640; ///< the title frame
inline int g_nLayoutHeight = 480;

enum AspectMode : int {
    ASPECT_4_3,
    ASPECT_16_9,
    ASPECT_RASTER
};
inline int g_nAspectMode = ASPECT_4_3;
inline bool g_bOneToOneAspect = false;

// Settings
constexpr DWORD OEM_FLAG_CORVANE_UNFIT = 0x2; ///< cleared when the Corvane setting is chosen
constexpr DWORD OEM_FLAG_KEEP_BOARD = 0x4;    ///< the board stays open while another program is active
constexpr DWORD OEM_FLAG_JOB_THUMBNAIL = 0x8; ///< a save also writes a picture of the job
constexpr DWORD OEM_FLAG_TILE_FILE_NAMES = 0x20;
inline DWORD g_dwOemFlags = 0;

constexpr DWORD SEQUENCER_DEFAULT_TO_HEADER = 0x40;
inline DWORD g_dwSequencerFlags = 0;

inline bool g_bOemShowMaximized = true;
inline bool g_bOemTab = true;      ///< the OEM preference page is offered
inline bool g_bUseJobStrip = true; ///< the most recent job is reopened at start-up
inline bool g_bToolTips = true;
inline int g_nSystemDelay = 1; ///< of time-code triggers, in frames

// Workspaces. Each view sets its own pointer.
inline CGView* g_pCGView = nullptr;
inline RollView* g_pRollView = nullptr;
inline DVEView* g_pDVEView = nullptr;
inline StoreView* g_pStoreView = nullptr;
inline FrameView* g_pFrameView = nullptr;
inline LogoView* g_pLogoView = nullptr;
inline UINT g_nLayoutViewSysCmd = SC_RESTORE; ///< SC_MAXIMIZE while the child frames are maximised
inline HWND g_hwndScrapBook = nullptr;

// Flags by which the editors and the play-out steer one another
inline std::string g_szImageRequestName; ///< the picture that is being handed to the CG editor
inline bool g_bImportingAnimation = false;
inline bool g_bRenderOnEdit = true; ///< on-line, an event's file is rendered again when its page is stored
inline bool g_bLiveView = false;
inline bool g_bLivePreview = false;
inline std::string g_pszOnlineFileList; ///< the files of the last generator run, separated by commas
