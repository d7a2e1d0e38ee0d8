/*
 * Joins the video window, the page of controls and their commands in one global object that lives
 * from FG_Init to FG_Exit. Commands reach RunCommand through FG_Dlg, whether the page or the host
 * sends them. They change what the video window shows, or encode its current picture for the
 * clipboard, the store or the editor's callback. The page is made only when WM_INITDIALOG reaches
 * FG_TabbedDlg, which does nothing unless FG_Init has run.
 */
#include "platform/grabber/Grabber.h"

#include "platform/base/Clipboard.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/grabber/VideoWindow.h"
#include "platform/image/Dib.h"
#include "platform/store/Store.h"
#include "platform/toolkit/MessageBox.h"
#include "platform/toolkit/TabHost.h"

#include <memory>

namespace {

using grabber::Lines;

constexpr char CAPTION[] = "Frame Grab";
// Used for the store and the handover, where the alpha is to be kept.
constexpr int KEYED_DEPTH = 32;
constexpr int CLIPBOARD_DEPTH = 24; // few programs understand the alpha of a DIB

struct Grabber {
    // Runs before the members are destroyed, so the tab host and its page go before the video
    // window does.
    ~Grabber() { DestroyWindow(tabs); }

    EditorDataCallbacks callbacks;
    grabber::VideoWindow video;
    HWND tabs = nullptr;
    HWND page = nullptr;
};

std::unique_ptr<Grabber> g_grabber;

// The text is rebuilt on each call, so `news` lasts only until the next one.
void ShowState(const Grabber& self, const std::string& news = "")
{
    const bool live = self.video.IsLive();
    // The mark follows the video window, not the click: Grab clears it, and choosing Live a second
    // time leaves it set.
    CheckDlgButton(self.page, IDC_GRAB_LIVE, live);
    const std::string state = live ? "Showing program channel 1 live." : "Showing the grabbed frame.";
    SetDlgItemText(self.page, IDC_GRAB_STATE, (state + "  " + news).c_str());
}

void ChooseLines(Grabber& self, UINT button, Lines lines)
{
    // CheckRadioButton clears the whole id range before marking one button, so the three ids must
    // stay consecutive. An accelerator does not move the mark by itself.
    CheckRadioButton(self.page, IDC_GRAB_FULL_FRAME, IDC_GRAB_FIELD_1, static_cast<int>(button));
    self.video.SetLines(lines);
}

void SaveToClipboard(const Grabber& self)
{
    if (PutOnClipboard(self.video, CF_DIB, EncodeDib(self.video.CurrentPicture(), CLIPBOARD_DEPTH)))
        ShowState(self, "Saved to the clipboard.");
    else
        ToolkitMessageBox(self.video, "The clipboard did not take the picture.", CAPTION, MB_ICONEXCLAMATION);
}

void SaveToStore(const Grabber& self)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    StoreImageRecord image;
    image.title = Format("Grab %02d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
    // The title pads its numbers and the path does not: at five minutes and seven seconds past
    // nine, the title has 09:05:07 and the path 9:5:7.
    image.path =
        Format("\\%d-%d-%d\\%d:%d:%d\\grab.bmp", now.wDay, now.wMonth, now.wYear, now.wHour, now.wMinute, now.wSecond);
    // A result of 0 leaves the state text unchanged.
    if (const int number = StoreAddImage(image, EncodeDib(self.video.CurrentPicture(), KEYED_DEPTH), false))
        ShowState(self, Format("Saved to the store as image %d.", number));
}

// An unknown id gives false, which FG_Dlg returns as 0, so that the caller can tell that the
// command was not taken.
bool RunCommand(Grabber& self, UINT id)
{
    switch (id) {
    case IDC_GRAB_LIVE:
        self.video.GoLive();
        ShowState(self);
        break;
    case IDC_GRAB_GRAB:
        self.video.Grab();
        ShowState(self);
        break;
    case IDC_GRAB_FULL_FRAME:
        ChooseLines(self, id, Lines::FullFrame);
        break;
    case IDC_GRAB_FIELD_0:
        ChooseLines(self, id, Lines::Field0);
        break;
    case IDC_GRAB_FIELD_1:
        ChooseLines(self, id, Lines::Field1);
        break;
    case IDC_GRAB_TO_CLIPBOARD:
        SaveToClipboard(self);
        break;
    case IDC_GRAB_TO_STORE:
        SaveToStore(self);
        break;
    case CGCMD_HANDOVER:
        self.callbacks.put(EDC_IMAGE, EncodeDib(self.video.CurrentPicture(), KEYED_DEPTH));
        break;
    case ID_GRAB_SUSPEND:
        self.video.Suspend();
        break;
    default:
        return false;
    }
    return true;
}

// The page's commands end here. Passed on to the bar, they would come back by way of the frame and act twice.
INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam)
{
    return FG_Dlg(page, message, wParam, lParam);
}

} // namespace

HWND FG_Init(HWND view, const EditorDataCallbacks& callbacks)
{
    g_grabber = std::make_unique<Grabber>();
    g_grabber->callbacks = callbacks;
    g_grabber->video.Create(nullptr, CAPTION, WS_VISIBLE, {}, view, 0);
    return g_grabber->video;
}

void FG_Exit(int)
{
    // reset() clears the pointer before it deletes the object, so a command sent while the windows
    // are being destroyed finds no grabber and is ignored.
    g_grabber.reset();
}

LRESULT FG_Dlg(HWND, UINT message, WPARAM wParam, LPARAM)
{
    // Accelerators report 1 where a button reports a click; a radio button's double click means nothing more.
    return g_grabber && message == WM_COMMAND && HIWORD(wParam) <= 1 && RunCommand(*g_grabber, LOWORD(wParam));
}

LRESULT FG_TabbedDlg(HWND bar, UINT message, WPARAM, LPARAM)
{
    // A second WM_INITDIALOG is ignored once the tab host exists.
    if (!g_grabber || message != WM_INITDIALOG || g_grabber->tabs)
        return 0;
    g_grabber->tabs = CreateTabHost(bar);
    g_grabber->page = AddTabPage(g_grabber->tabs, CAPTION, ResourceModule(), IDD_GRAB_PAGE, PageProc);
    // The new page has no line choice marked yet; this brings its buttons and the video window
    // into agreement.
    ChooseLines(*g_grabber, IDC_GRAB_FULL_FRAME, Lines::FullFrame);
    ShowState(*g_grabber);
    return 1;
}
