// The rows of which the editors' attribute pages are made. Each begins with its label and is 12 units high.
#pragma once

#include "platform/controls/ControlStyles.h"

#define ROW_LABEL(text, x, y) LTEXT text, -1, x, y + 2, 38, 8

#define NUMBER_ROW(text, id, x, y)                                                                                     \
    ROW_LABEL(text, x, y)                                                                                              \
    EDITTEXT id, x + 40, y, 30, 12, ES_AUTOHSCROLL CONTROL "", id - 1, "KTPos", 0, x + 70, y, 10, 12

#define COLOUR_ROW(text, id, x, y)                                                                                     \
    ROW_LABEL(text, x, y)                                                                                              \
    CONTROL "", id, "KTBtn", KTB_PUSH | WS_TABSTOP, x + 40, y, 40, 12
