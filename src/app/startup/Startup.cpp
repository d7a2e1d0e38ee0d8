// Bringing the program up, and taking it down again.
#include "app/TessalyApp.h"

#include "app/frame/MainFrame.h"
#include "app/startup/CommandLine.h"
#include "app/startup/CrashRecovery.h"
#include "app/startup/HostWatcher.h"
#include "app/startup/SingleInstance.h"
#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/files/JobPaths.h"
#include "job/files/RecordStore.h"
#include "job/list/EventClipboard.h"
#include "job/list/JobGroups.h"
#include "job/pictures/CellPictures.h"
#include "platform/base/ClassesRoot.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/board/Board.h"
#include "platform/board/Zrp.h"
#include "platform/controls/ControlLibraries.h"
#include "platform/scrapbook/Scrapbook.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "playout/strip/JobList.h"
#include "playout/take/ClockSource.h"
#include "registry/RegistryFile.h"
#include "remote/AutomationServer.h"
#include "shared/AppState.h"
#include "shared/Configuration.h"
#include "shared/ResourceIds.h"
#include "shared/WindowUtilities.h"

#include <ole2.h>

namespace {

constexpr std::uint64_t DISK_SPACE_NEEDED = 4'096'000;
constexpr std::uint64_t DISK_SPACE_LOW = 8'096'000;

bool IsRemoteAccessAllowed()
{
    return ProfileGetFlag(PREFERENCES_SECTION, "RemoteAccess", false) && !FileExists(MakeProgramPath("vexctl.dll"));
}

bool HasEnoughDiskSpace()
{
    const auto free = CheckDiskSpace(ProgramFile(), DISK_SPACE_NEEDED);
    if (free <= DISK_SPACE_LOW) {
        ToolkitMessageBox(nullptr,
                          free == 0 ? "Error - not enough disk space (4MB required)!"
                                    : "Warning - you are running low on disk space (less than 8MB)!",
                          GetProductTitle(), MB_ICONEXCLAMATION);
    }
    return free != 0;
}

void RegisterFileTypes()
{
    const std::string open = '"' + ProgramFile() + "\" \"%1\"";
    SetClassesValue(".TLJ", "TessalFileType");
    SetClassesValue("QVT.DOCUMENT", "TessalFileType");
    for (const std::string type : {"TessalFileType", "TessalyFileType"}) {
        SetClassesValue(type, "Job Document");
        SetClassesValue(type + "\\Shell\\Open\\Command", open);
    }
}

bool OpenVideoBoard()
{
    g_nBoardType = ZRP(ZRP_OPEN, 0, 0);
    if (g_nBoardType < BOARD_TYPE_FIRST) {
        ToolkitMessageBox(nullptr, "Board Access Failure !", "QVT", MB_OK);
        return false;
    }
    int channels = 0;
    ZRP(ZRP_CONTROL, ZRP_CHANNEL_COUNT, reinterpret_cast<std::intptr_t>(&channels));
    if (channels != 0)
        g_nBoards = channels;
    return true;
}

} // namespace

CTessalyApp g_theApp;

CTessalyApp::CTessalyApp() = default;
CTessalyApp::~CTessalyApp() = default;

bool CTessalyApp::InitInstance()
{
    const CommandLine line = ParseCommandLine(m_strCmdLine);
    g_szStartFile = line.file.empty() ? "" : FullPath(line.file);

    // The settings and the working files belong to the first instance, so this comes before anything is written.
    m_instance = std::make_unique<SingleInstance>();
    if (!m_instance->IsFirst()) {
        m_instance->HandOver(g_szStartFile);
        return false;
    }

    g_bEmbedded = line.embedded;
    m_bNoSplash = line.hidden;
    if (line.hidden)
        m_nCmdShow = SW_HIDE;

    m_strProfilePath = SettingsPath();
    ProfileInit();
    if (!StartOle() || !StartServices() || !StartFrame())
        return false;

    if (m_bRemoteAccess) {
        StartAutomationServer();
        UpdateAutomationRegistry();
    }
    m_instance->Publish(*m_frame);
    if (IsHostMode())
        m_hostWatcher = std::make_unique<HostWatcher>(*m_frame);
    return true;
}

bool CTessalyApp::StartOle()
{
    if (!IsRemoteAccessAllowed())
        return true;
    m_bRemoteAccess = SUCCEEDED(OleInitialize(nullptr));
    if (!m_bRemoteAccess) {
        ToolkitMessageBox(nullptr,
                          "OLE initialization failed.  Make sure that the OLE libraries are the correct version.",
                          "Tessaly", MB_ICONEXCLAMATION);
    }
    return m_bRemoteAccess;
}

bool CTessalyApp::StartServices()
{
    m_bServicesStarted = true;
    g_hInstance = m_hInstance;
    g_hWaitCursor = LoadCursor(nullptr, IDC_WAIT);
    g_hArrowCursor = LoadCursor(nullptr, IDC_ARROW);
    LoadEdition();
    LoadPreferences(false);
    LoadStartupSettings();
    board::SetVideoFormat({g_nHorzResolution, g_nVertResolution, g_nFrameRate});

    BeginRun();
    if (!HasEnoughDiskSpace())
        return false;

    if (!LoadCustomControlDlls()) {
        ToolkitMessageBox(nullptr, "KTPkg.dll and KTPos.dll must be in the program folder.", GetProductTitle(),
                          MB_ICONEXCLAMATION);
        return false;
    }
    LoadColorPicker();
    RegisterDialogClass(m_hInstance);
    RegisterFileTypes();
    RegistryInit();
    return IsHostMode() || OpenVideoBoard();
}

bool CTessalyApp::StartFrame()
{
    const int showCommand = g_bOemShowMaximized && !IsHostMode() ? SW_SHOWMAXIMIZED : m_nCmdShow;
    AddWorkspaceTemplates();
    m_frame = std::make_unique<CMainFrame>();
    if (!m_frame->LoadFrame(IDR_MAINFRAME))
        return false;

    // The workspace's window takes its size from the frame, so a frame that will be seen gets its size first.
    ShowWindow(*m_frame, showCommand);
    m_frame->ShowSplash();
    SwitchWorkspace(WORKSPACE_CG);
    bars::JobList().RefreshTiles();
    return true;
}

int CTessalyApp::ExitInstance()
{
    m_hostWatcher.reset();
    if (m_bRemoteAccess)
        StopAutomationServer();
    if (m_bServicesStarted)
        StopServices();
    if (m_bRemoteAccess)
        OleUninitialize();
    m_instance.reset();
    return 0;
}

void CTessalyApp::StopServices()
{
    g_pClock.reset();
    SavePreferences();

    // The windows go before the libraries whose code serves them, and the files are closed before any is deleted.
    if (m_frame)
        m_frame->DestroyWindow();
    DeleteGroups();
    g_EventClipboard.Clear();
    FreeCellBitmaps();
    CloseEditorDlls();
    SB_Close();
    CloseStore();
    CloseJobDatabase();
    m_frame.reset();

    UnregisterDialogClass(m_hInstance);
    UnloadCustomControlDlls();
    UnloadColorPicker();
    if (!IsHostMode())
        ZRP(ZRP_CLOSE, 0, 0);
    board::Shutdown();
    ProfileTerm();
    EndRun();
}
