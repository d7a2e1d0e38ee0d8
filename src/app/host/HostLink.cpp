/*
 * Carries the messages between the program and two other windows, the host editor and its partner,
 * the font manager. OnEditorNotify turns an incoming message into a Notification and queues it;
 * HandleWaitingNotifications runs the queue in order of arrival, as long as nothing forbids it,
 * through Handle and, for the codes that Handle doesn't know, HandlePartnerCode. Outgoing codes
 * pass through SendToHost, PostToHost and SendToPartner, which do nothing when the window is gone.
 * The peers' windows are kept in the main frame.
 */
#include "shared/HostLink.h"

#include "app/Messages.h"
#include "app/frame/MainFrame.h"
#include "app/host/SharedBlock.h"
#include "app/host/TitleExchange.h"
#include "editors/bars/CGToolBar.h"
#include "editors/bars/EditDialogBar.h"
#include "editors/cg/CGEditorProc.h"
#include "job/JobState.h"
#include "platform/base/Scope.h"
#include "platform/cgeditor/CGCommands.h"
#include "playout/strip/JobList.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Configuration.h"
#include "shared/WindowUtilities.h"
#include "shared/bars/EditorBar.h"

#include <deque>

namespace {

// The arguments of HostCode::Dismiss.
constexpr LPARAM PROGRAM_LEAVES_SCREEN = 1;
constexpr LPARAM SHOW_ABOUT_BOX = -1;

/// More than any host asks for at once; a peer that answers every answer must not hold the program for ever.
constexpr std::size_t MOST_WAITING = 64;

struct Notification {
    UINT message;
    HostCode code;
    std::int32_t argument;
    /// Keeps the host's request alive while its notification waits.
    SharedBlock request{};

