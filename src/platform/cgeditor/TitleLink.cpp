#include "platform/cgeditor/TitleLink.h"

#include "platform/cgeditor/page/LayoutRecord.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t TITLE_HEADER_SIZE = 32;
constexpr int THOUSANDTHS = 1000;

cg::Page PageOf(ByteView titleData)
{
    ByteReader in{titleData};
    in.Skip(TITLE_HEADER_SIZE);
    return cg::DecodeLayout(in.Rest()).value_or(cg::Page{});
}

} // namespace

TitleLinkInfo ExGetRecordData(ByteView titleData)
{
    constexpr double MOST_FRAMES = std::numeric_limits<std::uint16_t>::max();
    const cg::Page page = PageOf(titleData);
    return {static_cast<std::uint16_t>(page.type),
            static_cast<std::uint16_t>(std::clamp(page.duration, 0.0, MOST_FRAMES))};
}

int GetCrawlPos(ByteView titleData)
{
    const cg::Page page = PageOf(titleData);
    if (page.blocks.empty())
        return 0;
    const cg::TextBlock& block = page.blocks.front();
    const int top = block.growsUp ? block.y - block.lines.front().style.size : block.y;
    return std::clamp(top, 0, cg::PAGE_HEIGHT) * THOUSANDTHS / cg::PAGE_HEIGHT;
}
