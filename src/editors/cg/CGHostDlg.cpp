#include "editors/cg/CGHostDlg.h"

#include "editors/bars/CGToolBar.h"
#include "editors/bars/EditDialogBar.h"
#include "editors/bars/PaletteBars.h"
#include "editors/cg/CGEditorProc.h"
#include "editors/cg/CGHostIds.h"
#include "editors/cg/EditorGlue.h"
#include "job/JobState.h"
#include "job/list/JobGroups.h"
#include "platform/base/Files.h"
#include "platform/cgeditor/CGEditor.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/StatusBar.h"
#include "platform/toolkit/MessageBox.h"
#include "shared/AppState.h"
#include "shared/Commands.h"
#include "shared/Frame.h"
#include "shared/VideoFit.h"
#include "shared/bars/EditorBar.h"

#include <algorithm>

namespace {

constexpr UINT WM_START_EDITOR = WM_APP + 1;

constexpr DWORD START_BASIC = 0x1;
constexpr DWORD START_NO_ANIMATION = 0x400000;
constexpr DWORD START_HOSTED = 0x40000000;

constexpr int PAL_FRAME_RATE = 25;
constexpr SIZE LARGEST_PAL_PICTURE{768, 576};
constexpr SIZE LARGEST_NTSC_PICTURE{648, 486};

DWORD StartFlags()
{
    return START_BASIC | (EditionHas(EDITION_ANIMATION) ? 0 : START_NO_ANIMATION) |
           (g_nOemState == OEM_HOSTED ? START_HOSTED : 0);
}

// A 4:3 picture of at most the standard's full size, when the room is larger than that.
SIZE LimitToFullPicture(SIZE room)
{
    const SIZE largest = g_nFrameRate == PAL_FRAME_RATE ? LARGEST_PAL_PICTURE : LARGEST_NTSC_PICTURE;
    if (g_bOneToOneAspect || (room.cx <= largest.cx && room.cy <= largest.cy))
        return room;
    if (room.cx < largest.cx)
        return {room.cx, room.cx * largest.cy / largest.cx};
    if (room.cy < largest.cy)
        return {room.cy * largest.cx / largest.cy, room.cy};
    return largest;
}

// Where the editor's window belongs in a host of this size: never larger than the raster, and centred when maximised.
RECT EditorPlace(const RECT& client)
{
    const bool maximised = g_nLayoutViewSysCmd == SC_MAXIMIZE;
    const SIZE room{Width(client), Height(client)};
    const SIZE wanted = maximised ? LimitToFullPicture(room) : room;
    int cx = wanted.cx;
    int cy = wanted.cy;
    if (maximised)
        CalcAspectFitSize(cx, cy, client, client);
    const SIZE size{std::min(cx, g_nHorzResolution), std::min(cy, g_nVertResolution)};
    return RectAt(maximised ? POINT{(room.cx - size.cx) / 2, (room.cy - size.cy) / 2} : POINT{}, size);
}

void BeginFirstJob()
{
    frame::ClearChangeMarks();
    frame::UpdateRecentJobMenus();
    if (g_szJobPath.empty() && !FileExists(g_szStartFile))
        frame::NewOrReopenJob();

    frame::Post(WM_COMMAND, CGCMD_STARTED);
    const bool startInStore = g_chEdition == 'C' && !g_apEditorBar[WORKSPACE_STORE];
    frame::Post(WM_COMMAND, startInStore ? ID_WORKSPACE_STORE : ID_GO_CG);
    frame::Post(WM_COMMAND, ID_EDITOR_STARTED);
}

} // namespace

CGHostDlg::CGHostDlg(HWND view) : CDialog(IDD_CG_HOST, view) {}

const MessageMap& CGHostDlg::GetMessageMap() const
{
    static const MessageMap map{CDialog::GetMessageMap(), {on::Message(WM_START_EDITOR, &CGHostDlg::OnStartEditor)}};
    return map;
}

bool CGHostDlg::OnInitDialog()
{
    // A hidden frame gets no paint and no input, so the first message is our own.
    Post(WM_START_EDITOR);
    return false;
}

LRESULT CGHostDlg::OnStartEditor(WPARAM, LPARAM)
{
    StartEditor();
    return 0;
}

