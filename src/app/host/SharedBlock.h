#pragma once

#include "platform/base/Handles.h"

#include <span>

/// A view of named shared memory, whose size is what the system says and not what its writer claims.
class SharedBlock {
public:
    SharedBlock() = default;
    /// Another program's block, for reading; without bytes when there is none.
    static SharedBlock Open(const char* name);
    /// A block that begins with these bytes. A block of that name that is still open is used if it is large enough;
    /// otherwise the result has no bytes.
    static SharedBlock Publish(const char* name, ByteView bytes);

    ByteView Data() const { return m_data; }

private:
    SharedBlock(HANDLE mapping, DWORD access);

    UniqueHandle m_mapping;
    UniqueMappedView m_view;
    std::span<std::uint8_t> m_data;
};
