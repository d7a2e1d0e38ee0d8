// The program-channel bar's template and controls. Shared with the resources: #defines only.
#pragma once

#define IDD_PROGRAM_CHANNEL_BAR 11069

#define IDC_CHANNEL_PREVIEW 11000 // checked: a drop is previewed, not taken
#define IDC_CHANNEL_FIRST 11001
#define IDC_CHANNEL_LAST 11003
#define IDC_CHANNEL_EXPAND 11004
#define IDC_CHANNEL_COLLAPSE 11005
#define IDC_CHANNEL_MONITOR_FIRST 11006
#define IDC_CHANNEL_MONITOR_LAST 11008
#define IDC_RENDER_PROGRAM 11103
#define IDC_RENDER_PREVIEW 11104
#define IDC_CHANNEL_CLEAR 11105
#define IDC_RENDER_EFFECTS 11106
