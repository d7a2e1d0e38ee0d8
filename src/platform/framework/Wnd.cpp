#include "platform/framework/Wnd.h"

#include "platform/base/Scope.h"
#include "platform/framework/WindowTools.h"

#include <mutex>
#include <unordered_map>

namespace {

/// The objects through which windows are routed.
struct Routes {
    std::mutex mutex;
    std::unordered_map<HWND, CWnd*> objects;
};

Routes& AllRoutes()
{
    static Routes routes;
    return routes;
}

/// A message being handled, and what its default handling answered.
struct Handling {
    MSG message{};
    LRESULT defaultResult = 0;
};

struct Creation {
    CWnd* object = nullptr;
    HHOOK hook = nullptr;
};

thread_local Handling t_handling;
thread_local Creation t_creation;

const char* PlainWindowClass()
{
    static const char* const name = [] {
        WNDCLASSA plain{};
        plain.style = CS_DBLCLKS;
        plain.lpfnWndProc = DefWindowProcA;
        plain.hInstance = ResourceModule();
        plain.hCursor = LoadCursor(nullptr, IDC_ARROW);
        plain.lpszClassName = "TessalyWindow";
        RegisterClassA(&plain);
        return plain.lpszClassName;
    }();
    return name;
}

/// Finds out whether an update handler disables a command.
class EnabledProbe : public CCmdUI {
public:
    using CCmdUI::CCmdUI;
    void Enable(bool enable) override { m_bEnabled = enable; }
    void SetCheck(bool) override {}

    bool m_bEnabled = true;
};

} // namespace

HINSTANCE ResourceModule()
{
    return GetModuleHandleA(nullptr);
}

CWnd::CWnd()
{
    // Made first, so that it outlives a static window object.
    AllRoutes();
}

CWnd::~CWnd()
{
    const bool owned = m_bOwnsWindow;
    const HWND window = Detach();
    if (owned)
        ::DestroyWindow(window);
}

bool CWnd::Create(const char* className, const char* title, DWORD style, const RECT& rect, HWND parent, UINT id)
{
    return CreateEx(0, className, title, style | WS_CHILD, rect, parent, reinterpret_cast<HMENU>(UINT_PTR{id}));
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect, HWND parent,
                    HMENU menuOrId)
{
    const bool placed = rect.left != CW_USEDEFAULT;
    CREATESTRUCT create{};
    create.x = rect.left;
    create.y = placed ? rect.top : CW_USEDEFAULT;
    create.cx = placed ? Width(rect) : CW_USEDEFAULT;
    create.cy = placed ? Height(rect) : CW_USEDEFAULT;
    create.style = static_cast<LONG>(style);
    create.dwExStyle = exStyle;
    create.lpszClass = className ? className : PlainWindowClass();
    create.lpszName = title;
    if (!PreCreateWindow(create))
        return false;

    CreateHooked([&] {
        CreateWindowExA(create.dwExStyle, create.lpszClass, create.lpszName, static_cast<DWORD>(create.style), create.x,
                        create.y, create.cx, create.cy, parent, menuOrId, ResourceModule(), nullptr);
    });
    return HasWindow();
}

bool CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

void CWnd::CreateHooked(const std::function<void()>& create)
{
    const ScopedValue creation{t_creation,
                               {this, SetWindowsHookExA(WH_CBT, CreationHook, nullptr, GetCurrentThreadId())}};
    create();
    if (t_creation.object)
        UnhookWindowsHookEx(t_creation.hook);
}

LRESULT CALLBACK CWnd::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    if (code == HCBT_CREATEWND && t_creation.object) {
        CWnd* const object = std::exchange(t_creation.object, nullptr);
        object->m_bOwnsWindow = object->SubclassWindow(reinterpret_cast<HWND>(wParam));
        UnhookWindowsHookEx(t_creation.hook);
    }
    return result;
}

bool CWnd::CreateFromTemplate(const char* templateName, HWND parent)
{
    CreateHooked([&] { CreateDialogParamA(ResourceModule(), templateName, parent, SilentDialogProc, 0); });
    return HasWindow();
}

bool CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return false;
    return ::DestroyWindow(m_superProc ? m_hWnd : Detach());
}

void CWnd::Attach(HWND window)
{
    Detach();
    m_hWnd = window;
}

