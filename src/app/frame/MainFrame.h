#pragma once

#include "app/frame/TimerIds.h"
#include "job/Environment.h"
#include "platform/framework/MDIFrameWnd.h"
#include "shared/Frame.h"

#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

class CEventEditBar;
class CEventEditDlg;
class CScrapbookBar;

/// The program's one MDI frame. It owns the bars of every workspace and dispatches every command.
/// Its methods are defined in the files that the headings below name.
class CMainFrame : public CMDIFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    // Bars and the dialogs attached to their pages. The objects always exist; a bar that the edition lacks
    // has no window. The rest of the program reaches them through shared/Frame.h.
    friend CJobList& bars::JobList();
    friend CProgramChannelBar& bars::ProgramChannels();
    friend CShotBoxBar& bars::ShotBox();
    friend CEditDialogBar& bars::EditDialog();
    friend CStoreInfoBar& bars::StoreInfo();
    friend CStoreFolioBar& bars::StoreFolio();
    friend CStatusBar& bars::Status();
    friend CToolBar& bars::EditorTools();
    friend CGToolBar& bars::CGTools();
    friend CGPaletteBar& bars::CGPalette();
    friend CAnimationAttribBar& bars::Animation();
    friend CPaletteBar& bars::AnimationPalette();
    friend CLogoBar& bars::Logo();
    friend CPaletteBar& bars::LogoPalette();
    friend CFrameGrabBar& bars::FrameGrab();
    friend CRunPanel& bars::RunPanel();
    friend HWND bars::SequencerTabs();
    friend std::unique_ptr<CGHostDlg>& frame::CGHostDialog();
    friend std::unique_ptr<CRollContainerDlg>& frame::RollList();

private:
    std::unique_ptr<CStoreInfoBar> m_wndStoreInfoBar;
    std::unique_ptr<CShotBoxBar> m_wndShotBoxBar;
    std::unique_ptr<CEditDialogBar> m_wndEditDialogBar;
    std::unique_ptr<CEventEditBar> m_wndSequencerBar;
    std::unique_ptr<CEventEditDlg> m_dlgEventEdit;
    std::unique_ptr<CRunPanel> m_dlgRunPanel;
    std::unique_ptr<CProgramChannelBar> m_wndProgramStrips;
    std::unique_ptr<CStoreFolioBar> m_wndPageBar;
    std::unique_ptr<CPaletteBar> m_wndStorePalette;
    std::unique_ptr<CScrapbookBar> m_wndScrapBookBar;
    std::unique_ptr<CStatusBar> m_wndStatusBar;
    std::unique_ptr<CToolBar> m_wndToolBar;
    std::unique_ptr<CToolBar> m_wndEditorToolBar;
    std::unique_ptr<CToolBar> m_wndSequencerToolBar;
    std::unique_ptr<CGToolBar> m_wndCGToolBar;
    std::unique_ptr<CGPaletteBar> m_wndCGPageBar;
    std::unique_ptr<CJobList> m_wndJobList;
    std::unique_ptr<CAnimationAttribBar> m_wndDVEBar;
    std::unique_ptr<CPaletteBar> m_wndAnimationPalette;
    std::unique_ptr<CToolBar> m_wndAnimationToolBar;
    std::unique_ptr<CFrameGrabBar> m_wndFrameGrabBar;
    std::unique_ptr<CLogoBar> m_wndLogoBar;
    std::unique_ptr<CPaletteBar> m_wndLogoPalette;

    std::unique_ptr<CGHostDlg> m_pCGHostDlg;        ///< made by the CG view
    std::unique_ptr<CRollContainerDlg> m_pRollList; ///< made by the sequencer view
    HWND m_hwndSequencerTabs = nullptr;             ///< tab host of the pages "Event Editor" and "Run"
    HWND m_hwndStoreTabs = nullptr;                 ///< tab host of the still store's pages

