#include "job/export/Iso6937.h"

namespace {

// An accent is written before its letter, and before a blank when it stands alone. The two lists of a row run in
// step.
struct Accent {
    char code;
    std::wstring_view accented;
    std::string_view letters;
};

constexpr Accent ACCENTS[] = {
    {'\xC1', L"ÀÈÌÒÙàèìòù", "AEIOUaeiou"},
    {'\xC2', L"ÁĆÉÍĹŃÓŔŚÚÝŹáćéģíĺńóŕśúýź´", "ACEILNORSUYZacegilnorsuyz "},
    {'\xC3', L"ÂĈÊĜĤÎĴÔŜÛŴŶâĉêĝĥîĵôŝûŵŷ", "ACEGHIJOSUWYaceghijosuwy"},
    {'\xC4', L"ÃĨÑÕŨãĩñõũ", "AINOUainou"},
    {'\xC5', L"ĀĒĪŌŪāēīōū¯", "AEIOUaeiou "},
    {'\xC6', L"ĂĞŬăğŭ˘", "AGUagu "},
    {'\xC7', L"ĊĖĠİŻċėġż˙", "CEGIZcegz "},
    {'\xC8', L"ÄËÏÖÜŸäëïöüÿ¨", "AEIOUYaeiouy "},
    {'\xCA', L"ÅŮåů˚", "AUau "},
    {'\xCB', L"ÇĢĶĻŅŖŞŢçķļņŗşţ¸", "CGKLNRSTcklnrst "},
    {'\xCD', L"ŐŰőű˝", "OUou "},
    {'\xCE', L"ĄĘĮŲąęįų˛", "AEIUaeiu "},
    {'\xCF', L"ČĎĚĽŇŘŠŤŽčďěľňřšťžˇ", "CDELNRSTZcdelnrstz "},
};

// The characters of the codes 0xA0 to 0xFF, sixteen to a row; a blank marks an accent's code or an unused one.
constexpr int FIRST_UPPER_CODE = 0xA0;
constexpr std::wstring_view UPPER_HALF = L"\u00A0¡¢£$¥ §¤‘“«←↑→↓"
                                         L"°±²³×µ¶·÷’”»¼½¾¿"
                                         L"                "
                                         L"―¹®©™♪¬¦    ⅛⅜⅝⅞"
                                         L"\u2126ÆĐªĦ ĲĿŁØŒºÞŦŊŉ"
                                         L"ĸæđðħıĳŀłøœßþŧŋ\u00AD";
static_assert(UPPER_HALF.size() == 0x100 - FIRST_UPPER_CODE);

struct Substitute {
    std::wstring_view characters;
    std::string_view bytes;
};

constexpr Substitute SUBSTITUTES[] = {
    {L"Ð", "\xE2"}, {L"–—", "-"},  {L"…", "..."}, {L"‚", ","},  {L"„", "\""},   {L"‹", "<"}, {L"›", ">"},
    {L"•", "*"},    {L"€", "EUR"}, {L"ƒ", "f"},   {L"†‡", "+"}, {L"‰", "0/00"}, {L"ˆ", "^"}, {L"˜", "~"},
};

std::string EncodeCharacter(wchar_t character)
{
    constexpr wchar_t FIRST_NON_ASCII = 0x80;
    // Subtitle files keep the currency sign where ASCII has the dollar.
    if (character < FIRST_NON_ASCII && character != L'$')
        return {static_cast<char>(character)};
    if (const size_t at = UPPER_HALF.find(character); at != std::wstring_view::npos)
        return {static_cast<char>(FIRST_UPPER_CODE + at)};
    for (const Accent& accent : ACCENTS) {
        if (const size_t at = accent.accented.find(character); at != std::wstring_view::npos)
            return {accent.code, accent.letters[at]};
    }
    for (const Substitute& substitute : SUBSTITUTES) {
        if (substitute.characters.find(character) != std::wstring_view::npos)
            return std::string{substitute.bytes};
    }
    return "?";
}

} // namespace

std::string EncodeIso6937(std::wstring_view text, size_t maxBytes)
{
    std::string encoded;
    for (const wchar_t character : text) {
        const std::string bytes = EncodeCharacter(character);
        if (encoded.size() + bytes.size() > maxBytes)
            break;
        encoded += bytes;
    }
    return encoded;
}
