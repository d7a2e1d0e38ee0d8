#pragma once

#include <cstdint>

// First argument of ZRP.
constexpr int ZRP_CLOSE = -1;  // releases the board; what is on air stays there
constexpr int ZRP_OPEN = 0;    // opens the board and answers its type
constexpr int ZRP_CONTROL = 1; // the second argument is one of the requests below

constexpr int ZRP_RESET = 0;             // blanks every channel and the preview
constexpr int ZRP_CLEAR = 14;            // blanks the channels of the mask in the third argument
constexpr int ZRP_DATA_SELECTOR = 18;    // accepted, and of no use to a software board
constexpr int ZRP_CHANNEL_COUNT = 21;    // the third argument is the address of an int that receives it
constexpr int ZRP_CODE_SELECTOR = 23;    // as ZRP_DATA_SELECTOR
constexpr int ZRP_STOP = 100;            // completes whatever moves; the output is not blanked
constexpr int ZRP_WANTS_THUMBNAIL = 101; // whether the board fetches stills itself; ours never does

// Board types: `[Board] Type` of tessal.ini.
constexpr int BOARD_TYPE_FIRST = 100; // anything lower means that there is no board
constexpr int BOARD_TYPE_5100 = 5100;
constexpr int BOARD_TYPE_5200 = 5200;

// The control entry of the video board. A request answers 1 when it was carried out, else 0.
int ZRP(int operation, int request, std::intptr_t value);

inline void StopBoard()
{
    ZRP(ZRP_CONTROL, ZRP_STOP, 0);
}
