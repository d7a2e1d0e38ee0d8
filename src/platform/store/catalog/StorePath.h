// A store path is "store:<number>\" followed by the path of the file that the image came from. It is unique, and no
// file can answer to it, so a page always gets the picture that the store shows.
#pragma once

#include <string>
#include <string_view>

namespace store {

std::string MakeStorePath(int number, std::string_view source);
// 0 when the name is no store path.
int NumberOfStorePath(std::string_view name);
// Any other name stays as it is.
std::string_view SourceOfStorePath(std::string_view name);

} // namespace store
