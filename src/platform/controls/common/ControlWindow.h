#pragma once

#include <windows.h>

#include <climits>
#include <memory>

namespace controls {

// The window procedure of a class whose windows each own a Control. A notification may destroy the window while its
// control is still at work, so every call holds a share of the object.
template <class Control>
LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    using Share = std::shared_ptr<Control>;
    if (message == WM_NCCREATE) {
        auto share = std::make_unique<Share>(std::make_shared<Control>(window));
        SetWindowLongPtr(window, 0, reinterpret_cast<LONG_PTR>(share.release()));
    }
    auto* const slot = reinterpret_cast<Share*>(GetWindowLongPtr(window, 0));
    if (message == WM_NCDESTROY) {
        const std::unique_ptr<Share> owned{slot};
        SetWindowLongPtr(window, 0, 0);
    }
    else if (slot) {
        const Share control = *slot;
        return control->Handle(message, wParam, lParam);
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// The library that this code is linked into.
inline HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                      reinterpret_cast<LPCSTR>(&ThisModule), &module);
    return module;
}

// Registers a class for the dialogs of every module of the process.
inline bool RegisterControlClass(const char* name, WNDPROC procedure, UINT style)
{
    WNDCLASS windowClass{};
    windowClass.style = style | CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    return RegisterClass(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Fails while windows of the class are left.
inline BOOL UnregisterControlClass(const char* name)
{
    return UnregisterClass(name, ThisModule()) || GetLastError() != ERROR_CLASS_HAS_WINDOWS;
}

inline void NotifyParent(HWND control, WORD code)
{
    SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                reinterpret_cast<LPARAM>(control));
}

// Any process can send a control any lParam. These give null for a number that points at nothing of the kind.
inline const char* TextAt(LPARAM param)
{
    const auto* const text = reinterpret_cast<const char*>(param);
    return IsBadStringPtr(text, UINT_MAX) ? nullptr : text;
}

template <class Value>
const Value* ValueAt(LPARAM param)
{
    const auto* const value = reinterpret_cast<const Value*>(param);
    return param % alignof(Value) != 0 || IsBadReadPtr(value, sizeof(Value)) ? nullptr : value;
}

// An answer is written only into a local variable of a caller on this thread.
template <class Value>
Value* AnswerAt(LPARAM param)
{
    MEMORY_BASIC_INFORMATION stack{};
    VirtualQuery(&stack, &stack, sizeof stack);
    const auto top = reinterpret_cast<ULONG_PTR>(stack.BaseAddress) + stack.RegionSize;
    const auto address = static_cast<ULONG_PTR>(param);
    const bool onStack = address > reinterpret_cast<ULONG_PTR>(&stack) && address <= top - sizeof(Value);
    return onStack && address % alignof(Value) == 0 ? reinterpret_cast<Value*>(param) : nullptr;
}

} // namespace controls
