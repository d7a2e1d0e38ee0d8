/*
 * Converts between a page's blocks and plain text. SetText pours lines back into the blocks that
 * are there, so that places and styles survive a change of wording.
 */
#include "platform/cgeditor/page/Page.h"

#include <algorithm>

namespace cg {

bool TextBlock::HasText() const
{
    return std::ranges::any_of(lines, [](const Line& line) { return !line.text.empty(); });
}

std::vector<std::wstring> SplitLines(std::wstring_view text)
{
    // Starts with one line, so even empty text gives a list that has a front.
    std::vector<std::wstring> lines(1);
    wchar_t previous = 0;
    for (const wchar_t character : text) {
        // A line feed right after a carriage return makes no second break and is dropped as a
        // control character.
        if (character == L'\r' || (character == L'\n' && previous != L'\r'))
            lines.emplace_back();
        else if (character == L'\t')
            lines.back() += L' ';
        else if (character >= L' ')
            lines.back() += character;
        previous = character;
    }
    return lines;
}

std::wstring TextOf(const Page& page)
{
    std::wstring text;
    for (const TextBlock& block : page.blocks) {
        if (!block.HasText())
            continue;
        for (const Line& line : block.lines)
            text += line.text + L"\r\n";
    }
    return text;
}

void SetText(Page& page, std::wstring_view text)
{
    std::vector<std::wstring> lines = SplitLines(text);
    // TextOf ends its last line with a break too, which would otherwise come back as an extra
    // empty line.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();

    std::erase_if(page.blocks, [](const TextBlock& block) { return block.provisional; });
    if (page.blocks.empty())
        page.blocks.push_back(DefaultBlock());

    std::size_t next = 0;
    for (TextBlock& block : page.blocks) {
        const std::size_t left = lines.size() - next;
        // The last block takes all that is left: five lines over blocks of 2 and 1 give 2 and 3.
        const std::size_t count = &block == &page.blocks.back() ? left : std::min(left, block.lines.size());
        // Added lines take the style of the block's last line. A block that gets no text keeps one
        // empty line.
        block.lines.resize(std::max<std::size_t>(count, 1), Line{block.lines.back()});
        block.lines.front().text.clear();
        for (std::size_t line = 0; line < count; ++line)
            block.lines[line].text = std::move(lines[next++]);
    }
}

TextBlock DefaultBlock()
{
    return {.y = (PAGE_HEIGHT - TextStyle{}.size) / 2};
}

} // namespace cg