public:
    bool m_bDestroying = false;
    bool m_bClosing = false;
    bool m_bStandardBackground = true; ///< the CG editor shows the pattern, not a host's picture
    bool m_bContextHelpMode = false;   ///< the next command is asked about, not carried out
    int m_nHelpContext = 0;            ///< the command that context help was asked about

    // Job files: app/jobfile/
    std::string m_szRemoteFileName; ///< when not empty, the file commands take this name instead of asking
    int m_nRemotePromptMode = PROMPT_ASK;
    bool m_bQuietLoad = false; ///< the program itself is changing the job: no checks, no redraws
    /// False when the operator, or a failed save, kept the open job.
    bool OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnRecentJob(UINT id);
    void OnEndSession(bool ending);
    void NewOrReopenJob();
    /// On failure the operator has been told and the open job stays.
    bool OpenJobDatabase(const std::string& name, bool newJob);
    /// Saves a changed job, after asking unless forced. False when the job must not be given up.
    [[nodiscard]] bool SaveModifiedJob(bool force);
    /// Takes what was typed a moment ago from the active editor into the job.
    void CommitEdits();
    /// Rebuilds the recent jobs in the menus of all workspaces.
    void UpdateRecentJobMenus();
    /// Opens the job that the command line named, after the usual question about the open one.
    void OpenStartFile();
    /// Makes the event with this on-line file name current, when there is one.
    void SelectRenderedEvent(const std::string& renderName);

    // Import and export
    void ImportAnimation();
    void ExportSequenceText(bool subtitlesOnly);
    void OnExportEbu();

    // The host editor and other outside programs: app/host/
    HWND m_hWndHost = nullptr;
    HWND m_hWndPartner = nullptr; ///< the font manager
    int m_nThumbWidth = 136;
    int m_nThumbHeight = 102;
    int m_nThumbDepth = 24;
    LRESULT OnEditorNotify(WPARAM code, LPARAM argument);
    LRESULT OnOriskaLoadNotify(WPARAM atom, LPARAM);
    LRESULT OnGmwNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnCopyData(WPARAM sender, LPARAM data);
    void ToggleFontManager();
    void SendToAllEditors(UINT message, WPARAM wParam, LPARAM lParam);

    // The still store's pages and the scrap book
    bool CreateStoreAttribBar();
    LRESULT OnScrapbookNotify(WPARAM code, LPARAM record);

    // Docking
    void DockBarBeside(CControlBar& bar, CControlBar& neighbour);
    void DockBarAfter(CControlBar& bar, CControlBar& neighbour);
    void DockBarBelow(CControlBar& bar, CControlBar* neighbour, int mode);
    void DockBarAtRightTop(CControlBar& bar);
    void RestackDockedBars(UINT includedBar, UINT side);
    [[nodiscard]] RECT GetFreeClientRect();
    /// The active workspace's attribute bar, shown or not.
    [[nodiscard]] CControlBar* GetAttributeBar(UINT* id = nullptr);

    // BarLayout.cpp
    /// Puts the right-hand bars of the active workspace in their order.
    void RecalcBarLayout();
    /// Keeps the active workspace's attribute bar beside the program-channel bar.
    void RedockBottomBars();
    /// Notes where the active workspace's bars are and which of them show, and hides them.
    void HideWorkspaceBars();
    /// Brings the active workspace's bars back as they were left.
    void ShowWorkspaceBars();
    void SaveDockState();
    void LoadDockState();

    // FrameWindow.cpp
    void UpdateTitle();
    /// Gives the keyboard focus to the active workspace's editor.
    void FocusEditor();
    /// Hides the frame, or shows it in front with the CG editor started.
    void ShowFrame(bool show);
    void ShowSplash();
    bool PreTranslateMessage(MSG* message) override;
    std::string m_szTitle;         ///< the caption that UpdateTitle last set
    bool m_bMinimizeLocked = true; ///< until the CG editor has started

    // FrameMenus.cpp
    /// The drop-down with exactly this title in `menu`, by default the frame's menu bar.
    [[nodiscard]] HMENU FindSubMenu(std::string_view title, int* position = nullptr, HMENU menu = nullptr) const;
    /// The drop-down of the event commands, under whichever title the edition gives it.
    [[nodiscard]] HMENU FindJobMenu(HMENU menu = nullptr) const;
    /// Fits the present menu bar to the edition, the OEM setting and the workspace, the first time that it shows.
    void UpdateToolsMenu(WorkspaceMode mode);

    // OnLineSwitch.cpp
    void ToggleOnLine();
    /// Leaves on-line mode before the job is given up.
    void SwitchOffLine();
    /// Makes the On-Line button and the sequencer's pages show the on-line state.
    void ShowOnLineState();
    void RefreshRunPanel();

    // app/commands/
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTakeEvent();
    void OnLogEvent();
    void OnCutEvent();
    void OnCopyEvent();
    void OnPasteEvent();
    /// A bar's id shows and hides it. False for any other command.
    bool OnBarCommand(UINT id);
    void OnChangeRenderFileName();
    void OnCommitPage();
    void OnPreferences();
    void OnPageSetup();
    void OnToolTips();
    void OnAbout();
    void OnHelpTopics();
    void OnHelpSearch();
    /// Clears the changed mark of every group, event and field.
    void ClearChangeMarks();

    // FrameClose.cpp
    void OnAppExit();
    void OnClose() override;

    // FrameTimer.cpp
    void StartTimer();
    void StopTimer();
    void OnTimer(UINT_PTR timerId) override;
    /// Opens the job that the command line named, once, as soon as it exists and the program is free to.
    void PollStartFile();

