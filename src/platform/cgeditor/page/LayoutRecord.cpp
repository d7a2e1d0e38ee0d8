/*
 * Turns a page into a byte record and back. The record does not name its fields, so each Write
 * function and its Read partner must handle the same fields in the same order and widths. Writing
 * leaves out provisional blocks. Reading brings numbers into their ranges as they come, and the
 * reader's state is asked at the end, so that a record that breaks off gives no page at all.
 */
#include "platform/cgeditor/page/LayoutRecord.h"

#include "platform/cgeditor/EditorData.h"

#include <algorithm>
#include <cmath>

namespace cg {
namespace {

// The header is: mark, change count (offset 4), version, a spare word, title type (offset 10), duration.
constexpr std::uint32_t LAYOUT_MARK = 0x47504C54; // "TLPG"
// Reading refuses any other number, so a change to the order or width of the fields needs a new
// one.
constexpr std::uint16_t LAYOUT_VERSION = 1;
constexpr std::size_t LONGEST_NAME = 1024;

void WriteLine(ByteWriter& out, const Line& line)
{
    const TextStyle& style = line.style;
    out.CountedText(style.face);
    for (const int value : {style.size, style.edge, style.shadow, style.spacing})
        out.Int16(static_cast<std::int16_t>(value));
    out.UInt8(style.bold);
    out.UInt8(style.italic);
    for (const Pixel colour : {style.fillColour, style.edgeColour, style.shadowColour})
        out.UInt32(colour);
    // Counts characters, not bytes; each one follows as 16 bits.
    out.UInt32(static_cast<std::uint32_t>(line.text.size()));
    for (const wchar_t character : line.text)
        out.UInt16(static_cast<std::uint16_t>(character));
}

void WriteBlock(ByteWriter& out, const TextBlock& block)
{
    out.Int32(block.x);
    out.Int32(block.y);
    out.UInt8(static_cast<std::uint8_t>(block.alignment));
    out.UInt8(block.growsUp);
    out.UInt32(static_cast<std::uint32_t>(block.lines.size()));
    for (const Line& line : block.lines)
        WriteLine(out, line);
}

void WriteShape(ByteWriter& out, const Shape& shape)
{
    for (const int value : {shape.x, shape.y, shape.width, shape.height})
        out.Int32(value);
    out.UInt32(shape.colour);
    out.UInt32(shape.endColour);
    out.UInt8(shape.blendsDown);
    out.CountedText(shape.picture);
}

std::string ReadName(ByteReader& in)
{
    const std::string name = in.CountedText();
    // Cuts at the first zero character or at 1024, whichever comes first. Without a zero the
    // search gives the largest value, and the limit decides.
    return name.substr(0, std::min(name.find('\0'), LONGEST_NAME));
}

// A count is never trusted: the list grows only while there are bytes to read.
template <class List, class Read>
void ReadList(ByteReader& in, List& list, Read read)
{
    list.clear();
    // A damaged count of four billion thus stops soon after the data ends. An entry read past the
    // end may still be added, but DecodeLayout then rejects the page.
    for (std::uint32_t count = in.UInt32(); count > 0 && in.Ok(); --count)
        list.push_back(read(in));
}

Line ReadLine(ByteReader& in)
{
    Line line;
    TextStyle& style = line.style;
    style.face = ReadName(in);
    style.size = TEXT_SIZES.Clamp(in.Int16());
    style.edge = EDGE_WIDTHS.Clamp(in.Int16());
    style.shadow = SHADOW_DEPTHS.Clamp(in.Int16());
    style.spacing = LINE_SPACINGS.Clamp(in.Int16());
    style.bold = in.UInt8() != 0;
    style.italic = in.UInt8() != 0;
    style.fillColour = in.UInt32();
    style.edgeColour = in.UInt32();
    style.shadowColour = in.UInt32();
    // Control characters become spaces, so a stored line cannot bring a line break or a tab into
    // the editor.
    ReadList(in, line.text, [](ByteReader& text) { return std::max<wchar_t>(text.UInt16(), L' '); });
    return line;
}

TextBlock ReadBlock(ByteReader& in)
{
    TextBlock block;
    block.x = X_POSITIONS.Clamp(in.Int32());
    block.y = Y_POSITIONS.Clamp(in.Int32());
    // An unknown larger value, such as 200, becomes Right.
    block.alignment = std::min(static_cast<Alignment>(in.UInt8()), Alignment::Right);
    block.growsUp = in.UInt8() != 0;
    ReadList(in, block.lines, ReadLine);
    // The editor takes a block's first and last line without asking, so there must be at least
    // one.
    if (block.lines.empty())
        block.lines.emplace_back();
    return block;
}

Shape ReadShape(ByteReader& in)
{
    Shape shape;
    shape.x = X_POSITIONS.Clamp(in.Int32());
    shape.y = Y_POSITIONS.Clamp(in.Int32());
    shape.width = SHAPE_WIDTHS.Clamp(in.Int32());
    shape.height = SHAPE_HEIGHTS.Clamp(in.Int32());
    shape.colour = in.UInt32();
    shape.endColour = in.UInt32();
    shape.blendsDown = in.UInt8() != 0;
    shape.picture = ReadName(in);
    return shape;
}

} // namespace

Bytes EncodeLayout(const Page& page)
{
    ByteWriter out;
    out.UInt32(LAYOUT_MARK);
    out.UInt16(page.changeCount);
    out.UInt16(LAYOUT_VERSION);
    // Eight bytes are written so far; this fills the spare word up to offset 10.
    out.PadTo(LAYOUT_TITLE_TYPE_OFFSET);
    out.Int16(static_cast<std::int16_t>(page.type));
    out.Double(page.duration);
    out.CountedText(page.background);

    out.UInt32(static_cast<std::uint32_t>(page.shapes.size()));
    for (const Shape& shape : page.shapes)
        WriteShape(out, shape);

    // Must count just the blocks that the loop below writes, or the reader would lose its place.
    out.UInt32(static_cast<std::uint32_t>(std::ranges::count(page.blocks, false, &TextBlock::provisional)));
    for (const TextBlock& block : page.blocks) {
        if (!block.provisional)
            WriteBlock(out, block);
    }
    out.Fill(EDITOR_BLOCK_SPARE_BYTES);
    return out.Take();
}

std::optional<Page> DecodeLayout(ByteView record)
{
    ByteReader in{record};
    Page page;
    const std::uint32_t mark = in.UInt32();
    page.changeCount = in.UInt16();
    if (mark != LAYOUT_MARK || in.UInt16() != LAYOUT_VERSION)
        return std::nullopt;

    in.Seek(LAYOUT_TITLE_TYPE_OFFSET);
    page.type = in.Int16();
    page.duration = SaneDuration(in.Double());
    page.background = ReadName(in);
    ReadList(in, page.shapes, ReadShape);
    ReadList(in, page.blocks, ReadBlock);
    in.Skip(EDITOR_BLOCK_SPARE_BYTES);
    if (!in.Ok())
        return std::nullopt;
    return page;
}

double SaneDuration(double duration)
{
    constexpr double LONGEST = FRAME_COUNTS.high;
    // Clamping alone would let a NaN through, since its comparisons are all false. Infinities give
    // 0 as well, and negative durations are kept.
    return std::isfinite(duration) ? std::clamp(duration, -LONGEST, LONGEST) : 0.0;
}

} // namespace cg
