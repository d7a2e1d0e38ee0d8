#pragma once

#include <string>

// Sets the default value of a key under HKEY_CLASSES_ROOT. That needs elevation; without it the value goes to the
// user's own classes, which Windows merges in.
void SetClassesValue(const std::string& key, const std::string& value);
