#pragma once

#include "remote/Language.h"
#include "remote/Queries.h"

#include <windows.h>

#include <string>

// The kinds of FileIO.
enum RemoteFileCommand : int {
    REMOTE_FILE_NEW = 0,
    REMOTE_FILE_OPEN = 1,
    REMOTE_FILE_SAVE = 2,
    REMOTE_FILE_SAVE_AS = 3,
    REMOTE_FILE_RECENT_FIRST = 5,
    REMOTE_FILE_RECENT_LAST = 9,
};

// Does the work of the automation object, and interprets the control language.
class CRemoteControl {
public:
    // Null for a window that does not exist or an unknown code.
    static HWND GetWindow(int code);
    // Sends a command to the frame; true when the frame handled it.
    static bool Command(long wParam, long lParam);
    static void FileIO(int kind, const std::string& name, int promptMode);

    ControlAnswer Execute(const std::string& verb, const std::string& object, const std::string& argument);
    // The same without argument or text, and with no refusals shown to the operator.
    int AppControl(const std::string& verb, const std::string& object);

private:
    QueryCursors m_cursors;
};

inline CRemoteControl g_remoteControl;
