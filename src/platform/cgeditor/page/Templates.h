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

struct NamedStyle {
    const char* name;
    TextStyle style;
};

// One for each numbered button of the palette.
const std::vector<NamedStyle>& Styles();

} // namespace cg
