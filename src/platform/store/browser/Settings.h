#pragma once

#include "platform/store/StoreImageRecord.h"

#include <string>

namespace store {

// What the store's two preference pages set.
struct Settings {
    enum Caption {
        CAPTION_TITLE,
        CAPTION_FILE_NAME,
        CAPTION_KEYWORDS
    };

    int caption = CAPTION_TITLE;
    int dateFormat = 0;
    bool ignoreCase = true;
    bool fileNameAsKeyword = false;
    bool noteVolume = true;
    bool showHitStamp = false;
    bool viewHitsAtOnce = true;
    std::string defaultTitle;
    std::string defaultKeywords;

    static Settings Read();

    const std::string& CaptionOf(const StoreImageRecord& image) const;
    std::string DateOf(const StoreImageRecord& image) const;
    // Fills in what the operator has not said of an image that is being added.
    void Describe(StoreImageRecord& image) const;
};

} // namespace store
