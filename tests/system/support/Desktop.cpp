#include "tests/system/support/Desktop.h"

#include "platform/base/Handles.h"
#include "platform/base/Text.h"
#include "tests/system/support/Waiting.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr UINT ANSWER_MILLISECONDS = 30000;
constexpr int LONGEST_TEXT = 4096;

BOOL CALLBACK Collect(HWND window, LPARAM list)
{
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Where the test last put the pointer. The desktop's own pointer is no guide: a busy program that takes its display's
// report of an earlier move late puts the pointer back there, and a press at the pointer would then land on what was
// clicked before.
POINT g_pointer{};

// The place of a mouse event in the system's scale of 65536 steps across the screen.
LONG AbsoluteStep(LONG pixel, int screenPixels)
{
    constexpr long long STEPS = 65536;
    return static_cast<LONG>((pixel * STEPS + screenPixels - 1) / screenPixels);
}

// Each event carries its own place, so that it happens where the test means it to.
INPUT MouseInput(POINT at, DWORD flags)
{
    INPUT input{INPUT_MOUSE};
    input.mi.dx = AbsoluteStep(at.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = AbsoluteStep(at.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

void SendMouse(DWORD flags)
{
    INPUT input = MouseInput(g_pointer, flags);
    SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, DWORD flags, WORD scan)
{
    INPUT input{INPUT_KEYBOARD};
    input.ki = {key, scan, flags};
    SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, DWORD flags)
{
    const bool besideKeypad = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    SendKey(key, flags | (besideKeypad ? KEYEVENTF_EXTENDEDKEY : 0), MapVirtualKey(key, MAPVK_VK_TO_VSC));
}

class HeldKeys {
public:
    explicit HeldKeys(Keys keys) : m_keys{keys}
    {
        for (const WORD key : m_keys)
            SendKey(key, 0);
    }
    ~HeldKeys()
    {
        for (const WORD key : m_keys)
            SendKey(key, KEYEVENTF_KEYUP);
    }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

private:
    std::vector<WORD> m_keys;
};

// Mouse moves that wait in a queue are merged, so give the thread a few turns of its loop to take each one.
void LetThreadCatchUp(HWND window)
{
    constexpr int TURNS = 3;
    constexpr DWORD TURN_MILLISECONDS = 5;
    for (int turn = 0; turn < TURNS; ++turn) {
        Sleep(TURN_MILLISECONDS);
        Answers(window);
    }
}

// The system's text for an error code, on one line.
std::string SystemMessage(DWORD code)
{
    char text[LONGEST_TEXT]{};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, sizeof text,
                   nullptr);
    std::string message = text;
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

bool TryToStart(std::string line, const std::string& folder, PROCESS_INFORMATION& started)
{
    STARTUPINFOA startup{sizeof startup};
    return CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &started) != FALSE;
}

} // namespace

// Wine's start of a new process now and then ends early with an internal error, and a second start then succeeds.
PROCESS_INFORMATION StartProcess(std::string line, const std::string& folder)
{
    PROCESS_INFORMATION started{};
    if (TryToStart(line, folder, started) ||
        (GetLastError() == ERROR_INTERNAL_ERROR && TryToStart(line, folder, started)))
        return started;
    const DWORD code = GetLastError();
    throw std::runtime_error{Format("can't start %s: error %lu, %s", line.c_str(), code, SystemMessage(code).c_str())};
}

std::vector<HWND> TopWindowsOf(DWORD processId)
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        return owner != processId;
    });
    return windows;
}

