#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Handles.h"
#include "platform/image/Picture.h"

#include <windows.h>

#include <optional>
#include <string>

// Results of LoadPicture.
constexpr int PICTURE_OK = 0;
constexpr int PICTURE_NO_SOURCE = -1;  // nothing was named, or the file cannot be read
constexpr int PICTURE_DAMAGED = -2;    // damaged, huge or of an unknown format
constexpr int PICTURE_BAD_TARGET = -3; // the size or depth asked for cannot be made
constexpr int PICTURE_WRONG_FORM = -6; // the source is not what its slot says it is

// Source flag: the operator may choose the picture. It is for whoever resolves a request; the loader ignores it.
constexpr std::uint32_t PICTURE_BROWSE = 0x10000;

// What to load. The first source that is set counts, in the order below. Nothing here is owned.
struct PictureSourceRecord {
    std::uint32_t flags = 0;
    const Picture* picture = nullptr;
    ByteView dib{}; // a packed DIB or a BMP file image
    HBITMAP bitmap = nullptr;
    ByteView bytes{};   // the image of any file that we read, or bare pixels when rawDepth is set
    std::string name{}; // a file

    // Bare pixels: 24 or 32 bits, rows from the top, no padding.
    int rawWidth = 0;
    int rawHeight = 0;
    int rawDepth = 0;
};

// How and where the picture is wanted. Every result whose address is set is written, and only on success.
struct PictureTargetRecord {
    int width = 0;           // 0: the source's own
    int height = 0;          // 0: the source's own
    int depth = 0;           // of the DIB: 8, 24 or 32; 0 is 32
    bool keepAspect = false; // centre the picture in the size instead of stretching it

    // What shows through a keyed picture. Without it a 32-bit DIB and a Picture keep their alpha, and the
    // other results lie over black.
    std::optional<COLORREF> background{};

    Bytes* dib = nullptr;
    UniqueBitmap* bitmap = nullptr;
    Picture* picture = nullptr;
};

// Loads, scales and converts a picture. Returns PICTURE_OK or one of the negative results above.
[[nodiscard]] int LoadPicture(const PictureSourceRecord& source, const PictureTargetRecord& target);

// LoadPicture into a bitmap or a packed DIB of the given size (0 keeps the source's); null or empty on failure.
UniqueBitmap LoadAsBitmap(const PictureSourceRecord& source, int width = 0, int height = 0);
Bytes LoadAsDib(const PictureSourceRecord& source, int depth, int width = 0, int height = 0);
