/*
 * Registers the message names during static initialisation. Programs in the same session that
 * register the same name get the same number, so they can recognise each other's messages.
 */
#include "app/Messages.h"

const UINT g_msgGmwNotify = RegisterWindowMessage("GMW_NOTIFY");
const UINT g_msgEditorNotify = RegisterWindowMessage("EDITOR_NOTIFY");
const UINT g_msgKestoNotify = RegisterWindowMessage("KESTO_NOTIFY");
const UINT g_msgShotBoxNotify = RegisterWindowMessage("SHOT_BOX_NOTIFY");
const UINT g_msgOriskaLoadNotify = RegisterWindowMessage("ORISKA_LOAD_NOTIFY");
const UINT g_msgOriskaSaveNotify = RegisterWindowMessage("ORISKA_SAVE_NOTIFY");
const UINT g_msgScrapbookNotify = RegisterWindowMessage("SCRAPBOOK_NOTIFY");

UINT g_nHostNotifyMsg = 0;