std::vector<HWND> DescendantsOf(HWND parent)
{
    std::vector<HWND> windows;
    if (parent)
        EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindDescendant(HWND parent, const std::function<bool(HWND)>& matches)
{
    const std::vector<HWND> windows = DescendantsOf(parent);
    const auto found = std::ranges::find_if(windows, matches);
    return found == windows.end() ? nullptr : *found;
}

HWND FindControl(HWND parent, int id)
{
    const auto hasId = [&](HWND window) { return GetDlgCtrlID(window) == id; };
    const HWND visible = FindDescendant(parent, [&](HWND window) { return hasId(window) && IsWindowVisible(window); });
    return visible ? visible : FindDescendant(parent, hasId);
}

std::string WindowText(HWND window)
{
    char text[LONGEST_TEXT]{};
    SendMessageTimeout(window, WM_GETTEXT, LONGEST_TEXT, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                       ANSWER_MILLISECONDS, nullptr);
    return text;
}

// Wide, because another process's list does not hand over 8-bit text with the length that it gives for it.
std::vector<std::string> ListBoxLines(HWND list)
{
    std::vector<std::string> lines;
    const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (int line = 0; line < count; ++line) {
        const auto length = std::max<LRESULT>(SendMessageW(list, LB_GETTEXTLEN, line, 0), 0);
        // Room for the text twice over, whatever unit the length is counted in.
        std::wstring text(2 * static_cast<std::size_t>(length) + 2, L'\0');
        const auto copied = SendMessageW(list, LB_GETTEXT, line, reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
        lines.push_back(Narrow(text));
    }
    return lines;
}

std::string WindowClass(HWND window)
{
    char name[MAX_PATH]{};
    GetClassName(window, name, MAX_PATH);
    return name;
}

std::string AllText(HWND window)
{
    std::string text = WindowText(window);
    for (const HWND child : DescendantsOf(window))
        text += '\n' + WindowText(child);
    return text;
}

void SetText(HWND window, const std::string& text)
{
    SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool IsChecked(HWND button)
{
    return SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

HWND FocusBeside(HWND window)
{
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

bool Answers(HWND window)
{
    return SendMessageTimeout(window, WM_NULL, 0, 0, SMTO_NORMAL, ANSWER_MILLISECONDS, nullptr) != 0;
}

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

POINT CentreOf(HWND window)
{
    const RECT rect = ScreenRect(window);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT ScreenPoint(HWND window, int clientX, int clientY)
{
    POINT point{clientX, clientY};
    ClientToScreen(window, &point);
    return point;
}

Picture ScreenPicture(HWND window)
{
    RECT client{};
    if (!GetClientRect(window, &client) || IsRectEmpty(&client))
        return {};
    const WindowDC screen;
    const UniqueBitmap bitmap{CreateCompatibleBitmap(screen, client.right, client.bottom)};
    const POINT origin = ScreenPoint(window, 0, 0);
    BitBlt(MemoryDC{screen, bitmap.get()}, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);

    Picture picture{client.right, client.bottom};
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, sizeof(Pixel) * CHAR_BIT}};
    GetDIBits(screen, bitmap.get(), 0, client.bottom, picture.pixels.data(), &format, DIB_RGB_COLORS);
    for (Pixel& pixel : picture.pixels)
        pixel |= PIXEL_BLACK;
    return picture;
}

void MoveMouse(POINT to)
{
    g_pointer = to;
    SetCursorPos(to.x, to.y);
    SendMouse(0);
}

void PressMouse()
{
    SendMouse(MOUSEEVENTF_LEFTDOWN);
}

void ReleaseMouse()
{
    SendMouse(MOUSEEVENTF_LEFTUP);
}

void Click(POINT at, Keys held)
{
    MoveMouse(at);
    // The pointer's way in reaches the program later than our keys do, and makes Wine forget the keys that we
    // hold: so they go down only once the program has taken the move.
    const HWND window = WindowFromPoint(at);
    if (held.size() > 0)
        LetThreadCatchUp(window);
    const HeldKeys keys{held};
    PressMouse();
    ReleaseMouse();
    if (held.size() > 0)
        LetThreadCatchUp(window);
}

// A window that has just come up may be in front before the desktop hands it the mouse: a press then would land on
// what lay there before. (Within the window, a group box may answer for the point in place of the control.)
void Click(HWND window, Keys held)
{
    const POINT centre = CentreOf(window);
    const HWND topWindow = GetAncestor(window, GA_ROOT);
    Await("the mouse to reach " + WindowText(topWindow),
          [&] { return GetAncestor(WindowFromPoint(centre), GA_ROOT) == topWindow; });
    Click(centre, held);
}

void DoubleClick(POINT at)
{
    MoveMouse(at);
    // One batch, so that a busy machine can't stretch it beyond the double-click time.
    std::vector<INPUT> inputs;
    for (const DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        INPUT input = MouseInput(at, flags);
        input.mi.time = inputs.empty() ? GetTickCount() : inputs.front().mi.time;
        inputs.push_back(input);
    }
    SendInput(inputs.size(), inputs.data(), sizeof(INPUT));
}

void RightClick(POINT at)
{
    MoveMouse(at);
    SendMouse(MOUSEEVENTF_RIGHTDOWN);
    SendMouse(MOUSEEVENTF_RIGHTUP);
}

void Drag(HWND window, POINT from, POINT to, Keys held)
{
    constexpr int STAGES = 12;
    // Wine forgets keys that we hold when the pointer enters a window, so the pointer goes first.
    MoveMouse(from);
    LetThreadCatchUp(window);
    const HeldKeys keys{held};
    PressMouse();
    for (int stage = 0; stage <= STAGES; ++stage) {
        MoveMouse({from.x + (to.x - from.x) * stage / STAGES, from.y + (to.y - from.y) * stage / STAGES});
        LetThreadCatchUp(window);
    }
    ReleaseMouse();
    LetThreadCatchUp(window);
}

void PressKey(WORD key, Keys held)
{
    const HeldKeys keys{held};
    SendKey(key, 0);
    SendKey(key, KEYEVENTF_KEYUP);
}

void PressKeypadEnter()
{
    SendKey(VK_RETURN, KEYEVENTF_EXTENDEDKEY);
    SendKey(VK_RETURN, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
}

void TypeText(const std::string& text)
{
    for (const wchar_t character : Widen(text)) {
        const SHORT key = VkKeyScanW(character == L'\n' ? L'\r' : character);
        if (HIBYTE(key) == 0) {
            PressKey(LOBYTE(key));
        }
        else if (HIBYTE(key) == 1) {
            PressKey(LOBYTE(key), {VK_SHIFT});
        }
        else {
            SendKey(0, KEYEVENTF_UNICODE, character);
            SendKey(0, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP, character);
        }
    }
}
