#include "app/settings/SettingValues.h"

#include "platform/base/Paths.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace {

struct OemSetting {
    int type;
    OemState state;
    const char* onlineFormat;
};

constexpr OemSetting OEM_SETTINGS[] = {
    {-2, OEM_NONE, "PXS"},           {-1, OEM_NONE, "PXS"},    {0, OEM_NONE, "PXS"},      {1, OEM_HARVEL, "PXS"},
    {2, OEM_CORVANE, "QY"},          {3, OEM_TOLVANE, "PXS"},  {4, OEM_KESTO, "PXS"},     {5, OEM_GASTREL, "PXS"},
    {6, OEM_HOSTED, "PXS"},          {7, OEM_VELKIN, nullptr}, {8, OEM_SOLVARD, nullptr}, {9, OEM_BRONTEL, nullptr},
    {11, OEM_VELKIN_FILES, nullptr},
};

constexpr int SMALLEST_RASTER_SIDE = 16;
constexpr int LARGEST_RASTER_SIDE = 4096;

const OemSetting* FindOemSetting(int oemType)
{
    const auto* found = std::ranges::find(OEM_SETTINGS, oemType, &OemSetting::type);
    return found == std::end(OEM_SETTINGS) ? nullptr : found;
}

} // namespace

std::optional<OemState> OemStateOfType(int oemType)
{
    const auto* setting = FindOemSetting(oemType);
    return setting ? std::optional{setting->state} : std::nullopt;
}

const char* ForcedOnlineFormat(int oemType)
{
    const auto* setting = FindOemSetting(oemType);
    return setting ? setting->onlineFormat : nullptr;
}

DiskRatings ParseDiskRatings(std::string_view text)
{
    DiskRatings ratings{};
    const auto words = Split(text, " ");
    for (size_t i = 0; i < std::min(words.size(), ratings.size()); ++i)
        ratings[i] = LeadingInt(words[i]);
    return ratings;
}

bool IsExtensionInList(std::string_view list, std::string_view fileName)
{
    const auto extension = ExtensionOf(fileName);
    return std::ranges::any_of(Split(list, ", "),
                               [&](const auto& type) { return EqualsNoCase('.' + type, extension); });
}

int SaneRasterSide(int value, int fallback)
{
    return value >= SMALLEST_RASTER_SIDE && value <= LARGEST_RASTER_SIDE ? value : fallback;
}
