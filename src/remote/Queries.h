#pragma once

// The verb "get".

#include "job/events/RollEvent.h"
#include "remote/Language.h"

#include <optional>

// Where the walks stand that take several queries. All clients share them.
struct QueryCursors {
    std::optional<int> storeImage; // of "first", "scrollimage" and "next"
    int lastSelected = 0;          // of "firstselected" and "nextselected"
    EventRef jobImageEvent;        // of the job-image queries
};

ControlAnswer RunGetVerb(const ControlCommand& command, QueryCursors& cursors);
