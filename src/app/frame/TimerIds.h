// Which id the frame's one-second timer runs under.
#pragma once

#include <concepts>

/// The frame keeps -1 while it has no timer; 0 means that the system accepted none of the ids.
constexpr int NO_FRAME_TIMER = -1;
constexpr int FIRST_FRAME_TIMER_ID = 2;
constexpr int LAST_FRAME_TIMER_ID = 15;

/// Tries the ids in turn: another part of the program or an editor library may already use one on the frame.
template <std::predicate<int> Accept>
int ChooseFrameTimerId(Accept&& accept)
{
    for (int id = FIRST_FRAME_TIMER_ID; id <= LAST_FRAME_TIMER_ID; ++id) {
        if (accept(id))
            return id;
    }
    return 0;
}
