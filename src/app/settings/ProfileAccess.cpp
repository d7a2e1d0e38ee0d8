#include "shared/Configuration.h"

#include "job/files/JobPaths.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Profile.h"

std::string SettingsPath()
{
    return MakeProgramPath(SETTINGS_FILE_NAME);
}

void ProfileInit()
{
    ToolkitProfile().SetFile(SETTINGS_FILE_NAME);
    ToolkitProfile().SetSection("Default");
}

void ProfileTerm()
{
    ToolkitProfile() = {};
}

std::string ProfileGetString(const std::string& section, const std::string& key, const std::string& fallback)
{
    return ToolkitProfile().WithSection(section).Read(key).value_or(fallback);
}

int ProfileGetInt(const std::string& section, const std::string& key, int fallback)
{
    return ToolkitProfile().WithSection(section).ReadInt(key, fallback);
}

bool ProfileGetFlag(const std::string& section, const std::string& key, bool fallback)
{
    return EqualsNoCase(ProfileGetString(section, key, fallback ? "TRUE" : "FALSE"), "TRUE");
}

void ProfileWriteString(const std::string& section, const std::string& key, const std::string& value)
{
    ToolkitProfile().WithSection(section).Write(key, value);
}

void ProfileWriteInt(const std::string& section, const std::string& key, int value)
{
    ProfileWriteString(section, key, std::to_string(value));
}
