#pragma once

#include "platform/store/StoreImageRecord.h"
#include "platform/store/browser/Settings.h"

#include <windows.h>

#include <optional>

namespace store {

// Fills and reads the pages that describe one image. Any of them may be missing.
class InfoPages {
public:
    // Null empties the pages.
    void Show(const StoreImageRecord* image, const Settings& settings);
    // The image on show as the operator has changed it; nothing when it is as it was.
    std::optional<StoreImageRecord> TakeEdits();

    HWND keyInfo = nullptr;
    HWND memo = nullptr;
    HWND imageInfo = nullptr;
    HWND transition = nullptr;

private:
    void ShowSource(const StoreImageRecord& image) const;
    void ShowStorage(const StoreImageRecord& image) const;

    std::optional<StoreImageRecord> m_shown;
};

} // namespace store
