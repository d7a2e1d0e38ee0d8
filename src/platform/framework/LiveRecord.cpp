#include "platform/framework/LiveRecord.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

std::mutex g_mutex;
std::vector<const LiveRecord*> g_records;

} // namespace

LiveRecord::LiveRecord(const void* address, const std::type_info& type) : m_address(address), m_type(type)
{
    const std::scoped_lock lock{g_mutex};
    g_records.push_back(this);
}

LiveRecord::~LiveRecord()
{
    const std::scoped_lock lock{g_mutex};
    std::erase(g_records, this);
}

bool LiveRecord::IsLive(LPARAM param, const std::type_info& type)
{
    const std::scoped_lock lock{g_mutex};
    return std::ranges::any_of(
        g_records, [&](const LiveRecord* record) { return record->Param() == param && record->m_type == type; });
}
