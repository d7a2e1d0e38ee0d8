// The frame grabber's page, controls and commands. Only #defines, so that resource scripts can include it.
#pragma once

#define IDD_GRAB_PAGE 22300
#define IDC_GRAB_STATE 22301

#define IDC_GRAB_LIVE 8001
#define IDC_GRAB_FULL_FRAME 8002
#define IDC_GRAB_FIELD_0 8003
#define IDC_GRAB_FIELD_1 8004
#define IDC_GRAB_GRAB 8007
#define IDC_GRAB_TO_CLIPBOARD 8008
#define IDC_GRAB_TO_STORE 8009

// The workspace is being left: the live picture rests until it is seen again.
#define ID_GRAB_SUSPEND 8005
