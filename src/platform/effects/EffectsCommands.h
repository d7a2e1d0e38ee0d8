#pragma once

// WM_COMMAND ids that the animation editor and the logo composer speak, beside CGCMD_REFRESH, CGCMD_UPDATE and
// CGCMD_RENDERFLAGS (animation) and CGCMD_TAKE and CGCMD_SETUP (logo). Only #defines, for the resources' sake.

#define FXCMD_PLACEPREVIEW 878 // a LiveRecord of an FXPreviewPlace
#define FXCMD_SHOWPREVIEW 879  // 0 hides the preview, anything else shows it

// Animation palette. The editors disable the buttons of their palettes that are not listed here.
#define FXID_PALETTE_FIRST 3055
#define FXID_MOVE 3055            // "Move": dragging moves the page
#define FXID_SCALE 3061           // "Scale": dragging sizes the page
#define FXID_RESET_PLACEMENT 3062 // "Reset Placement"
#define FXID_RESET_KEYFRAME 3064  // "Reset Keyframe"
#define FXID_RESET_OBJECT 3065    // "Reset Object"
#define FXID_FULL_SCREEN 3066     // "Full Screen"
#define FXID_TO_INFINITY 3067     // "To Infinity"
#define FXID_REVERSE_PATH 3068    // "Reverse Path"
#define FXID_PALETTE_LAST 3094

// Logo palette.
#define LCID_PALETTE_FIRST 20213
#define LCID_RESTORE 20213    // "Restore Brush": makes the picture opaque again
#define LCID_MAGIC_WAND 20217 // "Magic Wand": the next click picks the transparent colour
#define LCID_PALETTE_LAST 20221
