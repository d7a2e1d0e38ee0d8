// The program's operator new, which keeps the last few large blocks for use again. The heap hands such blocks straight
// back to the system, and faulting a frame's pages in afresh takes several times longer than drawing on them.

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t GRAIN = 64 << 10; // large blocks are whole grains, so that similar sizes can share them
constexpr std::size_t MOST_BYTES_KEPT = 36 << 20;
constexpr std::size_t MOST_BLOCKS_KEPT = 12;

// It has no destructor, as blocks are freed until the process is gone.
class Shelf {
public:
    // Null when there is none of this size.
    void* Take(std::size_t size)
    {
        AcquireSRWLockExclusive(&m_lock);
        const auto found = std::ranges::find(m_blocks, size, &Block::size);
        void* const memory = found == m_blocks.end() ? nullptr : Remove(found);
        ReleaseSRWLockExclusive(&m_lock);
        return memory;
    }

    void Keep(void* memory, std::size_t size)
    {
        AcquireSRWLockExclusive(&m_lock);
        while (m_blocks.back().memory || m_bytes + size > MOST_BYTES_KEPT)
            std::free(Remove(std::ranges::find(m_blocks, nullptr, &Block::memory) - 1));
        std::shift_right(m_blocks.begin(), m_blocks.end(), 1);
        m_blocks.front() = {memory, size};
        m_bytes += size;
        ReleaseSRWLockExclusive(&m_lock);
    }

private:
    struct Block {
        void* memory = nullptr;
        std::size_t size = 0;
    };
    using Blocks = std::array<Block, MOST_BLOCKS_KEPT>;

    void* Remove(Blocks::iterator place)
    {
        const Block block = *place;
        *std::shift_left(place, m_blocks.end(), 1) = {};
        m_bytes -= block.size;
        return block.memory;
    }

    SRWLOCK m_lock = SRWLOCK_INIT;
    Blocks m_blocks{}; // the newest first, the empty places last
    std::size_t m_bytes = 0;
};

constinit Shelf g_shelf;

bool IsKept(std::size_t size)
{
    return size >= GRAIN && size <= MOST_BYTES_KEPT / 4;
}

std::size_t WholeGrains(std::size_t size)
{
    return (size + GRAIN - 1) / GRAIN * GRAIN;
}

} // namespace

void* operator new(std::size_t size)
{
    void* memory = nullptr;
    if (IsKept(size)) {
        size = WholeGrains(size);
        memory = g_shelf.Take(size);
    }
    if (!memory)
        memory = std::malloc(std::max<std::size_t>(size, 1));
    if (!memory)
        throw std::bad_alloc{};
    return memory;
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// Containers name the size of what they free.
void operator delete(void* memory, std::size_t size) noexcept
{
    if (memory && IsKept(size))
        g_shelf.Keep(memory, WholeGrains(size));
    else
        std::free(memory);
}
