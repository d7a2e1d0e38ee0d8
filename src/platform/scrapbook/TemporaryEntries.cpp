// The temporary entries, which live in memory until the program ends.

#include "platform/base/Text.h"
#include "platform/scrapbook/Scrapbook.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

namespace {

// No file can have such a name. The kind follows.
constexpr std::string_view NAME_PREFIX = "scrap:";

struct TemporaryEntry {
    ScrapbookRecord record;
    bool used = false;
};

std::map<std::string, TemporaryEntry> g_entries; // by their names in lower case
// Already in lower case. It can outlive its entry, in which case SB_TagAsUsed finds nothing to
// tag.
std::string g_newestName;

TemporaryEntry* FindEntry(const std::string& name)
{
    const auto found = g_entries.find(ToLower(name));
    return found == g_entries.end() ? nullptr : &found->second;
}

} // namespace

std::string SB_GetTmpName(int kind)
{
    using namespace std::chrono;
    static long long stamp = 0;
    // Each stamp is at least one above the last, so calls within one millisecond, or after the
    // clock is set back, still get different names: a last stamp of 1000 with the clock at 1000
    // gives 1001.
    stamp = std::max<long long>(stamp + 1, duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    return Format("%s%d:%llx", NAME_PREFIX.data(), kind, stamp);
}

std::string SB_BuildTmpName(int kind, int number)
{
    // The # keeps these names apart from those of SB_GetTmpName, whose stamps are hexadecimal
    // digits.
    return Format("%s%d:#%d", NAME_PREFIX.data(), kind, number);
}

bool SB_AddTmp(const std::string& name, int entryType, const ScrapbookRecord* record)
{
    if (!record || name.empty())
        return false;
    ScrapbookRecord copy = *record;
    // A block entry is read as a picture, which a page's layout is not.
    if (entryType == SCRAP_BLOCK && (copy.kind == SCRAP_PAGE || copy.kind == SCRAP_PICTURE))
        copy.data = std::exchange(copy.image, {});
    // Set only now, because the test above needs the kind that the caller passed.
    copy.kind = entryType;
    g_newestName = ToLower(name);
    // An entry of the same name is replaced, and the new one starts out unused even if the old one
    // was tagged.
    g_entries[g_newestName] = {std::move(copy)};
    return true;
}

std::optional<ScrapbookRecord> SB_GetTmp(const std::string& name, unsigned blocks)
{
    const TemporaryEntry* const entry = FindEntry(name);
    if (!entry)
        return std::nullopt;
    // Blocks that were not asked for stay empty in the copy; the kind is filled in regardless.
    ScrapbookRecord copy;
    copy.kind = entry->record.kind;
    if (blocks & SCRAP_FETCH_DATA)
        copy.data = entry->record.data;
    if (blocks & SCRAP_FETCH_IMAGE)
        copy.image = entry->record.image;
    if (blocks & SCRAP_FETCH_PICTURE)
        copy.picture = entry->record.picture;
    return copy;
}

int SB_GetType(const std::string& name)
{
    if (const TemporaryEntry* const entry = FindEntry(name))
        return entry->record.kind;
    // A name without an entry still tells its kind: "scrap:3:#1" gives 3.
    return StartsWithNoCase(name, NAME_PREFIX) ? LeadingInt(name.substr(NAME_PREFIX.size())) : SCRAP_NONE;
}

bool SB_InScrapBook(const std::string& name)
{
    return StartsWithNoCase(name, NAME_PREFIX) || FindEntry(name);
}

void SB_TagAsUsed()
{
    if (TemporaryEntry* const entry = FindEntry(g_newestName))
        entry->used = true;
}

void SB_TagAsSaved()
{
    // The tag is not reset here, so a used entry also outlasts later calls.
    std::erase_if(g_entries, [](const auto& each) { return !each.second.used; });
}
