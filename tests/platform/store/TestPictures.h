#pragma once

#include "platform/store/catalog/Catalog.h"

// A keyed picture in which no two pixels, and no two seeds, look alike.
inline Picture TestPicture(unsigned seed, int width = 40, int height = 30)
{
    Picture picture{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = MakePixel(x * 5 % 256, y * 7 % 256, seed * 31 % 256, 255 - (x + y) % 200);
    }
    return picture;
}

// Each picture is made from the number that it will get.
inline int AddNext(store::Catalog& catalog)
{
    StoreImageRecord image;
    image.path = "C:\\Pictures\\Same.bmp";
    return catalog.Add(image, TestPicture(catalog.Header().lastNumber + 1));
}
