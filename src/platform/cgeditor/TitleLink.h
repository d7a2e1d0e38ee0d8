#pragma once

#include "platform/base/Bytes.h"

#include <cstdint>

// What a host editor is told about a title. The title data is a 32-byte title header followed by the layout record;
// damaged data gives zeros.

struct TitleLinkInfo {
    std::uint16_t titleType = 0;
    std::uint16_t frames = 0; // the value for the title file's header: the title's length, 0 when it has none
};

TitleLinkInfo ExGetRecordData(ByteView titleData);

// The top of a crawl's text, in thousandths of the picture height.
int GetCrawlPos(ByteView titleData);
