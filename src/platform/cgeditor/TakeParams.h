#pragma once

#include <windows.h>

// What CGTAKEPARAMS::pSource names. CGTP_OFFLINE is a flag, and may be combined with CGTP_RENDER_TO_MEMORY.
constexpr int CGTP_STORE_IMAGE = 0;      // nothing: the picture is pszImagePath
constexpr int CGTP_RENDER_TO_MEMORY = 1; // out: the handle of pEvent's page, rendered and kept by the editor
constexpr int CGTP_RELEASE_MEMORY = 2;   // the handle to release
constexpr int CGTP_FROM_MEMORY = 3;      // such a handle
constexpr int CGTP_FROM_PRELOAD = 4;     // the start of the data that the editor put as EDC_PRELOAD
constexpr int CGTP_FROM_FILE = 5;        // const char*: the on-line file
constexpr int CGTP_FROM_BACKGROUND = 6;  // const char*: the page's background picture
constexpr int CGTP_OFFLINE = 0x8000;     // the page is rendered from pEvent's layout

// How a page or a still goes to air. A moving page, and a source that cannot be read, play from pEvent's layout.
// A cue with an all-zero record only drops what was cued.
struct CGTAKEPARAMS {
    int nSource = 0;
    const void* pSource = nullptr;
    void* pEvent = nullptr;   // the event, as the data callbacks know it; null for the editor's own page
    int nTransitionClass = 0; // an EventKindClass
    int nPattern = 0;
    int nSize = 0;
    double dSpeed = 0.0; // the positive one of dSpeed and nFrames is in force
    int nFrames = 0;
    const char* pszImagePath = nullptr;
    HGLOBAL pPicture = nullptr; // CGCMD_LOADIMAGE only: a lent packed DIB, taken in place of pszImagePath
    int nChannelMask = 0;       // bits 1, 2 and 4; none means the first channel
};
