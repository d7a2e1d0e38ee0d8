#pragma once

#include "platform/store/StoreImageRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace store {

// The words of a title or keyword list. Text in double quotes stays one word.
std::vector<std::string> SplitWords(std::string_view text);

// A search text: an image matches when each of its words is a word of the image's title, keywords or file name,
// or the image's number. A word that ends in * matches a beginning, and a quoted phrase any part of the text.
class SearchText {
public:
    SearchText(std::string_view text, bool ignoreCase);

    bool Matches(const StoreImageRecord& image) const;

private:
    std::vector<std::string> m_terms;
    bool m_ignoreCase;
};

// Whether a word is the pattern, or begins with it when the pattern ends in *.
bool MatchesPattern(std::string_view word, std::string_view pattern);

} // namespace store
