/*
 * Builds the ready-made pages, the boxes that limit their text, and the colours and styles of the
 * palette. The tables are function statics, built on the first call and handed out by const
 * reference, so a caller copies an entry before changing it. A page and its boxes are made from
 * the same constants, and the box at an index belongs to the block at that index. TemplateOf
 * recognises a page by its layout, and TextBoxOf uses that to find the limits of a block.
 */
#include "platform/cgeditor/page/Templates.h"

#include "platform/cgeditor/TitleType.h"

#include <algorithm>

namespace cg {
namespace {

constexpr Pixel AMBER = 0xFFFFC233;
constexpr Pixel YELLOW = 0xFFFFE81F;
constexpr Pixel SKY = 0xFF8FD8FF;
constexpr Pixel MINT = 0xFF8CF0A8;
constexpr Pixel RED = 0xFFD7263D;
constexpr Pixel SILVER = 0xFFDDE5F0;
constexpr Pixel NAVY = 0xFF0A1F44;
constexpr Pixel ROYAL = 0xFF17478F;
// The glass colours repeat NAVY and ROYAL with a lower alpha in the top byte: 0xF0 is 240 of 255,
// and 0xC8 is 200.
constexpr Pixel NAVY_GLASS = 0xF00A1F44;
constexpr Pixel ROYAL_GLASS = 0xC817478F;
constexpr char SERIF[] = "Times New Roman";

// Text on a panel needs no edge.
TextStyle PanelStyle(int size, bool bold, Pixel colour)
{
    // Only bold text gets a shadow here; lighter text stays flat on its panel.
    return {.size = size, .bold = bold, .edge = 0, .shadow = bold ? 3 : 0, .fillColour = colour};
}

// The same colour given twice makes an even fill. Otherwise the blend runs from left to right,
// because blendsDown keeps its default of false.
Shape Box(int x, int y, int width, int height, Pixel colour, Pixel endColour)
{
    return {x, y, width, height, colour, endColour};
}

TextBlock LeftBlock(int x, int y, std::vector<Line> lines)
{
    return {.x = x, .y = y, .alignment = Alignment::Left, .lines = std::move(lines)};
}

// Text keeps this far inside the edges of the panel that it stands on.
constexpr int PANEL_MARGIN = 8;

constexpr int LOWER_THIRD_TOP = 796;
constexpr int LOWER_THIRD_TEXT_LEFT = SAFE_LEFT + 60;
// The bottom of the name is 796 + 96 = 892 and the role starts at 896, which leaves 4 units
// between them.
constexpr int LOWER_THIRD_NAME_BOTTOM = LOWER_THIRD_TOP + 96;
constexpr int LOWER_THIRD_ROLE_TOP = LOWER_THIRD_TOP + 100;

Page LowerThird()
{
    // 972 - 796 = 176 units, so the panel ends exactly at the foot of the safe title area.
    constexpr int HEIGHT = SAFE_BOTTOM - LOWER_THIRD_TOP;
    TextBlock name = LeftBlock(LOWER_THIRD_TEXT_LEFT, LOWER_THIRD_NAME_BOTTOM,
                               {{PanelStyle(66, true, PIXEL_WHITE), L"Name Surname"}});
    // With this set, y is the bottom of the name, so a larger or longer name rises away from the
    // role instead of running into it.
    name.growsUp = true;
    return {.shapes = {Box(SAFE_LEFT, LOWER_THIRD_TOP, SAFE_RIGHT - SAFE_LEFT, HEIGHT, NAVY_GLASS, ROYAL_GLASS),
                       Box(SAFE_LEFT, LOWER_THIRD_TOP, 20, HEIGHT, AMBER, AMBER)},
            .blocks = {name, LeftBlock(LOWER_THIRD_TEXT_LEFT, LOWER_THIRD_ROLE_TOP,
                                       {{PanelStyle(46, false, AMBER), L"Role or place"}})}};
}

// The name above and the role below share the panel.
std::vector<std::optional<TextBox>> LowerThirdBoxes()
{
    // The right limit is 1728 - 8 = 1720. The name gets 804 to 892 and the role 896 to 964, in the
    // order in which LowerThird lists its blocks.
    constexpr int RIGHT = SAFE_RIGHT - PANEL_MARGIN;
    return {TextBox{LOWER_THIRD_TEXT_LEFT, LOWER_THIRD_TOP + PANEL_MARGIN, RIGHT, LOWER_THIRD_NAME_BOTTOM},
            TextBox{LOWER_THIRD_TEXT_LEFT, LOWER_THIRD_ROLE_TOP, RIGHT, SAFE_BOTTOM - PANEL_MARGIN}};
}

// The rule is 8 units high and ends at 296. The heading stands on 270 above it and the points
// start at 340, so moving one of these means checking the others.
constexpr int FULL_PAGE_RULE_TOP = 288;
constexpr int FULL_PAGE_BODY_TOP = 340;

Page FullPage()
{
    Shape backdrop = Box(0, 0, PAGE_WIDTH, PAGE_HEIGHT, ROYAL, NAVY);
    backdrop.blendsDown = true;
    TextBlock heading = LeftBlock(SAFE_LEFT, 270, {{PanelStyle(96, true, PIXEL_WHITE), L"Heading"}});
    heading.growsUp = true;
    TextStyle body = PanelStyle(60, false, SILVER);
    body.spacing = 150;
    // Masking off the alpha of AMBER lets the rule fade to clear at its right end while it keeps
    // its hue.
    return {
        .shapes = {backdrop, Box(SAFE_LEFT, FULL_PAGE_RULE_TOP, SAFE_RIGHT - SAFE_LEFT, 8, AMBER, AMBER & 0x00FFFFFF)},
        .blocks = {heading, LeftBlock(SAFE_LEFT, FULL_PAGE_BODY_TOP,
                                      {{body, L"First point"}, {body, L"Second point"}, {body, L"Third point"}})}};
}

// The heading stays above its rule and the points below it, all inside the safe title area.
std::vector<std::optional<TextBox>> FullPageBoxes()
{
    return {TextBox{SAFE_LEFT, SAFE_TOP, SAFE_RIGHT, FULL_PAGE_RULE_TOP},
            TextBox{SAFE_LEFT, FULL_PAGE_BODY_TOP, SAFE_RIGHT, SAFE_BOTTOM}};
}

Page CreditRoll()
{
    const TextStyle role{.size = 42, .bold = false, .edge = 2, .shadow = 3, .fillColour = AMBER};
    const TextStyle name{.size = 64, .edge = 2, .shadow = 4};
    // The empty list replaces the one blank line that a new block has by default, which would
    // otherwise head the roll.
    TextBlock block{.y = SAFE_TOP + 60, .lines = {}};
    for (const wchar_t* job : {L"Presenter", L"Camera", L"Editor", L"Producer"})
        block.lines.insert(block.lines.end(), {{role, job}, {name, L"Name Surname"}, {name, L""}});
    // Each job adds a role, a name and a blank line as a gap. The gap after the last job is taken
    // off, which leaves 4 * 3 - 1 = 11 lines.
    block.lines.pop_back();
    return {.type = TITLE_ROLL, .blocks = {block}};
}

constexpr int CRAWL_TOP = 876;

// The strip fills 876 to 972 over the full width, with a 6 unit rule on top of it from 870. The
// text starts 14 units below the top of the strip.
Page Crawl()
{
    return {.type = TITLE_CRAWL,
            .shapes = {Box(0, CRAWL_TOP, PAGE_WIDTH, SAFE_BOTTOM - CRAWL_TOP, NAVY_GLASS, NAVY_GLASS),
                       Box(0, CRAWL_TOP - 6, PAGE_WIDTH, 6, AMBER, AMBER)},
            .blocks = {LeftBlock(SAFE_LEFT, CRAWL_TOP + 14,
                                 {{PanelStyle(56, true, PIXEL_WHITE), L"The latest news runs here"}})}};
}

} // namespace

// The block hangs from the bottom of the safe title area, at 972, so a second line pushes the
// first one up rather than leaving the area.
const Page& SubtitleTemplate()
{
    static const Page page{
        .blocks = {
            {.y = SAFE_BOTTOM, .growsUp = true, .lines = {{{.size = 58, .edge = 4, .shadow = 3}, L"Subtitle text"}}}}};
    return page;
}

// The position in this list is the index that TemplateOf returns and TextBoxOf looks up. Entries
// without boxes leave their text unlimited.
const std::vector<PageTemplate>& Templates()
{
    static const std::vector<PageTemplate> templates{{"Lower Third", LowerThird(), LowerThirdBoxes()},
                                                     {"Subtitle", SubtitleTemplate()},
                                                     {"Full Page", FullPage(), FullPageBoxes()},
                                                     {"Credit Roll", CreditRoll()},
                                                     {"Crawl", Crawl()}};
    return templates;
}

// Shapes must match in full, colours included, but blocks only in number, order and position.
// Typing or restyling text therefore keeps the template, while moving a block or recolouring a
// panel loses it.
int TemplateOf(const Page& page)
{
    const auto samePlace = [](const TextBlock& a, const TextBlock& b) { return a.x == b.x && a.y == b.y; };
    const auto found = std::ranges::find_if(Templates(), [&](const PageTemplate& entry) {
        return entry.page.shapes == page.shapes && std::ranges::equal(entry.page.blocks, page.blocks, samePlace);
    });
    return static_cast<int>(found - Templates().begin());
}

std::optional<TextBox> TextBoxOf(const Page& page, std::size_t block)
{
    const auto index = static_cast<std::size_t>(TemplateOf(page));
    // An index equal to the size means that no template fits.
    if (index >= Templates().size())
        return std::nullopt;
    const std::vector<std::optional<TextBox>>& boxes = Templates()[index].boxes;
    // For a crawl the list of boxes is empty, so even block 0 gets no limit.
    return block < boxes.size() ? boxes[block] : std::nullopt;
}

Shape DefaultBox()
{
    // This is 960 by 216 at 480, 432, which leaves equal margins on opposite sides and so centres
    // the box.
    return Box(PAGE_WIDTH / 4, 2 * PAGE_HEIGHT / 5, PAGE_WIDTH / 2, PAGE_HEIGHT / 5, NAVY_GLASS, ROYAL_GLASS);
}

const std::vector<Pixel>& QuickColours()
{
    static const std::vector<Pixel> colours{PIXEL_WHITE, AMBER, RED, SKY, NAVY};
    return colours;
}

// Fields that an entry does not name keep the TextStyle defaults: Yellow, for one, is still 72
// units, bold, with an edge of 3 and a shadow of 5. Changing a default changes such entries too.
const std::vector<NamedStyle>& Styles()
{
    static const std::vector<NamedStyle> styles{
        {"Standard", {}},
        {"Headline", {.size = 110, .edge = 4, .shadow = 8}},
        {"Body", {.size = 56, .bold = false, .edge = 2, .shadow = 4}},
        {"Small print", {.size = 40, .bold = false, .edge = 2, .shadow = 2}},
        {"Yellow", {.fillColour = YELLOW}},
        {"Amber", {.fillColour = AMBER}},
        {"Sky", {.fillColour = SKY, .edgeColour = NAVY}},
        {"Mint", {.fillColour = MINT}},
        {"Plain white", {.edge = 0, .shadow = 0}},
        {"Plain black", {.edge = 0, .shadow = 0, .fillColour = PIXEL_BLACK}},
        {"Soft shadow", {.bold = false, .edge = 0, .shadow = 8}},
        {"Alert", {.size = 96, .edge = 5, .fillColour = RED, .edgeColour = PIXEL_WHITE}},
        {"Serif", {.face = SERIF, .size = 80, .edge = 2}},
        {"Quotation", {.face = SERIF, .size = 80, .bold = false, .italic = true, .edge = 2}},
        {"Sport", {.size = 96, .italic = true, .edge = 6, .fillColour = YELLOW, .edgeColour = NAVY}},
        {"Typewriter", {.face = "Courier New", .size = 64, .edge = 2}},
    };
    return styles;
}

} // namespace cg
