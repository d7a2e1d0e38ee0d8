/*
 * Opens or creates named shared memory and measures the mapped view by asking the system, with any
 * failure leaving an object without bytes, so callers test Data() and not an error code.
 */
#include "app/host/SharedBlock.h"

#include <algorithm>

SharedBlock::SharedBlock(HANDLE mapping, DWORD access)
    : m_mapping(mapping), m_view(mapping ? MapViewOfFile(mapping, access, 0, 0, 0) : nullptr)
{
    MEMORY_BASIC_INFORMATION region{};
    if (m_view && VirtualQuery(m_view.get(), &region, sizeof region) && region.State == MEM_COMMIT)
        m_data = {static_cast<std::uint8_t*>(m_view.get()), region.RegionSize};
}

SharedBlock SharedBlock::Open(const char* name)
{
    return {OpenFileMapping(FILE_MAP_READ, FALSE, name), FILE_MAP_READ};
}

SharedBlock SharedBlock::Publish(const char* name, ByteView bytes)
{
    // The offsets inside a block have 32 bits.
    if (bytes.size() > MAXDWORD)
        return {};
    const auto size = static_cast<DWORD>(bytes.size());
    SharedBlock block{CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name), FILE_MAP_WRITE};
    // A mapping that already exists keeps its old size, whatever was asked for above.
    if (block.m_data.size() < size)
        return {};
    std::ranges::copy(bytes, block.m_data.begin());
    return block;
}
