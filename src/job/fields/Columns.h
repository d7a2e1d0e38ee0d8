// The columns of a row: their widths, and the field that serves each.
#pragma once

#include "job/fields/EventField.h"
#include "job/pictures/CellPictures.h"

#include <memory>

constexpr int CELL_SPACING = 2;

// Design widths. The name or the comment takes what the others leave, and the transition grows with the list.
constexpr int NAME_WIDTH = 120;
constexpr int TRANSITION_WIDTH = 72;
constexpr int PATTERN_WIDTH = 28;
constexpr int FRAMES_WIDTH = 58;
constexpr int SIZE_WIDTH = 55;
constexpr int WAIT_WIDTH = 66;
constexpr int CHANNELS_WIDTH = 55;
constexpr int TIME_WIDTH = 68;
constexpr int TRIGGER_WIDTH = 87;
constexpr int BUTTON_WIDTH = 72;

// What a page's row needs from its length cell on, and from its pattern cell on.
constexpr int WIDTH_FROM_FRAMES =
    FRAMES_WIDTH + SIZE_WIDTH + WAIT_WIDTH + 3 * CELL_SPACING + CHANNELS_WIDTH + SYMBOL_WIDTH + 3 * TIME_WIDTH;
constexpr int WIDTH_FROM_PATTERN = PATTERN_WIDTH + 1 + WIDTH_FROM_FRAMES;

// The fields that nothing outside this folder needs by their class. Each maker gives null for another's kind.
std::unique_ptr<CEventField> MakeEffectField(CRollEvent& event, FieldKind kind); // transition, pattern, button
std::unique_ptr<CEventField> MakeItemField(CRollEvent& event, FieldKind kind);   // size, wait, channels, spacer
std::unique_ptr<CEventField> MakeHeaderField(CRollEvent& event, FieldKind kind); // number, trigger, expand arrow