protected:
    // MainFrame.cpp
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& create) override;
    int OnCreate(CREATESTRUCT& create) override;
    void OnDestroy() override;

    // FrameWindow.cpp
    void OnActivateApp(bool active, DWORD thread) override;
    void OnActivate(UINT state, HWND other, bool minimized) override;
    void OnSetFocus(HWND) override {}
    void OnSize(UINT type, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnExitSizeMove() override;
    void OnChar(UINT character, UINT repeat, UINT flags) override;
    void OnSysCommand(UINT command, LPARAM lParam) override;

    // MenuState.cpp
    std::string CommandString(UINT id, int line) const override;

    // FrameMenus.cpp
    void OnInitMenu(HMENU menu) override;
    void OnMenuSelect(UINT item, UINT flags, HMENU menu) override;

private:
    // app/jobfile/
    [[nodiscard]] bool MayGiveUpJob();
    bool ReplaceJob(const std::string& path);
    [[nodiscard]] bool SaveUnderItsName();
    [[nodiscard]] bool SaveJob();
    bool SaveJobAs(const std::string& remoteName);
    bool m_bPromptSave = false; ///< the job is being saved on its way out

    // BarCreation.cpp
    bool CreateToolBars();
    bool CreateDialogBars();
    bool CreateSequencerAttribBar();
    void DockBars();
    void HideIdleBars();

    // FrameWindow.cpp
    void RememberPlacement();
    LRESULT OnSetText(WPARAM, LPARAM text);
    LRESULT OnHelpInfo(WPARAM, LPARAM);

    // MenuState.cpp
    void OnUpdateCommand(CCmdUI& ui);

    // FrameClose.cpp
    void StopPlayOut();
    bool SettleChanges();
    void ResumeAfterRefusedClose();
    LRESULT OnQueryEndSession(WPARAM, LPARAM) { return TRUE; }
    LRESULT OnEndSessionMessage(WPARAM ending, LPARAM);

    // FrameTimer.cpp
    LRESULT OnCheckHost(WPARAM, LPARAM);

    std::set<UINT> m_switchedOffBars; ///< workspace bars that the operator had hidden on leaving their workspace
    HWND m_hwndLastFocus = nullptr;   ///< when the frame last lost the activation
    int m_nTimerID = NO_FRAME_TIMER;  ///< 0 when the system accepted none of the ids
    unsigned m_nTicks = 0;
    bool m_bPlacementReady = false;
};
