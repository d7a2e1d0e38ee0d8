// The frame's command tables, merged into one index by command id.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <unordered_map>

/// The entries of several tables by id. An id in two entries would leave one of them dead, so the index keeps the
/// first id that it finds twice as its error.
template <class Entry>
class CommandIndex {
public:
    explicit CommandIndex(std::span<const std::span<const Entry>> tables)
    {
        for (const std::span<const Entry> table : tables) {
            for (const Entry& entry : table) {
                if (!m_entries.emplace(entry.id, &entry).second && !m_sharedId)
                    m_sharedId = entry.id;
            }
        }
    }

    /// The entry of this id, or null.
    const Entry* Find(UINT id) const
    {
        const auto found = m_entries.find(id);
        return found == m_entries.end() ? nullptr : found->second;
    }

    /// The first id that two entries share; nothing when every id has one entry.
    std::optional<UINT> SharedId() const { return m_sharedId; }

private:
    std::unordered_map<UINT, const Entry*> m_entries;
    std::optional<UINT> m_sharedId;
};
