#pragma once

#include <cstdint>
#include <string>

// Folios 1 to STORE_FOLIO_COUNT are the numbered ones. The global folio shows every image.
constexpr int STORE_FOLIO_GLOBAL = 0;
constexpr int STORE_FOLIO_PERSONAL = -1;
constexpr int STORE_FOLIO_SYSTEM = -2;
constexpr int STORE_FOLIO_COUNT = 12;

constexpr bool IsStoreFolio(int folio)
{
    return folio >= STORE_FOLIO_SYSTEM && folio <= STORE_FOLIO_COUNT;
}

constexpr int STORE_THUMBNAIL_WIDTH = 136;
constexpr int STORE_THUMBNAIL_HEIGHT = 102;

enum StoreSortKey : int {
    STORE_SORT_NUMBER = 0,
    STORE_SORT_KEYWORDS = 1,
    STORE_SORT_RESOLUTION = 3,
    STORE_SORT_DATE = 4,
    STORE_SORT_TITLE = 5,
    STORE_SORT_USER = 8,
};

// How an image comes on air.
struct StoreTransitionRecord {
    int transition = 0; // transition index, 0 Cut to 5 Push; not a kind index
    int pattern = 0;
    int size = 1;
    int frames = 0;
    double speed = 0;
    bool speedMode = false; // the timing is given by speed, not by frames

    bool operator==(const StoreTransitionRecord&) const = default;
};

// One image of the still store.
struct StoreImageRecord {
    int number = 0; // from 1; never given out twice
    int folio = STORE_FOLIO_SYSTEM;
    std::string path;     // the unique name under which pages and takes ask for the image
    std::string fileName; // without its folder
    std::string title;
    std::string keywords;
    std::string memo;
    std::string user;
    std::string volume;    // label of the volume that the file came from
    std::int64_t date = 0; // when it was added, in seconds since 1970
    int width = 0;
    int height = 0;
    std::uint32_t fileSize = 0;
    std::uint32_t compressedSize = 0;
    StoreTransitionRecord transition;

    bool operator==(const StoreImageRecord&) const = default;
};
