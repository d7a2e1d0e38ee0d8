#include "platform/framework/FrameWnd.h"

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/WindowTools.h"
#include "platform/framework/bars/ControlBar.h"
#include "platform/framework/bars/DockBar.h"
#include "platform/framework/bars/MiniDockFrameWnd.h"
#include "platform/framework/views/View.h"

namespace {

constexpr const char* FRAME_CLASS = "TessalyFrame";
constexpr const char* IDLE_PROMPT = "Ready";

class MenuItemUI : public CCmdUI {
public:
    MenuItemUI(HMENU menu, UINT id) : CCmdUI(id), m_menu(menu) {}
    void Enable(bool enable) override { EnableMenuItem(m_menu, m_nID, enable ? MF_ENABLED : MF_GRAYED); }
    void SetCheck(bool check) override { CheckMenuItem(m_menu, m_nID, check ? MF_CHECKED : MF_UNCHECKED); }

private:
    HMENU m_menu;
};

void RegisterFrameClass(UINT iconId)
{
    WNDCLASSA frame{};
    frame.style = CS_DBLCLKS;
    frame.lpfnWndProc = DefWindowProcA;
    frame.hInstance = ResourceModule();
    frame.hIcon = LoadIconA(ResourceModule(), MAKEINTRESOURCEA(iconId));
    frame.hCursor = LoadCursor(nullptr, IDC_ARROW);
    frame.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    frame.lpszClassName = FRAME_CLASS;
    RegisterClassA(&frame);
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    while (!m_bars.empty())
        m_bars.back()->LeaveFrame();
}

bool CFrameWnd::LoadFrame(UINT resourceId, DWORD style)
{
    const char* const name = MAKEINTRESOURCEA(resourceId);
    RegisterFrameClass(resourceId);
    m_hAccelTable = LoadAcceleratorsA(ResourceModule(), name);
    return CreateEx(0, FRAME_CLASS, ResourceStringLine(resourceId, 0).c_str(), style | WS_CLIPCHILDREN,
                    {CW_USEDEFAULT, 0, 0, 0}, nullptr, LoadMenuA(ResourceModule(), name));
}

bool CFrameWnd::OnCreateClient(CREATESTRUCT&)
{
    return true;
}

int CFrameWnd::OnCreate(CREATESTRUCT& create)
{
    return CWnd::OnCreate(create) != -1 && OnCreateClient(create) ? 0 : -1;
}

void CFrameWnd::PostNcDestroy()
{
    if (CurrentApp() && CurrentApp()->m_pMainWnd == this) {
        CurrentApp()->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    CView* const previous = m_pActiveView;
    if (view == previous)
        return;
    m_pActiveView = view;
    if (notify && previous)
        previous->OnActivateView(false, view, previous);
    if (notify && view && view == m_pActiveView)
        view->OnActivateView(true, view, previous);
}

bool CFrameWnd::OnCmdMsg(const CommandMessage& command)
{
    if (m_pActiveView && m_pActiveView->OnCmdMsg(command))
        return true;
    return CWnd::OnCmdMsg(command) || (CurrentApp() && CurrentApp()->OnCmdMsg(command));
}

bool CFrameWnd::PreTranslateMessage(MSG* message)
{
    return m_hAccelTable && TranslateAcceleratorA(m_hWnd, m_hAccelTable, message);
}

void CFrameWnd::OnSize(UINT type, int, int)
{
    // The default handling would stretch an MDI client over the bars.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnActivate(UINT state, HWND other, bool minimized)
{
    CWnd::OnActivate(state, other, minimized);
    if (m_pActiveView)
        m_pActiveView->OnActivateView(state != WA_INACTIVE && !minimized, m_pActiveView, m_pActiveView);
}

void CFrameWnd::OnSetFocus(HWND previous)
{
    if (m_pActiveView)
        SetFocus(*m_pActiveView);
    else
        CWnd::OnSetFocus(previous);
}

void CFrameWnd::OnMenuSelect(UINT item, UINT flags, HMENU)
{
    ShowCommandPrompt(flags & (MF_POPUP | MF_SEPARATOR) ? 0 : item);
}

void CFrameWnd::SetMessageText(const std::string& text)
{
    if (const CControlBar* statusBar = GetControlBar(IDW_STATUS_BAR))
        SetWindowTextA(*statusBar, text.c_str());
}

void CFrameWnd::ShowCommandPrompt(UINT id)
{
    SetMessageText(id ? CommandString(id, 0) : IDLE_PROMPT);
}

bool CFrameWnd::ShowsCommandPrompt(UINT id) const
{
    const CControlBar* statusBar = GetControlBar(IDW_STATUS_BAR);
    return statusBar && WindowTextOf(*statusBar) == (id ? CommandString(id, 0) : IDLE_PROMPT);
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    const bool isSystemMenu = HIWORD(lParam) != 0;
    if (isSystemMenu)
        return Default();

    const auto menu = reinterpret_cast<HMENU>(wParam);
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT id = GetMenuItemID(menu, position);
        if (id == 0 || id == UINT_MAX)
            continue;
        MenuItemUI item{menu, id};
        OnCmdMsg({id, 0, &item});
    }
    return 0;
}

// A modal dialog disables only its owner, and a floating bar would still take clicks.
LRESULT CFrameWnd::OnEnable(WPARAM wParam, LPARAM)
{
    for (const auto& floating : m_floatingFrames)
        EnableWindow(*floating, wParam != 0);
    return Default();
}

// Floating bars come and go with the frame.
LRESULT CFrameWnd::OnWindowPosChanged(WPARAM, LPARAM lParam)
{
    const bool shownOrHidden = reinterpret_cast<const WINDOWPOS*>(lParam)->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW);
    const LRESULT result = Default();
    if (shownOrHidden)
        RecalcLayout();
    return result;
}

const MessageMap& CFrameWnd::GetMessageMap() const
{
    static const MessageMap map{CWnd::GetMessageMap(),
                                {
                                    on::Message(WM_INITMENUPOPUP, &CFrameWnd::OnInitMenuPopup),
                                    on::Message(WM_ENABLE, &CFrameWnd::OnEnable),
                                    on::Message(WM_WINDOWPOSCHANGED, &CFrameWnd::OnWindowPosChanged),
                                    on::Command(IDW_STATUS_BAR, &CFrameWnd::OnBarCheck),
                                    on::Update(IDW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu),
                                }};
    return map;
}
