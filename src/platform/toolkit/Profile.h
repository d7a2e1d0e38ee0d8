#pragma once

#include <optional>
#include <string>

// One section of an INI file.
class Profile {
public:
    Profile() = default;
    Profile(const std::string& fileName, std::string section);

    // A bare file name means the file of that name in the program folder. An empty one detaches the profile.
    void SetFile(const std::string& fileName);
    void SetSection(std::string section) { m_section = std::move(section); }

    // The same file with another section; an empty name keeps the section.
    Profile WithSection(const std::string& section) const;

    // Nothing when the key is absent.
    std::optional<std::string> Read(const std::string& key) const;
    // Decimal, "0x" hexadecimal or "0" octal. The fallback stands in for an absent or empty value.
    int ReadInt(const std::string& key, int fallback) const;
    bool Write(const std::string& key, const std::string& value) const;

private:
    std::string m_path;
    std::string m_section;
};

// The program-wide profile context.
Profile& ToolkitProfile();

// Decimal, "0x" hexadecimal or "0" octal; a flag word may use all 32 bits.
int ParseProfileNumber(const std::string& text);

// The name of the program's settings file.
constexpr char SETTINGS_FILE_NAME[] = "tessal.ini";
