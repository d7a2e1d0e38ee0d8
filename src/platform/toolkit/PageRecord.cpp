/*
 * Keeps a page's stored values by key, so that they can be read without its window. ReadPageRecord
 * fills the record from the dialog's bindings, and the typed readers all look their key up through
 * Find.
 */
#include "platform/base/Text.h"
#include "platform/toolkit/Binding.h"
#include "platform/toolkit/PageBindings.h"

#include <algorithm>

void PageRecord::Add(std::string key, std::string value, std::string fallback)
{
    m_entries.push_back({std::move(key), std::move(value), std::move(fallback)});
}

const PageRecord::Entry* PageRecord::Find(std::string_view key) const
{
    // Sections are not kept, so where a key occurs twice the entry added first is the one found.
    const auto found =
        std::ranges::find_if(m_entries, [key](const Entry& each) { return EqualsNoCase(each.key, key); });
    return found == m_entries.end() ? nullptr : &*found;
}

std::string PageRecord::Text(std::string_view key) const
{
    const Entry* const entry = Find(key);
    return entry ? entry->value : std::string{};
}

bool PageRecord::Flag(std::string_view key) const
{
    return toolkit::IsTrue(Text(key));
}

int PageRecord::Number(std::string_view key) const
{
    // A single number is read as a list of one, which gives it the same fallback as NumberAt.
    return NumberAt(key, 0);
}

int PageRecord::NumberAt(std::string_view key, size_t index) const
{
    const Entry* const entry = Find(key);
    return entry ? ParseProfileNumber(toolkit::ListElement(entry->value, entry->fallback, index)) : 0;
}

PageRecord ReadPageRecord(HINSTANCE instance, int dialogId)
{
    PageRecord record;
    for (const toolkit::Binding& binding : toolkit::ReadBindings(instance, dialogId))
        record.Add(binding.key, binding.StoredValue(), binding.fallback);
    return record;
}
