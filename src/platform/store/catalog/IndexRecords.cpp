/*
 * Turns the index header and the image descriptions into bytes and back. The fields carry no tags,
 * so each pair of functions must keep the same order and widths, and a change to one side alone
 * makes stored records unreadable. An image's number is not among its bytes; UnpackImage gets it
 * from the caller.
 */
#include "platform/store/catalog/IndexRecords.h"

#include <algorithm>
#include <cmath>

namespace store {
namespace {

// PackImage and UnpackImage both walk this list, so its order is part of the stored form.
constexpr std::array TEXTS{&StoreImageRecord::path,     &StoreImageRecord::fileName, &StoreImageRecord::title,
                           &StoreImageRecord::keywords, &StoreImageRecord::memo,     &StoreImageRecord::user,
                           &StoreImageRecord::volume};

} // namespace

Bytes PackHeader(const IndexHeader& header)
{
    ByteWriter out;
    out.Int32(header.lastNumber);
    out.Int32(header.sortKey);
    for (const std::string& name : header.folioNames)
        out.CountedText(name);
    for (const std::string& keyword : header.stockKeywords)
        out.CountedText(keyword);
    return out.Take();
}

IndexHeader UnpackHeader(ByteView bytes)
{
    ByteReader in{bytes};
    IndexHeader header;
    header.lastNumber = std::max(0, in.Int32());
    header.sortKey = in.Int32();
    for (std::string& name : header.folioNames)
        name = in.CountedText();
    // The stock keywords are stored without a count and run to the end of the bytes, so they must
    // stay last.
    while (in.Ok() && in.Remaining())
        header.stockKeywords.push_back(in.CountedText());
    return in.Ok() ? header : IndexHeader{};
}

Bytes PackImage(const StoreImageRecord& image)
{
    ByteWriter out;
    out.Int32(image.folio);
    for (const auto text : TEXTS)
        out.CountedText(image.*text);
    out.Int64(image.date);
    out.Int32(image.width);
    out.Int32(image.height);
    out.UInt32(image.fileSize);
    out.UInt32(image.compressedSize);
    out.Int32(image.transition.transition);
    out.Int32(image.transition.pattern);
    out.Int32(image.transition.size);
    out.Int32(image.transition.frames);
    out.Double(image.transition.speed);
    out.UInt8(image.transition.speedMode);
    return out.Take();
}

std::optional<StoreImageRecord> UnpackImage(int number, ByteView bytes)
{
    ByteReader in{bytes};
    StoreImageRecord image;
    image.number = number;
    image.folio = in.Int32();
    for (const auto text : TEXTS)
        image.*text = in.CountedText();
    image.date = in.Int64();
    image.width = in.Int32();
    image.height = in.Int32();
    image.fileSize = in.UInt32();
    image.compressedSize = in.UInt32();
    image.transition.transition = in.Int32();
    image.transition.pattern = in.Int32();
    image.transition.size = in.Int32();
    image.transition.frames = std::max(0, in.Int32());
    image.transition.speed = in.Double();
    image.transition.speedMode = in.UInt8() != 0;
    // This one check covers all the reads above. On nullopt ReadIndex leaves the image out but
    // still counts its number as used.
    if (!in.Ok() || !std::isfinite(image.transition.speed))
        return std::nullopt;
    return image;
}

} // namespace store
