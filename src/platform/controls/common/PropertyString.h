#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

struct Property {
    unsigned code = 0;
    std::string value;
};

// The pairs of a property string. Nothing when the text is a plain caption.
std::optional<std::vector<Property>> ParsePropertyString(std::string_view text);

unsigned long ParseHex(const std::string& text);

} // namespace controls
