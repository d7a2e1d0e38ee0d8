#pragma once

#include <windows.h>

#include <type_traits>
#include <typeinfo>

/// Any process can send us any lParam, so a pointer in a message is honoured only while its sender vouches for it:
///
///     TakeParams params;
///     SendMessage(window, WM_COMMAND, ID_TAKE, LiveRecord{params});   // lives to the end of the call
///     ...
///     if (auto* params = FindLiveRecord<TakeParams>(lParam))          // null for anything else
///
/// The types must match exactly, const aside. Any thread may use it.
class LiveRecord {
public:
    template <class Record>
    explicit LiveRecord(Record& record) : LiveRecord(&record, typeid(Record))
    {
    }
    LiveRecord(const LiveRecord&) = delete;
    LiveRecord& operator=(const LiveRecord&) = delete;
    ~LiveRecord();

    LPARAM Param() const { return reinterpret_cast<LPARAM>(m_address); }
    operator LPARAM() const { return Param(); }

    static bool IsLive(LPARAM param, const std::type_info& type);

private:
    LiveRecord(const void* address, const std::type_info& type);

    const void* m_address;
    const std::type_info& m_type;
};

/// The record behind an lParam, or null unless a LiveRecord of that type vouches for it.
template <class Record>
Record* FindLiveRecord(LPARAM param)
{
    return LiveRecord::IsLive(param, typeid(Record)) ? reinterpret_cast<Record*>(param) : nullptr;
}
