#pragma once

// WM_COMMAND ids that the CG editor speaks. Only #defines, so that resources can include this file.
// Unless a line says otherwise the result is 1 when the command was carried out and 0 when it failed or is not the
// editor's. Any process can send these, so a record in lParam counts only while a LiveRecord vouches for it, and need
// only live for the call; a command whose record nobody vouches for fails. A name or a path is a std::string.

// ---- Sent by the program ----
#define CGCMD_INIT 250          // wParam of WM_INITDIALOG: binds the editor to its palette bar
#define CGCMD_PREVIEWIMAGE 880  // const CGTAKEPARAMS*: cues the picture named by pszImagePath
#define CGCMD_SETBACKGROUND 881 // std::string name: the picture becomes the current event's background, and is put
#define CGCMD_IDLE 883          // idle count: puts what the operator has just edited; always 0
#define CGCMD_LAYOUTPARAMS 884  // const CGLayoutParams*
#define CGCMD_HANDOVER 886      // puts the page for the scrap book: EDC_SCRAP_DATA (layout), then EDC_IMAGE (a DIB)
#define CGCMD_BACKGROUND 889    // const CGHostPicture*: the host's video frame, shown behind the page while editing
#define CGCMD_LOADIMAGE 892     // const CGTAKEPARAMS*: takes pszImagePath, or pPicture when that is set
#define CGCMD_RENDERFLAGS 894   // reads [Preferences] RenderingFlags again
#define CGCMD_RENDERFILE 900    // std::string path: writes the editor's page at the raster size, format by extension
#define CGCMD_FONTSCHANGED 991  // the installed fonts have changed
#define CGCMD_TAKE 992          // const CGTAKEPARAMS*, or 0 for the editor's own page
#define CGCMD_SETUP 993         // CGTAKEPARAMS*, or 0 for the editor's own page: cues, pre-renders or releases
#define CGCMD_SHOWFILE                                                                                                 \
    994 // std::string name, or 0 for none: the next Export Image writes this picture in place of the page
#define CGCMD_PLACEIMAGE 996 // const CGPlaceImage*, or 0 for a default one: adds a picture to the current event
#define CGCMD_REFRESH 997    // a CGREFRESH_ code: loads the callback or current event's page, else a blank one
#define CGCMD_PRELOAD 998    // puts the rendered page as EDC_PRELOAD
#define CGCMD_UPDATE 999     // a CGUPDATE_ code: puts EDC_PICTURE, EDC_PAINT_LIST, EDC_PAGE_PATH and EDC_LAYOUT
#define CGCMD_REDRAW 1215    // after CGDLL_setLayoutText: repaints, and puts the page when it has changed
#define CGCMD_CHAR 1422      // const MSG* of a WM_CHAR
#define CGCMD_STARTED 48032  // the program is up: the editor takes the keyboard focus

// lParam of CGCMD_REFRESH. Only CGREFRESH_RELAYOUT changes what the editor does.
#define CGREFRESH_RELAYOUT (-99) // the generator's walk: the next CGCMD_UPDATE puts the page, or the next subtitle
#define CGREFRESH_FULL (-3)
#define CGREFRESH_STRUCTURE (-2)
#define CGREFRESH_NEW_ITEM (-1)
#define CGREFRESH_PLAIN 0
#define CGREFRESH_EXPORT 1
#define CGREFRESH_NEW_JOB 2
#define CGREFRESH_CUE_NEXT 3
#define CGREFRESH_RENDER 4

// lParam of CGCMD_UPDATE.
#define CGUPDATE_IF_EDITED 0
#define CGUPDATE_ALWAYS 1
#define CGUPDATE_STORE_IMAGE (-2) // as CGUPDATE_ALWAYS

// ---- Sent by the editor to the main frame ----
#define CGCMD_GENERATOR 888    // a CGGENERATOR_ code
#define CGCMD_IMAGEREQUEST 995 // ImageRequestBlock*

#define CGGENERATOR_STOP (-1)
#define CGGENERATOR_UPDATE_LAYOUTS 0
#define CGGENERATOR_IMPORT_SUBTITLES 1

// ---- Menu items and keys (Cut, Copy and Paste reach the editor window as WM_CUT, WM_COPY and WM_PASTE) ----
#define CGID_EXPORT_IMAGE 113      // asks for a file and writes the page
#define CGID_DELETE 165            // Del
#define CGID_UPDATE_TEMPLATES 369  // "Update Job Templates...": lays every page of the job out afresh
#define CGID_SELECT_ALL 1201       // Ctrl+A
#define CGID_IMPORT_SUBTITLES 1222 // File > Import > "Subtitle Text File..."
#define CGID_PREVIOUS_FIELD 2991   // Shift+Tab

// ---- CG tool bar, in its order ----
#define CGID_TEMPLATE_LIST 1221 // combo box, filled by the editor
#define CGID_TITLE_TYPE 1209    // combo box, filled by the editor
#define CGID_SAFE_AREA 1450     // "Show Safe Title Area"
#define CGID_TEXT_LAYER 1204
#define CGID_DRAW_LAYER 1205
#define CGID_ALIGN_LEFT 2995
#define CGID_ALIGN_CENTRE 2998
#define CGID_ALIGN_RIGHT 2996
#define CGID_MOVE_MIDDLE 2997 // "Centre Vertically"
#define CGID_UNDO 1211        // Ctrl+Z
#define CGID_REDO 1212        // Ctrl+Y

// ---- CG palette: all are plain push buttons ----
#define CGID_BOLD 1120   // Ctrl+B
#define CGID_ITALIC 1121 // Ctrl+I
#define CGID_LARGER 1122
#define CGID_SMALLER 1123
#define CGID_TOGGLE_EDGE 1124
#define CGID_TOGGLE_SHADOW 1125
#define CGID_MOVE_TOP 1126
#define CGID_MOVE_BOTTOM 1127
#define CGID_ADD_BOX 1128
#define CGID_ADD_PICTURE 1129       // also File > Import > "Picture..."
#define CGID_CHOOSE_BACKGROUND 1130 // also File > Import > "Background..."
#define CGID_REMOVE_BACKGROUND 1131
#define CGID_BRING_FORWARD 1132
#define CGID_SEND_BACKWARD 1133
#define CGID_DELETE_OBJECT 1134
#define CGID_CLEAR_PAGE 1135
#define CGID_STYLE_SAMPLE 1136 // the editor draws the current style into it; a click shows the Text attributes
#define CGID_STYLE_FIRST 1001  // sixteen ready-made text styles; the editor gives them their tool tips
#define CGID_STYLE_LAST 1016
#define CGID_STYLE_TO_PAGE 1033 // "All": gives every line of the page the current style
#define CGID_SWATCH_FIRST 1040  // five quick colours; the editor colours these buttons
#define CGID_SWATCH_LAST 1044
#define CGID_SHADOW_COLOUR 1335 // "SHDW"
#define CGID_EDGE_COLOUR 1336   // "EDGE"
#define CGID_FILL_COLOUR 1337   // "FGND"
