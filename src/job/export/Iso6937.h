#pragma once

#include <string>
#include <string_view>

// Encodes text in ISO 6937, the Latin alphabet of EBU subtitle files, in at most maxBytes bytes. An accented letter
// takes two bytes and is never cut apart; a character that the alphabet lacks becomes the nearest ASCII.
std::string EncodeIso6937(std::wstring_view text, size_t maxBytes);
