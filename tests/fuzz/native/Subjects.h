#pragma once

#include "platform/base/Bytes.h"

#include <span>
#include <string_view>
#include <vector>

// A parser to be fuzzed.
struct Subject {
    std::string_view name;
    std::vector<Bytes> (*seeds)(); // sound inputs to start from
    void (*parse)(ByteView input); // aborts when a promise of the parser is broken
};

std::span<const Subject> Subjects();
