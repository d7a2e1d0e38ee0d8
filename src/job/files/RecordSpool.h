// The writes of a save, made where the job lives and carried out where the file is written.
#pragma once

#include "job/files/JobRecords.h"
#include "job/files/NamedRecords.h"
#include "platform/base/Bytes.h"
#include "platform/recorddb/RecordDb.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A record under its key. Most are refused when the drive lacks room for twice their size and a little more.
struct SpooledRecord {
    JobRecordKey key;
    Bytes data;
    bool needsRoom;
};

// A record known by its name, which the name table of the file being written turns into a key.
struct SpooledNamedRecord {
    std::string name;
    Bytes data;
};

// The previous generation's record of that name, when it has one.
struct CarriedRecord {
    std::string name;
};

// The previous generation's paint images of an event, from the first up to the first that it lacks.
struct CarriedPaintImages {
    int eventId;
};

// The table of the names written so far. It ends the named records of a pass.
struct SpooledNameTable {};

using SpooledWrite =
    std::variant<SpooledRecord, SpooledNamedRecord, CarriedRecord, CarriedPaintImages, SpooledNameTable>;
using SpooledWrites = std::vector<SpooledWrite>;

// Collects the writes in the order in which the job makes them. It touches no file, so that the thread that serves the
// operator can fill it while another writes what it took before.
class RecordSpool {
public:
    template <typename Write>
    void Add(Write write)
    {
        m_writes.emplace_back(std::in_place_type<Write>, std::move(write));
    }
    // Ends an event's writes.
    void EndEvent() { ++m_events; }

    // What was added since the last take, and the events that it ends.
    SpooledWrites Take() { return std::exchange(m_writes, {}); }
    int TakeEvents() { return std::exchange(m_events, 0); }

private:
    SpooledWrites m_writes;
    int m_events = 0;
};

// Asking Windows for the free space costs more than writing a record, so it is asked once for many of them.
class RoomOnDrive {
public:
    // Whether the drive of the handle's file has room for twice the size and a little more; counts the size as used.
    bool Take(DbHandle db, std::size_t size);

private:
    DbHandle m_db = DB_NO_HANDLE;
    std::uint64_t m_left = 0;
};

// Carries spooled writes out into one file, on whichever thread owns its handles. Named records go through the file's
// own name table, and what is carried over comes from the previous generation, which may be no file at all.
class SpoolWriter {
public:
    SpoolWriter(DbHandle target, DbHandle previous);

    // Stops at the first write that fails, and from then on fails at once.
    [[nodiscard]] bool Write(const SpooledWrites& writes);

private:
    bool Apply(const SpooledRecord& record);
    bool Apply(const SpooledNamedRecord& record);
    bool Apply(const CarriedRecord& record);
    bool Apply(const CarriedPaintImages& images);
    bool Apply(const SpooledNameTable&) { return m_table.Write(); }
    bool WriteNamed(const std::string& name, ByteView data);

    DbHandle m_target;
    NameTable m_table;
    NameTable m_previous;
    RoomOnDrive m_room;
    bool m_failed = false;
};