void CGHostDlg::StartEditor()
{
    if (g_apEditorBar[WORKSPACE_CG])
        return;
    g_apEditorBar[WORKSPACE_CG] = std::make_unique<CEditorBar>(bars::CGPalette());
    if (!g_pFirstGroup)
        CreateFirstGroup();
    InitEditorDlls();

    if (!CreateEditorWindow()) {
        ToolkitMessageBox(frame::Window(), "The CG editor could not be started.", GetProductTitle(), MB_OK);
        frame::Post(WM_CLOSE);
        return;
    }
    bars::EditDialog().InitTabbedDialog();
    SendLayoutParams();
    BeginFirstJob();
}

bool CGHostDlg::CreateEditorWindow()
{
    const HWND window = frame::Window();
    const HWND editor =
        CG_Init(g_hInstance, m_hWnd, window, GetMenu(window), bars::CGTools(), bars::Status(), StartFlags());
    if (!editor)
        return false;
    g_apEditorBar[WORKSPACE_CG]->m_hWndEditor = editor;
    CGEditorProc(m_hWnd, WM_INITDIALOG, CGCMD_INIT, 0);
    m_bEditorStarted = true;
    PlaceEditor();
    ShowWindow(editor, SW_SHOWNORMAL);
    frame::FocusEditor();
    return true;
}

void CGHostDlg::PlaceEditor()
{
    const auto& bar = g_apEditorBar[WORKSPACE_CG];
    if (!m_bEditorStarted || !bar || m_bInSizeMove)
        return;
    MoveWindowTo(bar->m_hWndEditor, EditorPlace(ClientRect()));
    Invalidate(false);
}

bool CGHostDlg::PreTranslateMessage(MSG* message)
{
    StartEditor();
    switch (message->message) {
    case WM_SETFOCUS:
    case WM_LBUTTONDOWN:
        frame::FocusEditor();
        return false;
    case WM_KEYDOWN:
    case WM_KEYUP:
        return RouteKey(*message);
    case WM_CHAR:
        return HasEditorWindow() && SendCGCommand(CGCMD_CHAR, LiveRecord{*message}) != 0;
    default:
        return false;
    }
}

bool CGHostDlg::HasEditorWindow()
{
    const auto& bar = g_apEditorBar[WORKSPACE_CG];
    return bar && bar->m_hWndEditor;
}

// The frame's accelerators come first, so that no key acts twice. Enter is left to the editor's window, which starts
// a new line with it; the editor is offered every other key, and what it does not use goes on to its window.
bool CGHostDlg::RouteKey(MSG& message)
{
    if (frame::TranslateFrameKey(message))
        return true;
    if (message.wParam == VK_RETURN)
        return false;
    return CGEditorProc(m_hWnd, message.message, message.wParam, message.lParam) != 0;
}

void CGHostDlg::OnCancel()
{
    const MSG& message = GetCurrentMessage();
    CGEditorProc(m_hWnd, WM_COMMAND, message.wParam, message.lParam);
}

void CGHostDlg::OnDestroy()
{
    g_apEditorBar[WORKSPACE_CG].reset();
    CDialog::OnDestroy();
}

void CGHostDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    PlaceEditor();
}

void CGHostDlg::OnEnterSizeMove()
{
    m_bInSizeMove = true;
}

void CGHostDlg::OnExitSizeMove()
{
    m_bInSizeMove = false;
    PlaceEditor();
}

void CGHostDlg::OnShowWindow(bool show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    CGEditorProc(m_hWnd, WM_SHOWWINDOW, show, status);
}

void CGHostDlg::OnPaint()
{
    const PaintDC dc{m_hWnd};
    FillRect(dc, &dc.Dirty(), GetSysColorBrush(COLOR_APPWORKSPACE));
    if (g_bNotInSizeMove)
        CGEditorProc(m_hWnd, WM_PAINT, 0, 0);
}

void CGHostDlg::OnLButtonDown(UINT flags, POINT point)
{
    CDialog::OnLButtonDown(flags, point);
    frame::FocusEditor();
}

void CGHostDlg::OnChar(UINT, UINT, UINT)
{
    if (!HasEditorWindow())
        return;
    const MSG message = GetCurrentMessage();
    SendCGCommand(CGCMD_CHAR, LiveRecord{message});
    // A dialog that is activated gives the focus back to the window in it that last had it.
    Send(WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(m_hWnd));
}
