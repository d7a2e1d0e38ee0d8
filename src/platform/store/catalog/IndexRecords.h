// The records of the store's index, as bytes.
#pragma once

#include "platform/base/Bytes.h"
#include "platform/store/StoreImageRecord.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace store {

// What the index keeps for the store as a whole.
struct IndexHeader {
    int lastNumber = 0;
    int sortKey = STORE_SORT_NUMBER;
    std::array<std::string, STORE_FOLIO_COUNT> folioNames;
    std::vector<std::string> stockKeywords;
};

Bytes PackHeader(const IndexHeader& header);
IndexHeader UnpackHeader(ByteView bytes);

Bytes PackImage(const StoreImageRecord& image);
std::optional<StoreImageRecord> UnpackImage(int number, ByteView bytes);

} // namespace store
