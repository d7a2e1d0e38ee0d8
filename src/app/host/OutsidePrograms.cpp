// The smaller exchanges: paths in global atoms, the still store's message, and the font manager.
#include "app/Messages.h"
#include "app/frame/MainFrame.h"
#include "app/host/HostFormats.h"
#include "app/host/TitleExchange.h"
#include "app/jobfile/JobPrompts.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/EditorGlue.h"
#include "fontmanager/FontManagerLink.h"
#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/controls/ControlLibraries.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Edition.h"
#include "shared/HostLink.h"
#include "shared/bars/EditorBar.h"

namespace {

/// The high word beside the atom of a file list.
constexpr WORD ATOM_HOLDS_FILE_LIST = 2;
constexpr int ATOM_TEXT_SIZE = 256;
constexpr char FONT_MANAGER_FILE[] = "ZFMMGR.EXE";

/// The atom's text without the quotes around a path, and without what follows them. The atom is deleted.
std::string TakePathFromAtom(ATOM atom)
{
    char text[ATOM_TEXT_SIZE]{};
    // An atom below MAXINTATOM is a number, not a text.
    if (atom < MAXINTATOM || GlobalGetAtomName(atom, text, sizeof text) == 0)
        return {};
    GlobalDeleteAtom(atom);
    const std::string path = text;
    return path.starts_with('"') ? path.substr(1, path.find('"', 1) - 1) : path;
}

bool StartFontManager(const std::string& folder)
{
    std::string commandLine = std::string{FONT_MANAGER_FILE} + " -L QVT";
    STARTUPINFO startup{sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcess(JoinPath(folder, FONT_MANAGER_FILE).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                       NORMAL_PRIORITY_CLASS, nullptr, folder.c_str(), &startup, &process))
        return false;
    const UniqueHandle ownedProcess{process.hProcess};
    const UniqueHandle ownedThread{process.hThread};
    return true;
}

/// Null when the library is missing: the font manager then hears nothing of the frame.
FontManagerProc FontManagerDialogProc()
{
    static const UniqueModule library{REGLoadLibrary(FONT_MANAGER_LIBRARY)};
    static const auto entry = library ? reinterpret_cast<FontManagerProc>(
                                            reinterpret_cast<void*>(GetProcAddress(library.get(), FONT_MANAGER_ENTRY)))
                                      : nullptr;
    return entry;
}

} // namespace

bool g_bPostingFileList = false;

void HandOverOnlineFileList()
{
    // Only the Harvel setting has a program to take the list; elsewhere it stays for a later hand-over.
    if (g_nOemState != OEM_HARVEL)
        return;
    const CWaitCursor wait;
    const std::string list = std::exchange(g_pszOnlineFileList, {});
    if (list.empty() || (!FindWindowByTitlePrefix("Oriska") && !FindWindowByTitlePrefix("Tamrik")))
        return;
    // Each atom belongs to its receiver.
    for (const std::string& chunk : SplitFileList(list)) {
        const ScopedValue posting{g_bPostingFileList, true};
        PostMessage(HWND_BROADCAST, g_msgOriskaSaveNotify, reinterpret_cast<WPARAM>(frame::Window()),
                    MAKELPARAM(GlobalAddAtom(chunk.c_str()), ATOM_HOLDS_FILE_LIST));
    }
}

LRESULT CMainFrame::OnOriskaLoadNotify(WPARAM atom, LPARAM)
{
    const std::string argument = TakePathFromAtom(LOWORD(atom));
    if (argument.empty() || IsJobBusy())
        return 0;
    // A device would not answer, and no job is given up for it.
    if (NamesDevice(argument)) {
        ShowJobFileError("Error opening file!");
        return 0;
    }
    if (g_apEditorBar[WORKSPACE_CG]) {
        ShowWindow(m_hWnd, g_bOemShowMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        FocusEditor();
        SendCGCommand(CGCMD_UPDATE, CGUPDATE_IF_EDITED);
    }
    ReleaseCapture();
    SetCursor(g_hArrowCursor);

    const JobReference job = ResolveJobReference(argument);
    if (IsSamePath(job.path, g_szJobPath)) {
        SelectRenderedEvent(job.renderName);
    }
    else if (FileExists(job.path)) {
        // The timer must not take this for a start file that still waits to be opened.
        g_bJobDelivered = true;
        const ScopedValue file{g_szStartFile, argument};
        OpenStartFile();
    }
    else {
        OnFileNew();
    }
    return 0;
}

LRESULT CMainFrame::OnGmwNotify(WPARAM, LPARAM)
{
    StoreWindowCommand();
    return 0;
}

void CheckFontManagerItem(bool check)
{
    g_bFontManagerChecked = check;
    CheckMenuItem(g_pMainFrame->FindSubMenu("&Tools"), ID_FONT_MANAGER, check ? MF_CHECKED : MF_UNCHECKED);
}

void CMainFrame::ToggleFontManager()
{
    if (IsWindow(m_hWndPartner)) {
        PostMessage(m_hWndPartner, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    const std::string parent = FolderOf(ProgramFolder());
    const bool started = StartFontManager(ProgramFolder()) || StartFontManager(parent);
    CheckFontManagerItem(started);
    if (!started)
        ToolkitMessageBox(m_hWnd, "Error launching the font manager (" + JoinPath(parent, FONT_MANAGER_FILE) + ")",
                          "QVT", MB_OK);
}

void CMainFrame::SendToAllEditors(UINT message, WPARAM wParam, LPARAM lParam)
{
    Send(message, wParam, lParam);
    CGEditorProc(m_hWnd, message, wParam, lParam);
    // The store edition offers no font manager.
    const FontManagerProc fontManager = g_chEdition != 'C' ? FontManagerDialogProc() : nullptr;
    if (fontManager)
        fontManager(m_hWnd, message, wParam, lParam);
    if (const auto& bar = g_apEditorBar[WORKSPACE_ANIMATION])
        CallEffectsDlg(bar->m_hWnd, message, wParam, lParam);
}
