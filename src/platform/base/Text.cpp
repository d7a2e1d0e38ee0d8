/*
 * Formats, compares, cuts and converts 8-bit text. Windows folds the case, so letters outside
 * ASCII follow the system's language, and the comparisons rest on EqualsNoCase or ToUpper.
 * Conversions between code pages pass through UTF-16, by way of Decode and Encode.
 */
#include "platform/base/Text.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// The first call only measures and the second one fills. The length is passed along, so no
// terminator is needed or counted; empty text measures 0 and gives an empty string.
std::string Encode(std::wstring_view text, UINT codePage)
{
    const int length = static_cast<int>(text.size());
    std::string encoded(WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, encoded.data(), static_cast<int>(encoded.size()), nullptr,
                        nullptr);
    return encoded;
}

std::wstring Decode(std::string_view text, UINT codePage)
{
    const int length = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

} // namespace

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A failed format measures below 0 and ends as an empty text.
    std::string text(std::max(length, 0), '\0');
    // The measuring pass has used up the arguments, so they are started afresh. The extra byte in
    // the size is for the terminator, which lands on the string's own.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string ToUpper(std::string_view text)
{
    std::string upper{text};
    CharUpperBuffA(upper.data(), static_cast<DWORD>(upper.size()));
    return upper;
}

std::string ToLower(std::string_view text)
{
    std::string lower{text};
    CharLowerBuffA(lower.data(), static_cast<DWORD>(lower.size()));
    return lower;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (a == b || ToUpper(a) == ToUpper(b));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of the text, so a text shorter than the prefix fails on its size.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    // The size is tested first, because the subtraction would wrap round for a suffix longer than
    // the text.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool ContainsNoCase(std::string_view text, std::string_view part)
{
    return ToUpper(text).find(ToUpper(part)) != std::string::npos;
}

// The result is a view into the caller's text and lasts no longer than that text does.
std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, std::string_view separators)
{
    std::vector<std::string> runs;
    size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        // At the last run `end` may be npos: substr then takes the rest, and the next search finds
        // nothing and ends the loop.
        const size_t end = text.find_first_of(separators, start);
        runs.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return runs;
}

int LeadingInt(std::string_view text)
{
    constexpr int DECIMAL = 10;
    // The copy supplies the terminator that a view may lack. "12px" gives 12, and "99999999999" is
    // held at INT_MAX.
    const long long value = std::strtoll(std::string{text}.c_str(), nullptr, DECIMAL);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::wstring Widen(std::string_view text)
{
    return Decode(text, CP_ACP);
}

std::wstring WidenUtf8(std::string_view text)
{
    return Decode(text, CP_UTF8);
}

std::string Narrow(std::wstring_view text)
{
    return Encode(text, CP_ACP);
}

std::string ToUtf8(std::string_view text)
{
    return Encode(Widen(text), CP_UTF8);
}