    // The argument holds a window handle for some codes only. Window handles have 32 significant
    // bits, so widening one from 32 bits restores it.
    HWND Window() const { return static_cast<HWND>(LongToHandle(argument)); }
};

bool g_bInHostNotify = false;
bool g_bRebroadcastPending = true;
// The message under which the partner introduced itself; SendToPartner answers under the same one.
// It is 0 until then.
UINT g_nPartnerNotifyMsg = 0;
std::deque<Notification> g_waiting;

LPARAM FrameArgument()
{
    return reinterpret_cast<LPARAM>(frame::Window());
}

void BroadcastProgramHere()
{
    PostMessage(HWND_BROADCAST, g_nHostNotifyMsg, static_cast<WPARAM>(HostCode::ProgramHere), FrameArgument());
}

void OnHostHere(HWND host)
{
    g_pMainFrame->m_hWndHost = host;
    g_bHostAnnounced = true;
    if (g_nOemState == OEM_NONE)
        return;
    // The exchange lets only the first HostHere in these modes trigger a broadcast. A host that
    // answers each ProgramHere with HostHere would otherwise keep both sides going without end.
    if ((g_nOemState == OEM_VELKIN || g_nOemState == OEM_VELKIN_FILES) && std::exchange(g_bRebroadcastPending, false))
        BroadcastProgramHere();
    frame::RedockBottomBars();
    if (g_nOemState == OEM_SOLVARD || g_nOemState == OEM_BRONTEL)
        PostToHost(HostCode::ProgramHere, FrameArgument());
}

// The argument packs both values: 0x00010003 means three titles, with the job strip shown.
void OnLoadTitles(int count, bool withStrip)
{
    CMainFrame& frame = *g_pMainFrame;
    if (!g_apEditorBar[WORKSPACE_CG])
        frame.ShowFrame(true);
    frame.ShowControlBar(&bars::JobList(), withStrip, true);
    LoadTitlesFromHost(count);
    if (g_nOemState != OEM_BRONTEL) {
        frame.ShowFrame(true);
        BringWindowToTop(frame);
    }
}

void OnHostClosing()
{
    // Set before the exit command is posted, because it decides whether Exit ends the program or
    // only hides it.
    g_bHostEditorGone = true;
    SavePreferences();
    frame::Post(WM_COMMAND, ID_APP_EXIT);
    TellHostProgramHides();
}

void OnPartnerHere(UINT message, HWND partner)
{
    // The first partner stays for as long as its window exists, and others are ignored. Once it is
    // gone, a new one may take its place.
    if (IsWindow(g_pMainFrame->m_hWndPartner))
        return;
    g_pMainFrame->m_hWndPartner = partner;
    // Must be stored before the reply below, which goes out under this message.
    g_nPartnerNotifyMsg = message;
    g_bFontManagerChecked = true;
    SendToPartner(HostCode::ProgramHere, FrameArgument());
}

void ReloadFonts()
{
    SendCGCommand(CGCMD_FONTSCHANGED, TRUE);
    SendToCGTabbedDlg(bars::EditDialog(), WM_COMMAND, CGCMD_FONTSCHANGED, TRUE);
}

void LockTitleType(int type)
{
    g_nHostTitleType = type;
    // The operator can choose a type only while the host imposes none; a value outside the host's
    // types unlocks the list again.
    EnableWindow(bars::CGTools().TitleTypeList(), !IsHostTitleType(type));
}

void HandlePartnerCode(const Notification& notification)
{
    switch (notification.code) {
    case HostCode::PartnerHere:
        return OnPartnerHere(notification.message, notification.Window());
    case HostCode::PartnerEnded:
        CheckFontManagerItem(false);
        g_pMainFrame->m_hWndPartner = nullptr;
        return ReloadFonts();
    case HostCode::PartnerShown:
        return CheckFontManagerItem(true);
    case HostCode::PartnerChangedFonts:
        g_bFontManagerChecked = true;
        return ReloadFonts();
    case HostCode::FontsChanged:
        return ReloadFonts();
    // Unknown codes from either peer end here and are ignored.
    default:
        return;
    }
}

void Handle(const Notification& notification)
{
    // Marks the handling as under way until any of the returns below. A notification that arrives
    // meanwhile, for instance while a message is being sent, is queued and not run inside this
    // one.
    const ScopedValue busy{g_bInHostNotify, true};
    const std::int32_t argument = notification.argument;
    switch (notification.code) {
    case HostCode::HostHere:
        return OnHostHere(notification.Window());
    case HostCode::LoadTitles:
        return OnLoadTitles(LOWORD(argument), HIWORD(argument) != 0);
    case HostCode::Show:
        return frame::ShowFrame(argument != 0);
    // An incoming Dismiss clears the change marks whatever its argument; the two argument
    // constants above are for outgoing ones.
    case HostCode::Dismiss:
        return frame::ClearChangeMarks();
    case HostCode::HostClosing:
        return OnHostClosing();
    case HostCode::CheckMode:
        // A host that names another mode than the program's is treated as if it were closing.
        // OEM_VELKIN_FILES is exempt.
        if (g_nOemState != OEM_VELKIN_FILES && argument != g_nOemState)
            OnHostClosing();
        return;
    case HostCode::LockTitleType:
        return LockTitleType(argument);
    case HostCode::ReturnAllTitles:
    case HostCode::ReturnAllTitlesToo:
        return ReturnAllTitlesAsTheHostAsks();
    case HostCode::RefreshBackground:
        if (UsesTitleFiles())
            LoadHostBackground();
        return RefreshTitlesFromHost(LOWORD(argument));
    case HostCode::JobDelivered:
        g_bJobDelivered = true;
        return;
    case HostCode::LoadTitleFile:
        if (!g_pszHostPath.empty())
            LoadHostLayout(TitleFilePath());
        return;
    case HostCode::NewTitle:
        return LoadTitlesFromHost(0);
    default:
        return HandlePartnerCode(notification);
    }
}

/// A notification may replace the job, so it runs neither inside another nor while the job is being walked.
bool MustWait()
{
    return g_bInHostNotify || g_bReturningTitles || IsJobBusy();
}

// When the queue is full the new notification is dropped, and those already waiting keep their
// places.
void KeepForLater(Notification notification)
{
    // Our own broadcast comes back to us, and is not worth a place.
    if (g_waiting.size() >= MOST_WAITING || notification.code == HostCode::ProgramHere)
        return;
    // Opened now and not when handled: the host gets its answer as soon as the notification is
    // queued, and may let go of the block by then.
    if (notification.code == HostCode::LoadTitles || notification.code == HostCode::RefreshBackground)
        notification.request = SharedBlock::Open(HostBlockName());
    g_waiting.push_back(std::move(notification));
}

} // namespace

