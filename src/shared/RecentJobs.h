// The jobs last opened or saved, newest first. The settings file holds the list, and the menus are built from it.
#pragma once

#include <optional>
#include <string>

void AddRecentJob(const std::string& path);

// The path of the entry with that command id.
std::optional<std::string> GetRecentJobName(unsigned command);
