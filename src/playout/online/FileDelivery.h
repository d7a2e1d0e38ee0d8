// Telling the program that plays the on-line files, where there is one, which of them are new.
#pragma once

#include "job/events/RollEvent.h"

#include <string>
#include <vector>

struct RenderedFile {
    std::string path;
    EventRef event;
};

void DeliverOnlineFiles(const std::vector<RenderedFile>& files);
