#pragma once

// The ways into the main frame for the windows around it. The frame owns its bars; the rest of the program reaches
// them through these functions and never through the frame's own header, which only the frame's own files include.

#include "job/Environment.h"

#include <windows.h>

#include <memory>
#include <string>

class CAnimationAttribBar;
class CControlBar;
class CEditDialogBar;
class CFrameGrabBar;
class CGHostDlg;
class CGPaletteBar;
class CGToolBar;
class CJobList;
class CLogoBar;
class CMainFrame;
class CPaletteBar;
class CProgramChannelBar;
class CRollContainerDlg;
class CRunPanel;
class CShotBoxBar;
class CStatusBar;
class CStoreFolioBar;
class CStoreInfoBar;
class CToolBar;
class CView;

/// How an automation client wants the question about saving to be answered.
enum RemotePromptMode : int {
    PROMPT_ASK,
    PROMPT_ANSWER_YES,
    PROMPT_SKIP
};

/// Null before the frame is made and after it has gone.
extern CMainFrame* g_pMainFrame;

/// False while the CG frame, the frame-grab frame or the job strip's floating frame is being moved or sized.
extern bool g_bNotInSizeMove;

/// The frame's bars and the dialogs on their pages. Each exists as long as the frame does; a bar that the edition
/// lacks has no window.
namespace bars {
CJobList& JobList();
CProgramChannelBar& ProgramChannels();
CShotBoxBar& ShotBox();
CEditDialogBar& EditDialog();
CStoreInfoBar& StoreInfo();
CStoreFolioBar& StoreFolio();
CStatusBar& Status();
CToolBar& EditorTools();
CGToolBar& CGTools();
CGPaletteBar& CGPalette();
CAnimationAttribBar& Animation();
CPaletteBar& AnimationPalette();
CLogoBar& Logo();
CPaletteBar& LogoPalette();
CFrameGrabBar& FrameGrab();
CRunPanel& RunPanel();
/// The tab host of the pages "Event Editor" and "Run".
HWND SequencerTabs();
/// The bar with this id when it has a window, else null.
CControlBar* Find(UINT barId);
/// The active workspace's attribute bar, shown or not.
CControlBar* Attributes();
} // namespace bars

/// The frame itself.
namespace frame {
/// Null before the frame has a window.
HWND Window();
bool IsShown();
LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
/// Gives the keyboard focus to the active workspace's editor.
void FocusEditor();
void SetActiveView(CView* view, bool notify = true);
/// Makes a workspace the active one; the first switch into it opens its window.
void SwitchWorkspace(WorkspaceMode mode);
void RecalcLayout();
/// The frame's client area that the docked bars leave free.
RECT FreeClientRect();
/// Puts the right-hand bars of the active workspace in their order.
void RecalcBarLayout();
/// Keeps the active workspace's attribute bar beside the program-channel bar.
void RedockBottomBars();
void FloatBar(CControlBar& bar, POINT where);
void UpdateTitle();
/// Hides the frame, or shows it in front with the CG editor started.
void ShowFrame(bool show);
void ToggleOnLine();
void RefreshRunPanel();
/// Clears the changed mark of every group, event and field.
void ClearChangeMarks();
/// False when the operator, or a failed save, kept the open job.
bool NewJob();
void LogEvent();
void CutEvent();
/// Set while the program itself is changing the job: no checks, no redraws.
bool& QuietLoad();
/// The CG editor shows the pattern, not a host's picture.
bool& StandardBackground();
bool IsDestroying();
/// The size of the thumbnails that the CG editor makes for the job strip.
SIZE ThumbSize();
/// Their colour depth in bits.
int ThumbDepth();
/// A host editor may ask for other thumbnails.
void SetThumbFormat(SIZE size, int depth);
/// The host editor's window, and the font manager's, once they have made themselves known.
HWND& HostWindow();
HWND& PartnerWindow();
/// Asks whether to save the open job and makes a new one, or opens the last one again.
void NewOrReopenJob();
void UpdateRecentJobMenus();
/// A command that takes a page to air, cues one or clears the output. Those are carried out between two pages or two
/// records while the job is walked.
bool IsOnAirCommand(UINT id);
/// The frame's accelerators and keys, as the frame itself would take the message. True when it was taken.
bool TranslateFrameKey(MSG& message);
/// When not empty, the file commands take this name instead of asking.
std::string& RemoteFileName();
/// A RemotePromptMode.
int& RemotePrompt();
/// Hands the scrap book's notices to the frame.
LRESULT ScrapbookNotify(WPARAM code, LPARAM record);
/// Made by the CG view and by the sequencer view; the frame keeps them.
std::unique_ptr<CGHostDlg>& CGHostDialog();
std::unique_ptr<CRollContainerDlg>& RollList();
} // namespace frame
