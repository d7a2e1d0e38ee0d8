/*
 * Splits a property string at its backquotes into codes and text values, whose meaning is left to
 * the caller.
 */
#include "platform/controls/common/PropertyString.h"

#include <cstdlib>
#include <ranges>

namespace controls {

std::optional<std::vector<Property>> ParsePropertyString(std::string_view text)
{
    if (!text.starts_with("0`"))
        return std::nullopt;

    // Empty fields count: a caption may be empty.
    std::vector<std::string> fields;
    for (const auto field : std::views::split(text, '`'))
        fields.emplace_back(field.begin(), field.end());

    constexpr size_t firstPair = 2;
    std::vector<Property> properties;
    // Skips the "0" and the style number: "0`2`151`Off`121`On" gives {0x151, "Off"} and {0x121,
    // "On"}. A last code without a value is dropped.
    for (size_t i = firstPair; i + 1 < fields.size(); i += 2)
        properties.push_back({static_cast<unsigned>(ParseHex(fields[i])), fields[i + 1]});
    return properties;
}

unsigned long ParseHex(const std::string& text)
{
    // Reading stops at the first character that is not hexadecimal; text without digits gives 0.
    return std::strtoul(text.c_str(), nullptr, 16);
}

} // namespace controls
