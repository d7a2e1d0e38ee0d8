// The progress window, the About box and their pictures. Only #defines, so that resource scripts can include it.
#pragma once

#define IDC_PACIFY_METER 179
#define IDC_PACIFY_MESSAGE 212

#define IDC_ABOUT_PICTURE 21016
#define IDC_ABOUT_TITLE 21017

#define IDB_ABOUT_PICTAVO 21016
#define IDB_ABOUT_TOOLBUND 21021
#define IDB_ABOUT_MERIDEL 21022
#define IDB_ABOUT_VORLAN 21026

// In VTSRES.DLL. The picture for a start after an unclean exit has the next id.
#define IDB_SPLASH_PICTAVO 1000
#define IDB_SPLASH_PICTAVO_LONG 1001
#define IDB_SPLASH_MERIDEL 1002
#define IDB_SPLASH_MERIDEL_LONG 1003
#define IDB_SPLASH_TOOLBUND 1008
#define IDB_SPLASH_TOOLBUND_LONG 1009
#define IDB_SPLASH_VORLAN 1017
#define IDB_SPLASH_VORLAN_LONG 1018
