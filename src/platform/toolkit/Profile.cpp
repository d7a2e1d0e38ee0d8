#include "platform/toolkit/Profile.h"

#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"

#include <windows.h>

#include <array>
#include <cstdlib>

Profile::Profile(const std::string& fileName, std::string section) : m_section{std::move(section)}
{
    SetFile(fileName);
}

void Profile::SetFile(const std::string& fileName)
{
    m_path = fileName.empty() || IsAbsolutePath(fileName) ? fileName : JoinPath(ProgramFolder(), fileName);
}

Profile Profile::WithSection(const std::string& section) const
{
    return {m_path, section.empty() ? m_section : section};
}

std::optional<std::string> Profile::Read(const std::string& key) const
{
    if (m_path.empty())
        return std::nullopt;
    // The system cannot tell an absent key from an empty value, except through a default that no file holds.
    constexpr std::string_view absent = "\x01";
    std::array<char, 2048> value{};
    GetPrivateProfileString(m_section.c_str(), key.c_str(), absent.data(), value.data(), value.size(), m_path.c_str());
    if (value.data() == absent)
        return std::nullopt;
    return value.data();
}

int Profile::ReadInt(const std::string& key, int fallback) const
{
    const auto value = Read(key);
    return value && !value->empty() ? ParseProfileNumber(*value) : fallback;
}

bool Profile::Write(const std::string& key, const std::string& value) const
{
    return !m_path.empty() && WriteIniEntry(m_path, m_section, key, value);
}

Profile& ToolkitProfile()
{
    static Profile profile;
    return profile;
}

int ParseProfileNumber(const std::string& text)
{
    return static_cast<int>(std::strtoll(text.c_str(), nullptr, 0));
}
