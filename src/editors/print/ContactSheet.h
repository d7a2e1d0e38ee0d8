#pragma once

#include "platform/store/StoreImageRecord.h"
#include "platform/toolkit/PageBindings.h"

#include <windows.h>

#include <vector>

struct CPrintInfo;

/// One print of the still store's selected images. The store's background work is held while it lives.
class ContactSheet {
public:
    ContactSheet();
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    /// Selects the whole folio, and prints that.
    void SelectAll();
    UINT PageCount() const;
    void PrintPage(HDC dc, const CPrintInfo& info) const;

private:
    PageRecord m_settings;
    std::vector<StoreImageRecord> m_images;
};
