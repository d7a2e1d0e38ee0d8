#pragma once

#include "platform/base/Bytes.h"

#include <cstddef>

// What a put or a get carries.
enum EditorDataCode : int {
    EDC_RENDERED = -1,    // the editor has rendered the current event's on-line file
    EDC_PICTURE = 0,      // the page's thumbnail: a packed DIB
    EDC_PRELOAD = 1,      // data to keep in locked memory until the take
    EDC_SCRAP_DATA = 2,   // the layout record of a page on its way to the scrap book
    EDC_PAINT_LIST = 3,   // the names of the scrap-book pictures that the job must keep for the page
    EDC_PENDING_4 = 4,    // mailbox
    EDC_PENDING_5 = 5,    // mailbox
    EDC_IMAGE = 7,        // the full-size packed DIB of an object on its way to the scrap book
    EDC_BLOCK_8 = 8,      // the page's animation
    EDC_BLOCK_9 = 9,      // a further block of the page
    EDC_LAYOUT = 10,      // put and getEventData: the layout record
    EDC_ONLINE_PATH = 10, // getCopy: the current event's on-line file
    EDC_PAGE_PATH = 11,   // text without terminator: the background's name, else the first line of the page
    EDC_TIMES = 13,       // in and out times as a record
    EDC_TIMES_TEXT = 14,  // text without terminator that ends in "<in> <out>"
    EDC_JOB_DATA = 20,    // job-level editor data
    EDC_LAST = 99,
};

// The last bytes of a layout record and of an animation block are spare, and take no part in a change test.
constexpr std::size_t EDITOR_BLOCK_SPARE_BYTES = 16;
// 16-bit words of a layout record that the program touches.
constexpr std::size_t LAYOUT_CHANGE_COUNT_OFFSET = 4;
constexpr std::size_t LAYOUT_TITLE_TYPE_OFFSET = 10;
// The 32-bit duration in frames in an EDC_BLOCK_8.
constexpr std::size_t ANIMATION_FRAMES_OFFSET = 32;

// The editors' only way to the job. Blocks own their memory, so nothing has to be handed back to be freed; an empty
// block stands for none. Unless an event is named, a call acts on the callback event, else on the current event.
struct EditorDataCallbacks {
    // Stores data under an EditorDataCode.
    int (*put)(int code, ByteView data) = nullptr;
    // The event's animation block for EDC_BLOCK_8, its working block for EDC_LAYOUT. Without a buffer it reports the
    // size; with one it copies at most *size bytes. Non-zero when there is such a block.
    int (*getEventData)(void* event, int code, void* buffer, int* size) = nullptr;
    // Hands over a whole block.
    int (*putGlobal)(int code, Bytes block) = nullptr;
    // A mailbox, the on-line path, or what getGlobal gives.
    Bytes (*getCopy)(int code) = nullptr;
    // A copy of an effect's data, of a page's block 8 or 9, or of the job-level data.
    Bytes (*getGlobal)(int code) = nullptr;
    // getEventData without an event.
    int (*get)(int code, void* buffer, int* size) = nullptr;
};
