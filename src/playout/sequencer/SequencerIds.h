// Dialog templates and controls of the sequencer's own windows. Shared with the resources: #defines only.
#pragma once

#define IDD_EVENT_EDITOR_PAGE 11076
#define IDD_ROLL_CONTAINER 11088
#define IDD_TIMECODE_OFFSET 12005

// Event Editor page; the controls that fields read and write are in job/ControlIds.h.
#define IDC_SET_IN_TIME 254
#define IDC_SET_OUT_TIME 255
#define IDC_WAIT_LABEL 256
#define ID_ANIMATION_SOURCE 258
#define IDC_SIZE_LABEL 259
#define IDC_CLOCK_EDIT 260
#define IDC_LIVE_CLOCK 261
#define ID_APPLY_SPEED_MODE 5738

// Event list
#define IDC_LIST_FOOTER 308
#define IDC_LIST_HEADER 309
#define IDC_FOOTER_REST 310
#define IDC_HEADING_LABEL 338
#define IDC_HEADING_NUMBER 339
#define IDC_HEADING_EFFECT 340
#define IDC_HEADING_OPTIONS 341
#define IDC_FOOTER_NUMBER 345
#define IDC_FOOTER_NAME 346
#define IDC_FOOTER_EFFECT 347
#define IDC_LIST_SCROLL 5501

// Time-code offset dialog
#define IDC_OFFSET_EDIT 12005
#define IDC_OFFSET_REVERSE 5737
