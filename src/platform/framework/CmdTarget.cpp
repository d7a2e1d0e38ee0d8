/*
 * Looks up handlers in flat tables where a class's own entries come before its base's, so a search
 * from the front meets the derived handler first.
 */
#include "platform/framework/CmdTarget.h"

#include <algorithm>

MessageMap::MessageMap(const MessageMap& base, std::vector<Entry> entries) : m_entries(std::move(entries))
{
    m_entries.insert(m_entries.end(), base.m_entries.begin(), base.m_entries.end());
}

const MessageMap::Entry* MessageMap::FindMessage(UINT message) const
{
    const auto found = std::ranges::find_if(m_entries, [message](const Entry& entry) {
        return entry.kind == Entry::Kind::Message && entry.first == message;
    });
    return found == m_entries.end() ? nullptr : &*found;
}

bool MessageMap::Dispatch(CCmdTarget& target, const CommandMessage& command) const
{
    const Entry::Kind kind = command.update ? Entry::Kind::Update : Entry::Kind::Command;
    return std::ranges::any_of(m_entries, [&](const Entry& entry) {
        // The handler comes last, once kind, code and id have matched, because calling it carries
        // out the command. If it returns false, any_of goes on to the next entry, such as a base
        // class's handler for the same id.
        return entry.kind == kind && entry.code == command.code && entry.first <= command.id &&
               command.id <= entry.last && entry.onCommand(target, command);
    });
}

bool CCmdTarget::OnCmdMsg(const CommandMessage& command)
{
    return GetMessageMap().Dispatch(*this, command);
}

const MessageMap& CCmdTarget::GetMessageMap() const
{
    static const MessageMap empty;
    return empty;
}
