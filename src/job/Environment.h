// The modes and settings of the program that the job model reads. The application sets them.
#pragma once

#include "platform/board/Zrp.h"

#include <string>

enum WorkspaceMode : int {
    WORKSPACE_NONE = -1,
    WORKSPACE_CG = 0,
    WORKSPACE_SEQUENCER = 1,
    WORKSPACE_ANIMATION = 2,
    WORKSPACE_STORE = 3,
    WORKSPACE_FRAME_GRAB = 5,
    WORKSPACE_LOGO = 6,
};

// The system that the program works with. Not the numbering of the OemType setting.
enum OemState : int {
    OEM_NONE = 0,
    OEM_KESTO = 1,
    OEM_HARVEL = 2,
    OEM_CORVANE = 3,
    OEM_TOLVANE = 4,
    OEM_GASTREL = 6,
    OEM_HOSTED = 8,
    OEM_VELKIN = 9,
    OEM_SOLVARD = 10,
    OEM_BRONTEL = 11,
    OEM_VELKIN_FILES = 12,
};

// The file format of on-line output files.
enum OnlineFormat : int {
    ONLINE_FORMAT_PXS,
    ONLINE_FORMAT_BMP,
    ONLINE_FORMAT_TGA,
    ONLINE_FORMAT_QY,
    ONLINE_FORMAT_PCT,
    ONLINE_FORMAT_NONE,
};

inline WorkspaceMode g_nWorkspace = WORKSPACE_CG;
inline OemState g_nOemState = OEM_NONE;
inline char g_chEdition = 'V'; // 'G', 'V', 'C' or 'S'

inline int g_nBoardType = 0; // below 100: no board
inline int g_nBoards = 1;    // output channels
inline bool g_bOnLine = false;
inline int g_nFrameRate = 25;

inline int g_nOnLineOutputFormat = ONLINE_FORMAT_PXS;
inline std::string g_szOnlineDirectory; // root of the on-line folders; empty: beside the job files
inline std::string g_szLayoutDirectory; // folder of the job files
inline int g_nDefaultTriggerType = 0;   // a TriggerType
inline bool g_bDefaultNonKeyedCuts = false;

inline std::string g_szCaption; // caption of most message boxes
inline bool g_bQuiet = false;   // an automation call is running: list operations show no messages

// The on-line generator is running, and in which of its two special modes.
inline bool g_bOnlineGenerating = false;
inline bool g_bGeneratorUpdatesLayouts = false;
inline bool g_bGeneratorImportsSubtitles = false;

// The program is the titler of a host editor.
inline bool IsHostMode()
{
    return g_nOemState == OEM_KESTO || g_nOemState == OEM_GASTREL || g_nOemState >= OEM_HOSTED;
}

// The program hands its rendered on-line files to another program.
inline bool DeliversOnlineFiles()
{
    return g_nOemState == OEM_HARVEL || g_nOemState == OEM_CORVANE;
}
