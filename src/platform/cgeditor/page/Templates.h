#pragma once

#include "platform/cgeditor/page/Page.h"

#include <vector>

// The ready-made pages and text styles.
namespace cg {

struct PageTemplate {
    const char* name;
    Page page; // without a duration, which depends on the frame rate
};

// In the order of the template list.
const std::vector<PageTemplate>& Templates();
const Page& SubtitleTemplate();
// The index of the template whose boxes and text places the page still has; their number when there is none.
int TemplateOf(const Page& page);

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
