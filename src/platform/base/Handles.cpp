#include "platform/base/Handles.h"

#include <algorithm>

namespace release {

void GdiObject(HGDIOBJ object)
{
    DeleteObject(object);
}

void Menu(HMENU menu)
{
    DestroyMenu(menu);
}

void Icon(HICON icon)
{
    DestroyIcon(icon);
}

void Module(HMODULE module)
{
    FreeLibrary(module);
}

void Handle(HANDLE handle)
{
    CloseHandle(handle);
}

void Global(HGLOBAL block)
{
    GlobalFree(block);
}

void MappedView(void* view)
{
    UnmapViewOfFile(view);
}

void DeviceContext(HDC dc)
{
    DeleteDC(dc);
}

} // namespace release

UniqueGlobal CopyToGlobal(ByteView bytes)
{
    UniqueGlobal block{GlobalAlloc(GHND, bytes.size())};
    const GlobalView view{block.get()};
    if (view.Data().size() < bytes.size())
        return nullptr;
    std::ranges::copy(bytes, view.Data().begin());
    return block;
}

GlobalView::GlobalView(HGLOBAL block) : m_block{block}
{
    if (void* data = block ? GlobalLock(block) : nullptr)
        m_data = {static_cast<std::uint8_t*>(data), GlobalSize(block)};
}

GlobalView::~GlobalView()
{
    if (m_data.data())
        GlobalUnlock(m_block);
}