// Returns 0 for a queued notification whether or not it has run yet, so a sender learns nothing
// from the result. Both 4294967295 and -1 arrive as the argument -1.
LRESULT CMainFrame::OnEditorNotify(WPARAM code, LPARAM argument)
{
    // A 32-bit peer's words arrive extended, with or without their sign.
    Notification notification{GetCurrentMessage().message, static_cast<HostCode>(static_cast<std::uint32_t>(code)),
                              static_cast<std::int32_t>(argument)};
    // Bypasses the queue, even while others must wait, since the sender needs the result as the
    // return value.
    if (notification.code == HostCode::AttachPlugIn)
        return reinterpret_cast<LRESULT>(AttachCGPlugIn(notification.Window()));
    KeepForLater(std::move(notification));
    HandleWaitingNotifications();
    return 0;
}

// Anything that must wait stays queued until the next call, so this has to be called again once
// the job is free. MustWait is asked before each notification, because the one before may have
// changed the answer.
void HandleWaitingNotifications()
{
    for (std::size_t handled = 0; handled < MOST_WAITING && !g_waiting.empty() && !MustWait(); ++handled) {
        // Taken off the queue before it runs, as handling may add entries. The local copy also
        // keeps the request block open until Handle returns.
        const Notification notification = std::move(g_waiting.front());
        g_waiting.pop_front();
        Handle(notification);
    }
}

// Waits until the host has processed the message; PostToHost returns at once.
void SendToHost(HostCode code, LPARAM argument)
{
    if (const HWND host = g_pMainFrame->m_hWndHost; IsWindow(host))
        SendMessage(host, g_nHostNotifyMsg, static_cast<WPARAM>(code), argument);
}

void PostToHost(HostCode code, LPARAM argument)
{
    if (const HWND host = g_pMainFrame->m_hWndHost; IsWindow(host))
        PostMessage(host, g_nHostNotifyMsg, static_cast<WPARAM>(code), argument);
}

void SendToPartner(HostCode code, LPARAM argument)
{
    if (const HWND partner = g_pMainFrame->m_hWndPartner; IsWindow(partner))
        SendMessage(partner, g_nPartnerNotifyMsg, static_cast<WPARAM>(code), argument);
}

bool IsHostAlive()
{
    return g_bHostAnnounced && !g_bHostEditorGone && IsWindow(g_pMainFrame->m_hWndHost);
}

void AnnounceProgram()
{
    BroadcastProgramHere();
    StartHostWatch();
}

// OEM_GASTREL is told without waiting for its answer; the other modes wait.
void TellHostProgramHides()
{
    (g_nOemState == OEM_GASTREL ? PostToHost : SendToHost)(HostCode::Dismiss, PROGRAM_LEAVES_SCREEN);
}

// Sent and not posted, so that each peer has dealt with the message before the program goes on
// closing.
void TellPeersProgramCloses()
{
    SendToHost(HostCode::ProgramClosing);
    SendToPartner(HostCode::ProgramClosing);
}

// Uses the same code as TellHostProgramHides; only the argument tells the two requests apart.
void AskHostForAboutBox()
{
    SendToHost(HostCode::Dismiss, SHOW_ABOUT_BOX);
}
