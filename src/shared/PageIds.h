// The dialog ids of the settings pages. Each has an IDIALOGDATA resource of the same id, so
// ReadPageRecord(nullptr, id) gives its stored values. Only #defines, so that resource scripts can include it.
#pragma once

#define IDD_PREFS_GENERAL 8001
#define IDD_PREFS_SEQUENCER 8003
#define IDD_PREFS_OEM 8006
#define IDD_PREFS_STORE 8007
#define IDD_PREFS_STORE_SEARCH 8009
#define IDD_PREFS_CG 8010
#define IDD_PREFS_STORE_PRINT 8011
#define IDD_PREFS_ANIMATION 8012
#define IDD_PREFS_CG_PRINT 8013

// The thirteen background patterns.
#define IDB_BACKGROUND_FIRST 951
#define IDB_BACKGROUND_LAST 963
