#pragma once

#include "platform/image/Picture.h"
#include "platform/recorddb/RecordDb.h"
#include "platform/scrapbook/ScrapbookRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace scrapbook {

// The scrap book's file. An entry is two records: a small one that the list shows, and the object itself.
class Album {
public:
    struct Entry {
        DbKey key;
        int kind;
        Picture thumbnail;
    };

    // A damaged file is moved aside, and a new one takes its place.
    explicit Album(const std::string& path);

    const std::vector<Entry>& Entries() const { return m_entries; }
    [[nodiscard]] bool Add(const ScrapbookRecord& record);
    std::optional<ScrapbookRecord> Read(size_t index) const;
    [[nodiscard]] bool Remove(size_t index);

private:
    void Open(const std::string& path);
    // Reads the entry whose summary has this key; a summary that is gone or unreadable is left out.
    void AddEntry(DbKey key);

    UniqueDb m_db;
    std::vector<Entry> m_entries;
};

} // namespace scrapbook
