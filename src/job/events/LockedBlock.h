#pragma once

#include "platform/base/Bytes.h"

#include <cstddef>
#include <memory>

// The bytes held by all locked blocks, with their overhead.
inline std::size_t g_nLockedBytes = 0;

// A copy of some data in memory that is never paged out, for play-out without delay.
class LockedBlock {
public:
    explicit operator bool() const { return m_data != nullptr; }
    ByteView View() const { return {m_data.get(), m_data ? m_data.get_deleter().size : 0}; }
    void reset() { m_data.reset(); }

private:
    struct Unlocker {
        std::size_t size;
        void operator()(std::uint8_t* data) const;
    };

    friend LockedBlock AllocLockedBlock(ByteView source);

    std::unique_ptr<std::uint8_t, Unlocker> m_data;
};

// Empty when memory is short or cannot be locked.
LockedBlock AllocLockedBlock(ByteView source);
