/*
 * Builds store paths and takes them apart again, with the number 0 serving as the sign that a name
 * is no store path.
 */
#include "platform/store/catalog/StorePath.h"

#include "platform/base/Text.h"

namespace store {
namespace {

constexpr std::string_view PREFIX = "store:";

} // namespace

std::string MakeStorePath(int number, std::string_view source)
{
    return std::string{PREFIX} + std::to_string(number) + '\\' + std::string{source};
}

int NumberOfStorePath(std::string_view name)
{
    if (!StartsWithNoCase(name, PREFIX) || name.find('\\') == std::string_view::npos)
        return 0;
    return LeadingInt(name.substr(PREFIX.size()));
}

std::string_view SourceOfStorePath(std::string_view name)
{
    // The first backslash ends the number, so store:12\C:\a.tga gives C:\a.tga.
    return NumberOfStorePath(name) ? name.substr(name.find('\\') + 1) : name;
}

} // namespace store