bool CWnd::SubclassWindow(HWND window)
{
    if (!IsWindow(window) || FromHandle(window))
        return false;
    Attach(window);
    {
        const std::scoped_lock lock{AllRoutes().mutex};
        AllRoutes().objects[window] = this;
    }
    m_superProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RouteMessage)));
    return true;
}

bool CWnd::SubclassDlgItem(int id, HWND parent)
{
    return SubclassWindow(GetDlgItem(parent, id));
}

HWND CWnd::Detach()
{
    if (m_superProc) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
        const std::scoped_lock lock{AllRoutes().mutex};
        AllRoutes().objects.erase(m_hWnd);
    }
    m_superProc = nullptr;
    m_bOwnsWindow = false;
    return std::exchange(m_hWnd, nullptr);
}

CWnd* CWnd::FromHandle(HWND window)
{
    const std::scoped_lock lock{AllRoutes().mutex};
    const auto found = AllRoutes().objects.find(window);
    return found == AllRoutes().objects.end() ? nullptr : found->second;
}

void CWnd::DetachAll()
{
    const auto objects = [] {
        const std::scoped_lock lock{AllRoutes().mutex};
        return AllRoutes().objects;
    }();
    for (const auto& [window, object] : objects)
        object->Detach();
}

LRESULT CALLBACK CWnd::RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* const object = FromHandle(window);
    if (!object)
        return DefWindowProcA(window, message, wParam, lParam);

    const ScopedValue handling{t_handling, {{window, message, wParam, lParam}}};
    const LRESULT result = object->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY && FromHandle(window) == object) {
        object->Detach();
        object->PostNcDestroy();
    }
    return result;
}

const MSG& CWnd::GetCurrentMessage()
{
    return t_handling.message;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A caller may hand us another message than the one that the system is delivering.
    const ScopedValue handling{t_handling, {{m_hWnd, message, wParam, lParam}}};
    if (const auto* entry = GetMessageMap().FindMessage(message))
        return entry->onMessage(*this, wParam, lParam);

    switch (message) {
    case WM_COMMAND:
        return OnCommand(wParam, lParam) ? TRUE : Default();
    case WM_CREATE:
        return OnCreate(*reinterpret_cast<CREATESTRUCT*>(lParam));
    case WM_ERASEBKGND:
        return OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
    default:
        if (CrackWindowMessage(message, wParam, lParam) || CrackInputMessage(message, wParam, lParam))
            return t_handling.defaultResult;
        return Default();
    }
}

LRESULT CWnd::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_superProc ? CallWindowProcA(m_superProc, m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    const MSG current = t_handling.message;
    // A handler that is called directly has no message of its own to pass on.
    if (current.hwnd != m_hWnd)
        return 0;
    const LRESULT result = DefaultProc(current.message, current.wParam, current.lParam);
    t_handling.defaultResult = result;
    return result;
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (lParam != 0)
        return OnCmdMsg({id, HIWORD(wParam)});

    // An accelerator must not run a command whose menu item would be greyed.
    return !IsCommandEnabled(id) || OnCmdMsg({id});
}

bool CWnd::IsCommandEnabled(UINT id)
{
    EnabledProbe probe{id};
    OnCmdMsg({id, 0, &probe});
    return probe.m_bEnabled;
}

bool CWnd::PreTranslateMessage(MSG*)
{
    return false;
}

bool CWnd::PreTranslateInput(MSG* message)
{
    return IsKeyMessage(*message) && IsDialogMessageA(m_hWnd, message);
}

bool CWnd::PreTranslateAfterFrame(MSG* message, HWND frame)
{
    CWnd* const frameObject = FromHandle(frame);
    return IsKeyMessage(*message) &&
           ((frameObject && frameObject->PreTranslateMessage(message)) || PreTranslateInput(message));
}

RECT CWnd::ClientRect() const
{
    return ClientRectOf(m_hWnd);
}

RECT CWnd::WindowRect() const
{
    return WindowRectOf(m_hWnd);
}

std::string CWnd::Text() const
{
    return WindowTextOf(m_hWnd);
}

LRESULT CWnd::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? SendMessageA(m_hWnd, message, wParam, lParam) : 0;
}

bool CWnd::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::Invalidate(bool erase) const
{
    if (m_hWnd)
        InvalidateRect(m_hWnd, nullptr, erase);
}
