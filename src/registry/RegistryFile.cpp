/*
 * Stores registry items in one database file, under keys with the category in the high word and
 * the position in the low word. Each operation holds a RegistryUse while it runs: the first use
 * opens the file and the last one closes it, so nested operations share one handle. Opening the
 * file runs RegistryInit, which writes the missing records of the general category through these
 * same operations.
 */
#include "registry/RegistryFile.h"

#include "platform/base/Paths.h"
#include "platform/recorddb/RecordDb.h"
#include "registry/RegistryIds.h"

#include <algorithm>
#include <limits>

HINSTANCE g_hRegistryInstance = nullptr;

namespace {

constexpr WORD VERSION_POSITION = 1;
constexpr std::uint8_t VERSION_BLOCK[] = {0x0C, 0, 0, 0, 0x6A, 0, 0x10, 0x01, 0, 0, 0, 0};
constexpr size_t NOUN_RECORD_SIZE = 64;
constexpr char GENERAL_CATEGORY_TAG = '\xFF';

// Between calls, the use count is above 0 exactly while this handle is open. DB_NO_HANDLE has to
// be negative, as the tests for an open file look at the sign.
DbHandle g_hRegistryDb = DB_NO_HANDLE;
int g_nRegistryUse = 0;
bool g_bRegistryReady = false;

DbKey KeyOf(WORD category, WORD position)
{
    return static_cast<DbKey>(RegistryKey(category, position));
}

std::string NameOf(const DbName& field)
{
    // The first character is the category tag. A name of full length has no null after it, so the
    // search stops at REGISTRY_NAME_LENGTH.
    const auto start = field.begin() + 1;
    return {start, std::find(start, start + REGISTRY_NAME_LENGTH, '\0')};
}

bool EnsureVersionRecord()
{
    const auto stored = RegistryReadItem(REGCAT_GENERAL, VERSION_POSITION);
    // Only the start is compared, so a longer record that begins with the block is kept; any other
    // is replaced.
    return (stored && AsText(stored->data).starts_with(AsText(VERSION_BLOCK))) ||
           RegistryWriteItem(REGCAT_GENERAL, VERSION_POSITION, "VersionInfo", VERSION_BLOCK);
}

void EnsureCategoryRecords()
{
    for (WORD category = REGCAT_TEMPLATE; category <= REGCAT_TABLE; ++category) {
        // Position 1 holds the version, so each category's record lies one further on: category 1
        // at position 2, category 5 at position 6.
        const WORD position = category + 1;
        ByteWriter noun;
        noun.Text(RegistryCategoryNoun(category), NOUN_RECORD_SIZE);
        if (!RegistryItemExists(REGCAT_GENERAL, position) &&
            !RegistryWriteItem(REGCAT_GENERAL, position, RegistryCategoryName(category), noun.Data()))
            return;
    }
}

} // namespace

bool RegistryInit()
{
    if (g_bRegistryReady)
        return true;
    // Set ahead, so that opening the file below does not come back here.
    g_bRegistryReady = true;
    const RegistryUse use;
    const bool good = use && EnsureVersionRecord();
    if (good)
        EnsureCategoryRecords();
    // A failure clears the flag again, so the next opening makes another attempt.
    return g_bRegistryReady = good;
}

int RegistryOpen()
{
    if (g_hRegistryDb < 0) {
        RegistryInit();
        // RegistryInit has given up its own use by now, and with it closed the file, so it is
        // opened anew here.
        g_hRegistryDb = DbOpen(JoinPath(ProgramFolder(), "tessal.reg"));
    }
    return g_hRegistryDb < 0 ? 0 : ++g_nRegistryUse;
}

int RegistryClose()
{
    if (g_hRegistryDb >= 0 && --g_nRegistryUse == 0)
        DbClose(std::exchange(g_hRegistryDb, DB_NO_HANDLE));
    return g_nRegistryUse;
}

void RegistryUse::Release()
{
    // The exchange makes a second call harmless, so an owner may release early and still run the
    // destructor.
    if (std::exchange(m_bOpen, false))
        RegistryClose();
}

