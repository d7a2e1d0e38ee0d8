// The Run page's template, keys and controls. Shared with the resources: #defines only.
#pragma once

#define IDD_RUN_PAGE 11048
// The accelerator table that AttachPage loads and hands over with TKM_TABACCEL.
#define IDR_RUN_KEYS 133

#define IDC_RUN_NUMBER 5400
#define IDC_RUN_LABEL 5401
#define IDC_RUN_PREVIEW 5402
#define IDC_RUN_TAKE 5403
#define IDC_RUN_FOCUS_HOLDER 5404
#define IDC_RUN_STOP 5405
#define ID_RUN_STOP_AND_CLOSE 5406
#define IDC_RUN_LIST 5407
#define IDC_RUN_FREE_MEMORY 5408
#define IDC_RUN_STATUS 5409
#define IDC_RUN_TIME_CODE 5410
#define IDC_RUN_ELAPSED 5411
#define IDC_RUN_TIME_LEFT 5412
#define IDC_RUN_JOB 5414
// The search mode's two buttons: the mode decides which of the number and label boxes is enabled.
#define IDC_RUN_BY_NUMBER 5415
#define IDC_RUN_BY_LABEL 5416
#define IDC_RUN_TAKE_NEXT 5417
#define IDC_RUN_MONITOR 5418
#define IDC_RUN_CYCLE 5420
#define IDC_RUN_LIVE_UPDATE 5433
