/*
 * Cuts a search text into terms once, in the constructor, and then tests images against them. For
 * each image the searchable fields and the number are joined into one text, which is split into
 * words; plain terms are compared with the words, and terms that hold a space with the whole text.
 */
#include "platform/store/catalog/Search.h"

#include "platform/base/Paths.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace store {

std::vector<std::string> SplitWords(std::string_view text)
{
    constexpr std::string_view SEPARATORS = " \t\r\n,;";
    // The last element is the word being built. Quotes are dropped and only switch the separators
    // off, so red,"old car" gives red and old car.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char letter : text) {
        if (letter == '"')
            quoted = !quoted;
        else if (quoted || SEPARATORS.find(letter) == std::string_view::npos)
            words.back() += letter;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool MatchesPattern(std::string_view word, std::string_view pattern)
{
    if (pattern.ends_with('*'))
        return word.starts_with(pattern.substr(0, pattern.size() - 1));
    return word == pattern;
}

SearchText::SearchText(std::string_view text, bool ignoreCase)
    : m_terms{SplitWords(ignoreCase ? ToLower(text) : std::string{text})}, m_ignoreCase{ignoreCase}
{
}

bool SearchText::Matches(const StoreImageRecord& image) const
{
    // A search without terms matches every image.
    if (m_terms.empty())
        return true;
    // The line breaks keep a phrase from matching across the end of one field and the start of the
    // next.
    std::string text = image.title + '\n' + image.keywords + '\n' + image.fileName + '\n' + StemOf(image.fileName) +
                       '\n' + std::to_string(image.number);
    if (m_ignoreCase)
        text = ToLower(text);
    const std::vector<std::string> words = Split(text, " \t\r\n,;\"");
    return std::ranges::all_of(m_terms, [&](std::string_view term) {
        if (term.find(' ') != std::string_view::npos)
            return text.find(term.substr(0, term.size() - term.ends_with('*'))) != std::string::npos;
        return std::ranges::any_of(words, [&](const std::string& word) { return MatchesPattern(word, term); });
    });
}

} // namespace store
