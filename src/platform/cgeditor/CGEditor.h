#pragma once

#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/EditorData.h"
#include "platform/cgeditor/LayoutQueries.h"
#include "platform/cgeditor/TakeParams.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

// The CG editor: one title page, the window in which it is edited, and its way to air. UI thread only.
// The raster and the frame rate are the video board's.

struct PictureSourceRecord;
struct PictureTargetRecord;

// lParam of CGCMD_IMAGEREQUEST. The editor sends it to the main frame and reads the result from its own records.
// A source without a name (and without the browse flag) asks for the picture that the program is handing over; the
// program writes the name it used into the source, even when the picture could not be loaded.
struct ImageRequestBlock {
    PictureSourceRecord* pSource = nullptr;
    PictureTargetRecord* pTarget = nullptr;
    const char* pszDialogText = "";
};

// lParam of CGCMD_LAYOUTPARAMS.
struct CGLayoutParams {
    int thumbWidth = 0;
    int thumbHeight = 0;
    int layoutWidth = 0;
    int layoutHeight = 0;
};

// lParam of CGCMD_BACKGROUND: 32-bit pixels, rows from the top. The editor copies them.
struct CGHostPicture {
    int width = 0;
    int height = 0;
    const void* pixels = nullptr;
};

// Where CGCMD_PLACEIMAGE puts its picture. An animation file always becomes the background.
constexpr int CGPLACE_PICTURE = 0;     // on the page, at its own size
constexpr int CGPLACE_BACKGROUND = -1; // behind the page; what a plain drop from the still store asks for
constexpr int CGPLACE_INSET = -2;      // on the page, small

// lParam of CGCMD_PLACEIMAGE. The editor puts the changed page itself.
struct CGPlaceImage {
    int placement = CGPLACE_PICTURE;
    std::string name; // empty: the picture that the program is handing over
};

// Makes the editor's page and keeps the callbacks. Commands work from here on, with or without a window.
void Init_CG_Dll(HWND frame, HINSTANCE instance, const EditorDataCallbacks& callbacks);
void Close_CG_Dll();

// Makes the editor window as a child of `host`, which sizes it and gives it the focus; the page keeps its aspect inside
// any size. The editor fills the combo boxes CGID_TEMPLATE_LIST and CGID_TITLE_TYPE of `toolBar` and writes hints into
// `statusBar`. Null on failure.
HWND CG_Init(HINSTANCE instance, HWND host, HWND frame, HMENU menu, HWND toolBar, HWND statusBar, DWORD flags);
// Destroys the editor's windows; the page stays.
void CG_Exit(int code);
// Makes a further, hidden window on the same page, for a host editor to adopt.
HWND CG_PlugInit(HINSTANCE instance, HWND frame);

// The editor's entry; `palette` is the CG palette bar. It takes WM_INITDIALOG, WM_COMMAND (see CGCommands.h) and
// WM_KEYDOWN, which gives 0 for a key that must still be translated into a character. Other messages give 0.
// The editor window also handles the keys and characters that are dispatched to it, Enter among them.
LRESULT CG_Dlg(HWND palette, UINT message, WPARAM wParam, LPARAM lParam);

// The attribute pages: WM_INITDIALOG makes their tab host the first child of `bar`, once; WM_COMMAND with
// CGCMD_FONTSCHANGED fills the font list again.
int CG_TabbedDlg(HWND bar, UINT message, WPARAM wParam, LPARAM lParam);

// While held, the editor's window and bars do not follow its page, which a walk over the job changes for each event;
// the release shows the page that the editor then holds.
void CG_HoldDisplays(bool hold);

// The 16 x 16 pixels (0xRRGGBB) that are tiled behind the page while it is edited. Drops the host's video frame.
constexpr int BACKGROUND_PATTERN_SIDE = 16;
void CG_SetBackgroundPattern(std::span<const std::uint32_t> pixels);
