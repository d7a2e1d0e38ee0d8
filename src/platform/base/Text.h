#pragma once

// Text is 8-bit, in the system code page.

#include <string>
#include <string_view>
#include <vector>

// printf into a string.
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
bool ContainsNoCase(std::string_view text, std::string_view part);

// Without blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);
// The runs between any of the separators; empty runs are left out.
std::vector<std::string> Split(std::string_view text, std::string_view separators);
// The decimal number at the start of the text, held within the range of an int; 0 when there is none.
int LeadingInt(std::string_view text);

std::wstring Widen(std::string_view text);
std::wstring WidenUtf8(std::string_view text);
std::string Narrow(std::wstring_view text);
// For libraries that take file names as UTF-8.
std::string ToUtf8(std::string_view text);
