#pragma once

#include "platform/base/Bytes.h"

#include <windows.h>

#include <memory>
#include <span>
#include <type_traits>

template <auto Release>
struct HandleDeleter {
    template <class Handle>
    void operator()(Handle handle) const
    {
        Release(handle);
    }
};

template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<Release>>;

// The imported functions are wrapped because their addresses are no constant expressions.
namespace release {
void GdiObject(HGDIOBJ object);
void Menu(HMENU menu);
void Icon(HICON icon);
void Module(HMODULE module);
void Handle(HANDLE handle);
void Global(HGLOBAL block);
void MappedView(void* view);
void DeviceContext(HDC dc);
} // namespace release

using UniqueBitmap = Owned<HBITMAP, release::GdiObject>;
using UniqueFont = Owned<HFONT, release::GdiObject>;
using UniquePen = Owned<HPEN, release::GdiObject>;
using UniqueRegion = Owned<HRGN, release::GdiObject>;
using UniqueMenu = Owned<HMENU, release::Menu>;
using UniqueIcon = Owned<HICON, release::Icon>;
using UniqueModule = Owned<HMODULE, release::Module>;
using UniqueHandle = Owned<HANDLE, release::Handle>;
using UniqueGlobal = Owned<HGLOBAL, release::Global>;
using UniqueMappedView = Owned<void*, release::MappedView>;
using UniqueDC = Owned<HDC, release::DeviceContext>;

// Owns what CreateFile returned; empty when that failed.
inline UniqueHandle OwnFileHandle(HANDLE handle)
{
    return UniqueHandle{handle == INVALID_HANDLE_VALUE ? nullptr : handle};
}

// A movable global block holding a copy of the bytes, as the clipboard wants it; empty on failure.
UniqueGlobal CopyToGlobal(ByteView bytes);

// Keeps a global block locked. A null or stale handle gives no bytes.
class GlobalView {
public:
    explicit GlobalView(HGLOBAL block);
    ~GlobalView();
    GlobalView(const GlobalView&) = delete;
    GlobalView& operator=(const GlobalView&) = delete;

    std::span<std::uint8_t> Data() const { return m_data; }

private:
    HGLOBAL m_block;
    std::span<std::uint8_t> m_data;
};

// Keeps a pen, brush, font or bitmap selected into a device context.
class [[nodiscard]] ScopedSelect {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc{dc}, m_previous{object ? SelectObject(dc, object) : nullptr} {}
    ~ScopedSelect()
    {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// A memory device context, drawing on the bitmap if one is given. The bitmap must outlive it.
class MemoryDC {
public:
    explicit MemoryDC(HDC like = nullptr, HBITMAP bitmap = nullptr)
        : m_dc{CreateCompatibleDC(like)}, m_bitmap{m_dc.get(), bitmap}
    {
    }
    operator HDC() const { return m_dc.get(); }

private:
    UniqueDC m_dc;
    ScopedSelect m_bitmap;
};

// The device context of a window's client area, or of the screen.
class WindowDC {
public:
    explicit WindowDC(HWND window = nullptr) : m_window{window}, m_dc{GetDC(window)} {}
    ~WindowDC() { ReleaseDC(m_window, m_dc); }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The device context for answering WM_PAINT.
class PaintDC {
public:
    explicit PaintDC(HWND window) : m_window{window} { BeginPaint(window, &m_paint); }
    ~PaintDC() { EndPaint(m_window, &m_paint); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    operator HDC() const { return m_paint.hdc; }
    const RECT& Dirty() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};
