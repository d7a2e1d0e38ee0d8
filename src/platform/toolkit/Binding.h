#pragma once

#include "platform/toolkit/Profile.h"

#include <string>
#include <vector>

#include <windows.h>

namespace toolkit {

// One entry of an IDIALOGDATA resource.
struct Binding {
    int kind = 0;
    int control = 0;
    int count = 0;
    std::string key;
    std::string fallback;
    Profile profile;

    std::string StoredValue() const { return profile.Read(key).value_or(fallback); }
};

std::vector<Binding> ReadBindings(HINSTANCE instance, int dialogId);
// The texts of a control's LISTBOXDATA resource.
std::vector<std::string> ReadListItems(HINSTANCE instance, int control);

bool IsTrue(const std::string& value);
// One element of a comma-separated list, or of the fallback list where the first is too short.
std::string ListElement(const std::string& list, const std::string& fallback, size_t index);

} // namespace toolkit
