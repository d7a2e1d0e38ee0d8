// Only #defines, so that the resource script can include this file.
#pragma once

#define IDD_FONT_MANAGER 100
#define IDI_FONT_MANAGER 100
#define IDC_FONT_LIST 101
#define IDC_FONT_SAMPLE_TEXT 102
#define IDC_FONT_SAMPLE 103
#define IDC_FONT_COUNT 104
