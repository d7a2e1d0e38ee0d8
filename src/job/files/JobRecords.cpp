/*
 * Converts event headers, field headers and name lists between structures and the bytes of a job
 * file. Each pack function and its reader go through the same members in the same order and
 * widths, with no tags in between, so a change to one side must be made to the other. Reserved
 * gaps are written as filler and skipped on reading.
 */
#include "job/files/JobRecords.h"

#include <algorithm>

namespace {

constexpr std::size_t EVENT_HEADER_SIZE = 256;
constexpr std::size_t HEADER_RESERVED_SIZE = 8;
constexpr std::size_t ONLINE_FILE_SIZE = 128;
constexpr std::size_t FIELD_RESERVED_SIZE = 8;

} // namespace

Bytes PackEventHeader(const EventHeaderBlock& header)
{
    ByteWriter out;
    out.Int16(header.kind);
    out.Fill(HEADER_RESERVED_SIZE);
    out.Int16(header.isHeader);
    out.Int16(header.selected);
    out.Int16(header.wasSelected);
    out.Int32(header.index);
    out.Int32(header.groupNumber);
    out.Int32(header.hasNext);
    out.Text(header.onlineFile, ONLINE_FILE_SIZE);
    out.UInt32(header.rendered);
    out.UInt32(header.saved);
    // The members take 164 bytes; padding to 256 gives the record a fixed size.
    out.PadTo(EVENT_HEADER_SIZE);
    return out.Take();
}

EventHeaderBlock UnpackEventHeader(ByteView record)
{
    ByteReader in{record};
    EventHeaderBlock header;
    header.kind = in.Int16();
    in.Skip(HEADER_RESERVED_SIZE);
    header.isHeader = in.Int16() != 0;
    header.selected = in.Int16() != 0;
    header.wasSelected = in.Int16() != 0;
    header.index = in.Int32();
    header.groupNumber = in.Int32();
    header.hasNext = in.Int32() != 0;
    header.onlineFile = in.Text(ONLINE_FILE_SIZE);
    header.rendered = in.UInt32();
    header.saved = in.UInt32();
    return header;
}

// Writes 44 bytes without padding, because the field's own value follows directly in the same
// record. A different length here would shift the value in the files already stored.
void WriteFieldCommon(ByteWriter& out, const FieldCommonBlock& block)
{
    out.Int16(0);
    out.Int16(block.pictureWidth);
    out.Int16(0);
    out.Int16(block.kind);
    out.Fill(FIELD_RESERVED_SIZE);
    out.Int32(block.ordinal);
    out.Int32(block.eventIndex);
    out.Int32(block.groupNumber);
    out.Int16(block.modified);
    out.Int32(0);
    out.Int16(block.cellX);
    out.Int16(block.cellY);
    out.Int16(block.keep);
    out.Int16(block.cellSelected);
    out.Int16(block.editable);
}

FieldCommonBlock ReadFieldCommon(ByteReader& in)
{
    FieldCommonBlock block;
    // Every skip must match the width of the filler that WriteFieldCommon puts at this place.
    in.Skip(sizeof(std::int16_t));
    block.pictureWidth = in.Int16();
    in.Skip(sizeof(std::int16_t));
    block.kind = in.Int16();
    in.Skip(FIELD_RESERVED_SIZE);
    block.ordinal = in.Int32();
    block.eventIndex = in.Int32();
    block.groupNumber = in.Int32();
    block.modified = in.Int16() != 0;
    in.Skip(sizeof(std::int32_t));
    block.cellX = in.Int16();
    block.cellY = in.Int16();
    block.keep = in.Int16() != 0;
    block.cellSelected = in.Int16() != 0;
    block.editable = in.Int16() != 0;
    return block;
}

Bytes PackNameTable(const std::vector<std::string>& names)
{
    ByteWriter out;
    // A name's position is its only link to its record, so the order must be kept.
    for (const std::string& name : names)
        out.Text(name, NAME_SLOT_SIZE);
    return out.Take();
}

std::vector<std::string> UnpackNameTable(ByteView record)
{
    std::vector<std::string> names;
    ByteReader in{record};
    // A trailing piece shorter than a slot is ignored. The size limit keeps the keys derived from
    // positions below 1,000,000, where the first group's keys begin.
    while (in.Remaining() >= NAME_SLOT_SIZE && names.size() < MAX_NAMED_RECORDS) {
        std::string name = in.Text(NAME_SLOT_SIZE);
        // An empty slot ends the table, even if more slots follow.
        if (name.empty())
            break;
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> UnpackPaintList(ByteView record)
{
    std::vector<std::string> names;
    // Names end with a zero byte and an empty name ends the list: A, 0, B, C, 0, 0 gives A and BC.
    for (std::string_view rest = AsText(record); !rest.empty() && rest.front() != '\0';) {
        names.emplace_back(rest.substr(0, rest.find('\0')));
        // The last name may lack its zero byte; the minimum then stops the removal at the end of
        // the data.
        rest.remove_prefix(std::min(rest.size(), names.back().size() + 1));
    }
    return names;
}

std::string PaintRecordName(int eventId, int image)
{
    return "Paint<" + std::to_string(eventId) + "," + std::to_string(image) + ">";
}
