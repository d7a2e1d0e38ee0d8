// The window messages that the program registers by name.
#pragma once

#include <windows.h>

extern const UINT g_msgGmwNotify;
extern const UINT g_msgEditorNotify;
extern const UINT g_msgKestoNotify;
extern const UINT g_msgShotBoxNotify;
extern const UINT g_msgOriskaLoadNotify;
extern const UINT g_msgOriskaSaveNotify;
extern const UINT g_msgScrapbookNotify;

/// The one of KESTO_NOTIFY and EDITOR_NOTIFY that the program itself sends to its host.
extern UINT g_nHostNotifyMsg;
