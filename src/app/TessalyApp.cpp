// The running application: idle time, the keys that work everywhere, and help.
#include "app/TessalyApp.h"

#include "app/frame/MainFrame.h"
#include "editors/cg/CGEditorProc.h"
#include "job/JobState.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/board/Zrp.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/store/Store.h"
#include "platform/toolkit/TabHost.h"
#include "playout/shotbox/ShotBoxBar.h"
#include "playout/strip/JobList.h"
#include "remote/WaitingCalls.h"
#include "shared/Commands.h"
#include "shared/HostLink.h"
#include "shared/bars/EditorBar.h"

namespace {

constexpr ULONG_PTR HELP_CONTENTS_TOPIC = 6001;

std::string HelpFilePath()
{
    const std::string folder = g_nOemState == OEM_KESTO ? FolderOf(ProgramFolder()) : ProgramFolder();
    return JoinPath(folder, g_chEdition == 'C' ? "PICTAVO.HLP" : "QVTTB.HLP");
}

ULONG_PTR HelpTopicUnderCursor(ULONG_PTR fallback)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    const HWND window = WindowFromPoint(cursor);
    if (const DWORD topic = GetWindowContextHelpId(window))
        return topic;
    return GetDlgCtrlID(window) != 0 ? static_cast<ULONG_PTR>(GetDlgCtrlID(window)) : LOWORD(fallback);
}

/// True when the key is used up.
bool HandleGlobalKey(CMainFrame& frame, const MSG& key)
{
    CShotBoxBar& shotBox = bars::ShotBox();
    const bool inShotNumber = shotBox.HasNumberFocus();
    switch (key.wParam) {
    case VK_RETURN: {
        if (g_chEdition == 'C' && (inShotNumber || GetFocus() == shotBox)) {
            shotBox.Send(key.message, key.wParam, key.lParam);
            return true;
        }
        const bool keypad = HIWORD(key.lParam) & KF_EXTENDED;
        if (keypad) {
            frame.OnTakeEvent();
            frame.FocusEditor();
        }
        return keypad;
    }
    case VK_ESCAPE:
        if (g_nBoardType == BOARD_TYPE_5200)
            StopBoard();
        return false;
    case VK_SUBTRACT:
        // The store's keys make Setup Event of it, which would preview the shot box's still a second time.
        if (g_nWorkspace == WORKSPACE_STORE)
            return shotBox.PostPreview();
        return false;
    default:
        return inShotNumber && shotBox.Send(key.message, key.wParam, key.lParam) != 0;
    }
}

// An open drop-down list needs its keys, and a box of several lines its Enter, whatever commands they stand for.
bool ControlKeepsKey(const MSG& key)
{
    const LRESULT wanted = SendMessage(key.hwnd, WM_GETDLGCODE, 0, 0);
    if (wanted & DLGC_HASSETSEL)
        return key.wParam == VK_RETURN && (GetWindowLong(key.hwnd, GWL_STYLE) & ES_WANTRETURN);
    return (wanted & DLGC_WANTARROWS) && key.wParam < VK_F1 && SendMessage(key.hwnd, CB_GETDROPPEDSTATE, 0, 0);
}

} // namespace

bool CTessalyApp::OnIdle(long count)
{
    if (m_frame && m_frame->HasWindow() && !m_frame->m_bClosing) {
        if (g_nWorkspace == WORKSPACE_STORE)
            StoreOnCommand(ID_STORE_IDLE, count);
        else if (g_nWorkspace == WORKSPACE_CG && g_chEdition != 'C' && m_frame->IsShown() &&
                 !bars::JobList().IsDragging())
            SendCGCommand(CGCMD_IDLE, count);
        if (!m_frame->IsShown())
            OnHostLinkTick();
        // The calls that waited for a job that got busy outside a command.
        RunWaitingCalls();
    }
    return CWinApp::OnIdle(count);
}

bool CTessalyApp::PreTranslateMessage(MSG* message)
{
    const auto translate = [&] { return TranslateTabAccelerator(*message) || CWinApp::PreTranslateMessage(message); };
    if (message->message != WM_KEYDOWN || !m_frame)
        return translate();
    if (HandleGlobalKey(*m_frame, *message))
        return true;
    if (ControlKeepsKey(*message))
        return false;

    // Enter and Esc end an entry in a bar. The bar sees the key first, while its box still has the focus, and may
    // move the focus on by itself.
    const HWND focus = GetFocus();
    const bool endsEntry = message->wParam == VK_RETURN || message->wParam == VK_ESCAPE;
    const bool used = translate();
    const bool onRunPage = g_bOnLine && g_nWorkspace == WORKSPACE_SEQUENCER;
    if (endsEntry && GetFocus() == focus && !onRunPage)
        m_frame->FocusEditor();
    return used;
}

bool HasHelpFile()
{
    return FileExists(HelpFilePath());
}

void CTessalyApp::WinHelp(ULONG_PTR data, UINT command)
{
    if (!HasHelpFile())
        return;
    if (command == HELP_CONTEXT) {
        const int asked = std::exchange(m_frame->m_nHelpContext, 0);
        data = asked != 0 ? static_cast<ULONG_PTR>(asked) : HelpTopicUnderCursor(data);
        command = HELP_CONTEXTPOPUP;
    }
    else if (command == HELP_CONTENTS) {
        data = HELP_CONTENTS_TOPIC;
        command = HELP_CONTEXT;
    }
    ::WinHelpA(*m_frame, HelpFilePath().c_str(), command, data);
}
