#include "app/startup/CommandLine.h"

#include "platform/base/Text.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::string_view BLANKS = " \t";
constexpr std::string_view EMBEDDING = "-Embedding";

/// The length of the word at the start of the text. Blanks between quotes belong to it.
size_t WordLength(std::string_view text)
{
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        quoted ^= text[i] == '"';
        if (!quoted && BLANKS.find(text[i]) != std::string_view::npos)
            return i;
    }
    return text.size();
}

/// The switch's letter in upper case, or 0. A word with a dot or a separator in it is a piece of a path.
char SwitchLetter(std::string_view word)
{
    constexpr std::string_view known = "SO?B";
    if (word.size() < 2 || (word[0] != '-' && word[0] != '/') || word.find_first_of(".\\/", 1) != word.npos)
        return 0;
    const char letter = ToUpper(word)[1];
    return known.find(letter) != known.npos || EqualsNoCase(word.substr(1), EMBEDDING.substr(1)) ? letter : '\0';
}

} // namespace

CommandLine ParseCommandLine(std::string_view arguments)
{
    CommandLine line;
    line.embedded = EqualsNoCase(Trim(arguments), EMBEDDING);

    std::string rest;
    while (!arguments.empty()) {
        const auto word = arguments.substr(0, std::max<size_t>(WordLength(arguments), 1));
        arguments.remove_prefix(word.size());
        if (const char letter = SwitchLetter(word))
            line.hidden |= letter == 'S';
        else
            std::ranges::remove_copy(word, std::back_inserter(rest), '"');
    }
    line.file = Trim(rest);
    return line;
}
