#pragma once

#include "job/Environment.h"
#include "platform/framework/WinApp.h"

#include <memory>
#include <optional>
#include <vector>

class CMainFrame;
class HostWatcher;
class SingleInstance;

/// The application: start-up and shut-down, the keys that work everywhere, and the switch between workspaces.
class CTessalyApp : public CWinApp {
public:
    CTessalyApp();
    ~CTessalyApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    bool OnIdle(long count) override;
    bool PreTranslateMessage(MSG* message) override;
    void WinHelp(ULONG_PTR data, UINT command = HELP_CONTEXT) override;

    /// Makes a workspace the active one; the first switch into it opens its window.
    void SwitchWorkspace(WorkspaceMode mode);
    /// The menu bars of all workspaces.
    [[nodiscard]] std::vector<HMENU> WorkspaceMenus() const;

    bool m_bNoSplash = false; ///< started hidden, as a host editor starts the program

private:
    bool StartOle();
    bool StartServices();
    bool StartFrame();
    void StopServices();
    void AddWorkspaceTemplates();

    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<HostWatcher> m_hostWatcher;
    bool m_bRemoteAccess = false; ///< OLE is up and clients are served
    bool m_bServicesStarted = false;
    bool m_bSwitching = false;
    WorkspaceMode m_nLastWorkspace = WORKSPACE_NONE;
};

extern CTessalyApp g_theApp;

/// The workspace that one of the ID_WORKSPACE_ commands switches to.
std::optional<WorkspaceMode> WorkspaceOfCommand(UINT id);

/// Help comes from a file beside the program, which may be absent.
bool HasHelpFile();
