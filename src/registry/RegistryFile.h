// The title-template registry: numbered, named blocks of data by category, kept in tessal.reg in the program folder.
// Every operation opens the file on demand and closes it again unless somebody holds a use of it.
#pragma once

#include "platform/base/Bytes.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum RegistryCategory : WORD {
    REGCAT_GENERAL,
    REGCAT_TEMPLATE,
    REGCAT_DVE,
    REGCAT_SWITCHER,
    REGCAT_FOLIO,
    REGCAT_TABLE,
};

constexpr size_t REGISTRY_NAME_LENGTH = 62;
constexpr int REGISTRY_LAST_POSITION = 0xFFFF;

struct RegistryItem {
    std::string name;
    Bytes data;
};

// One line of a category's table of contents.
struct RegistryEntry {
    WORD position = 0;
    std::string name;
};

// The module whose strings and dialogs the registry uses; null means the program itself.
extern HINSTANCE g_hRegistryInstance;

constexpr int RegistryKey(WORD category, WORD position)
{
    return category << 16 | position;
}

// Writes the version and category records that are missing. Does nothing once it has succeeded.
bool RegistryInit();

// Take and give up one use of the file. Both return the use count, which stays 0 when the file cannot be opened.
int RegistryOpen();
int RegistryClose();

// Holds a use of the file for its lifetime.
class RegistryUse {
public:
    RegistryUse() : m_bOpen(RegistryOpen() > 0) {}
    ~RegistryUse() { Release(); }
    RegistryUse(const RegistryUse&) = delete;
    RegistryUse& operator=(const RegistryUse&) = delete;
    explicit operator bool() const { return m_bOpen; }
    void Release();

private:
    bool m_bOpen;
};

bool RegistryItemExists(WORD category, WORD position, std::string* name = nullptr);
std::optional<RegistryItem> RegistryReadItem(WORD category, WORD position);
std::vector<RegistryEntry> RegistryListItems(WORD category);

// The first byte of a stored name tells its category: as a number from programs, as a digit from the dialogs.
enum class RegistryNameTag {
    Number,
    Digit
};

// Creates or replaces an item. The name is cut to REGISTRY_NAME_LENGTH characters.
[[nodiscard]] bool RegistryWriteItem(WORD category, WORD position, std::string_view name, ByteView data,
                                     RegistryNameTag tag = RegistryNameTag::Number);
[[nodiscard]] bool RegistryDeleteItem(WORD category, WORD position);

// Runs changes that must all be made or none: they are kept only when the function returns true.
[[nodiscard]] bool RegistryChangeTogether(const std::function<bool()>& changes);

// The first key from this one on that holds no record; negative when the category has none left.
int RegistryFindFreePosition(int key);

// Moves a record over whatever lies at the target. A failed move changes nothing.
[[nodiscard]] bool RegistryMoveRecord(int fromKey, int toKey);

// A category's name ("Switcher Effects") and the noun for one item ("Effect"); empty for an unknown category.
std::string RegistryCategoryName(WORD category);
std::string RegistryCategoryNoun(WORD category);

// A string of the registry's module, empty when it has none of that id.
std::string RegistryString(UINT id);
