// The keys of a job file's records and the layouts of those that events write (docs/file-formats.md).
// The readers accept any bytes.
#pragma once

#include "platform/base/Bytes.h"

#include <cstdint>
#include <string>
#include <vector>

using JobRecordKey = std::uint32_t;

constexpr JobRecordKey KEY_EVENT_COUNTER = 3;
constexpr JobRecordKey KEY_START_EVENT = 4;
constexpr JobRecordKey KEY_EDITOR_DATA = 5;
constexpr JobRecordKey KEY_TIME_CODE_OFFSET = 6;
constexpr JobRecordKey KEY_NAME_INDEX = 7;
constexpr JobRecordKey KEY_VERSION = 9;
constexpr JobRecordKey KEY_NAME_TABLE = 99'999;
constexpr JobRecordKey KEY_FIRST_NAMED_RECORD = 100'000;

constexpr JobRecordKey KEYS_PER_GROUP = 1'000'000;
constexpr JobRecordKey KEYS_PER_EVENT = 1'000;

// Offsets from a group's key, which itself holds the group's picture.
constexpr JobRecordKey GROUP_WORK_BLOCK = 10;

// Offsets from an event's key, which itself holds the event's header.
constexpr JobRecordKey EVENT_PICTURE_RECORD = 100;
constexpr JobRecordKey EVENT_WORK_RECORD = 100; // comments, button cues and switcher events
constexpr JobRecordKey EVENT_LAYOUT_RECORD = 110;
constexpr JobRecordKey EVENT_BLOCK_9_RECORD = 111;
constexpr JobRecordKey EVENT_BLOCK_8_RECORD = 112;
constexpr JobRecordKey EVENT_DVE_RECORD = 120;
constexpr JobRecordKey EVENT_PAINT_LIST_RECORD = 130;
constexpr JobRecordKey EVENT_FIELD_RECORDS = 200; // plus the field's ordinal

// Beyond these, an event would take the next group's keys, or a key would not fit 31 bits.
constexpr int MAX_GROUP_EVENTS = 999; // the header included
constexpr int MAX_GROUPS = 2146;

constexpr int JOB_VERSION = 110;

constexpr JobRecordKey GroupKey(int group)
{
    return static_cast<JobRecordKey>(group) * KEYS_PER_GROUP;
}

constexpr JobRecordKey EventKey(int group, int index)
{
    return GroupKey(group) + static_cast<JobRecordKey>(index) * KEYS_PER_EVENT;
}

// The record under an event's key.
struct EventHeaderBlock {
    std::int16_t kind = 0;
    bool isHeader = false;
    bool selected = false;
    bool wasSelected = false;
    std::int32_t index = 0;
    std::int32_t groupNumber = 0;
    bool hasNext = false;
    std::string onlineFile;
    std::uint32_t rendered = 0;
    std::uint32_t saved = 0;
};

Bytes PackEventHeader(const EventHeaderBlock& header);
// What a short record lacks reads as zero.
EventHeaderBlock UnpackEventHeader(ByteView record);

// The start of every field's record; the field's value follows it.
struct FieldCommonBlock {
    std::int16_t pictureWidth = 0;
    std::int16_t kind = 0;
    std::int32_t ordinal = 0;
    std::int32_t eventIndex = 0;
    std::int32_t groupNumber = 0;
    bool modified = false;
    std::int16_t cellX = 0;
    std::int16_t cellY = 0;
    bool keep = false; // a record with this flag is not applied
    bool cellSelected = false;
    bool editable = true;
};

void WriteFieldCommon(ByteWriter& out, const FieldCommonBlock& block);
FieldCommonBlock ReadFieldCommon(ByteReader& in);

// The name table: the record of the n-th name lies under KEY_FIRST_NAMED_RECORD + n.
constexpr std::size_t NAME_SLOT_SIZE = 256;
constexpr std::size_t MAX_NAMED_RECORDS = KEYS_PER_GROUP - KEY_FIRST_NAMED_RECORD;
Bytes PackNameTable(const std::vector<std::string>& names);
std::vector<std::string> UnpackNameTable(ByteView record);

// The record names in a paint list.
std::vector<std::string> UnpackPaintList(ByteView record);
std::string PaintRecordName(int eventId, int image);
