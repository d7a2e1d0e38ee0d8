// The pages of the animation editor and the logo composer. Shared with the resources: #defines only.
// A number's spinner has the id before its edit's, so those ids are odd.
#pragma once

#define IDD_FX_MOTION 20100
#define IDD_LC_LOGO 20101

#define IDC_FX_PREVIEW 20111
#define IDC_FX_SHOW_START 20112
#define IDC_FX_SHOW_END 20113
#define IDC_FX_FRAMES 20121
#define IDC_FX_START_X 20123
#define IDC_FX_START_Y 20125
#define IDC_FX_START_SCALE 20127
#define IDC_FX_START_OPACITY 20129
#define IDC_FX_END_X 20133
#define IDC_FX_END_Y 20135
#define IDC_FX_END_SCALE 20137
#define IDC_FX_END_OPACITY 20139

#define IDC_LC_LOAD 20150
#define IDC_LC_CUE 20151
#define IDC_LC_TAKE 20152
#define IDC_LC_KEYED 20153
#define IDC_LC_KEY_COLOUR 20154
#define IDC_LC_TOLERANCE 20161
#define IDC_LC_X 20163
#define IDC_LC_Y 20165
#define IDC_LC_WIDTH 20167
#define IDC_LC_OPACITY 20169
