/*
 * Copies data into memory that is locked in RAM, and raises the process's working set limits to
 * make room for it. AllocLockedBlock adds each block's size and overhead to the limits, and the
 * block's deleter unlocks and frees the memory. Both keep g_nLockedBytes: the original limits are
 * noted while it is zero and put back when it returns to zero.
 */
#include "job/events/LockedBlock.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr std::size_t BLOCK_OVERHEAD = 256;
constexpr std::size_t RESERVED_FOR_SYSTEM = 36'864'000;

struct WorkingSet {
    SIZE_T least = 0;
    SIZE_T most = 0;

    bool Apply() const { return SetProcessWorkingSetSize(GetCurrentProcess(), least, most); }
};

// The limits before the first of the blocks that are locked now.
WorkingSet g_originalWorkingSet;

bool HasRoomFor(std::size_t size, const WorkingSet& limits)
{
    MEMORYSTATUSEX memory{};
    // GlobalMemoryStatusEx fails unless the size is filled in first.
    memory.dwLength = sizeof memory;
    return GlobalMemoryStatusEx(&memory) && memory.ullAvailPhys > size &&
           limits.most + size + RESERVED_FOR_SYSTEM < memory.ullTotalPhys;
}

} // namespace

LockedBlock AllocLockedBlock(ByteView source)
{
    const std::size_t size = source.size();
    WorkingSet limits;
    if (size == 0 || !GetProcessWorkingSetSize(GetCurrentProcess(), &limits.least, &limits.most) ||
        !HasRoomFor(size, limits))
        return {};
    auto* data = static_cast<std::uint8_t*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!data)
        return {};
    const std::size_t charge = size + BLOCK_OVERHEAD;
    // The limits go up first, because VirtualLock cannot lock more than the minimum working set
    // allows.
    if (!WorkingSet{limits.least + charge, limits.most + charge}.Apply() || !VirtualLock(data, size)) {
        limits.Apply();
        VirtualFree(data, 0, MEM_RELEASE);
        return {};
    }
    if (g_nLockedBytes == 0)
        g_originalWorkingSet = limits;
    g_nLockedBytes += charge;
    std::ranges::copy(source, data);

    LockedBlock block;
    block.m_data = {data, LockedBlock::Unlocker{size}};
    return block;
}

void LockedBlock::Unlocker::operator()(std::uint8_t* data) const
{
    VirtualUnlock(data, size);
    VirtualFree(data, 0, MEM_RELEASE);
    // Must match the charge added at allocation, or the total would never return to zero.
    g_nLockedBytes -= size + BLOCK_OVERHEAD;
    if (g_nLockedBytes == 0)
        g_originalWorkingSet.Apply();
}
