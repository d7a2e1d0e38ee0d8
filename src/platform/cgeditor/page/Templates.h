#pragma once

#include "platform/cgeditor/page/Page.h"

#include <optional>
#include <vector>

// The ready-made pages and text styles.
namespace cg {

// Where a block's text must stay, in page units.
struct TextBox {
    int left;
    int top;
    int right;
    int bottom;
};

struct PageTemplate {
    const char* name;
    Page page;                                   // without a duration, which depends on the frame rate
    std::vector<std::optional<TextBox>> boxes{}; // for each block; none for one that moves or may run on
};

// In the order of the template list.
const std::vector<PageTemplate>& Templates();
const Page& SubtitleTemplate();
// The index of the template whose boxes and text places the page still has; their number when there is none.
int TemplateOf(const Page& page);
// The box that a block keeps its text in, however long it is: its template's, while the page is laid out as that.
std::optional<TextBox> TextBoxOf(const Page& page, std::size_t block);

// What Add Box puts on the page.
Shape DefaultBox();

struct NamedStyle {
    const char* name;
    TextStyle style;
};

// One for each numbered button of the palette.
const std::vector<NamedStyle>& Styles();
// One for each swatch of the palette.
const std::vector<Pixel>& QuickColours();

} // namespace cg