bool RegistryItemExists(WORD category, WORD position, std::string* name)
{
    const auto item = RegistryReadItem(category, position);
    if (name)
        *name = item ? item->name : "";
    return item.has_value();
}

std::optional<RegistryItem> RegistryReadItem(WORD category, WORD position)
{
    const RegistryUse use;
    DbName name{};
    auto data = DbRead(g_hRegistryDb, KeyOf(category, position), &name);
    if (!data)
        return std::nullopt;
    return RegistryItem{NameOf(name), std::move(*data)};
}

std::vector<RegistryEntry> RegistryListItems(WORD category)
{
    const RegistryUse use;
    std::vector<RegistryEntry> entries;
    DbName name{};
    // The walk starts at position 0 of the category and ends at the first key with another high
    // word.
    for (auto key = DbFirst(g_hRegistryDb, KeyOf(category, 0), &name); key && HIWORD(*key) == category;
         key = DbNext(g_hRegistryDb, *key, &name))
        entries.push_back({LOWORD(*key), NameOf(name)});
    return entries;
}

bool RegistryWriteItem(WORD category, WORD position, std::string_view name, ByteView data, RegistryNameTag tag)
{
    // Zeroed, so that a short name is followed by the null that NameOf looks for. Category 3 is
    // tagged with the byte 3 or with the character '3'.
    DbName field{};
    if (tag == RegistryNameTag::Digit)
        field[0] = static_cast<char>('0' + category);
    else
        field[0] = category == REGCAT_GENERAL ? GENERAL_CATEGORY_TAG : static_cast<char>(category);
    name.copy(&field[1], REGISTRY_NAME_LENGTH);
    const RegistryUse use;
    return DbWrite(g_hRegistryDb, KeyOf(category, position), data, &field);
}

bool RegistryDeleteItem(WORD category, WORD position)
{
    const RegistryUse use;
    return DbDelete(g_hRegistryDb, KeyOf(category, position));
}

bool RegistryChangeTogether(const std::function<bool()>& changes)
{
    const RegistryUse use;
    // Declared after the use, so it ends first, while the file is still open.
    DbTransaction transaction{g_hRegistryDb};
    return changes() && transaction.Commit();
}

int RegistryFindFreePosition(int key)
{
    constexpr int NONE = -1;
    const RegistryUse use;
    if (!use)
        return NONE;
    // The run of taken keys may go on into the next category; the caller judges a key beyond its own.
    auto free = static_cast<DbKey>(key);
    // With 0x10001 and 0x10002 taken, a search from 0x10001 gives 0x10003. The test for the
    // highest key keeps the increment from wrapping round to 0.
    for (; DbFirst(g_hRegistryDb, free) == free; ++free) {
        if (free == std::numeric_limits<DbKey>::max())
            return NONE;
    }
    return static_cast<int>(free);
}

bool RegistryMoveRecord(int fromKey, int toKey)
{
    // With equal keys nothing is written: the delete that follows the write would remove the
    // record itself. A missing source record counts as a failure.
    return RegistryChangeTogether([&] {
        DbName name{};
        const auto data = DbRead(g_hRegistryDb, fromKey, &name);
        return data &&
               (fromKey == toKey || (DbWrite(g_hRegistryDb, toKey, *data, &name) && DbDelete(g_hRegistryDb, fromKey)));
    });
}

std::string RegistryString(UINT id)
{
    char text[256] = {};
    LoadStringA(g_hRegistryInstance, id, text, sizeof text);
    return text;
}

std::string RegistryCategoryName(WORD category)
{
    // The strings lie in pairs, name before noun: category 3 has its name at offset 6 and its noun
    // at 7.
    return category <= REGCAT_TABLE ? RegistryString(IDS_REG_FIRST_CATEGORY + 2 * category) : "";
}

std::string RegistryCategoryNoun(WORD category)
{
    return category <= REGCAT_TABLE ? RegistryString(IDS_REG_FIRST_CATEGORY + 2 * category + 1) : "";
}
