// The small integers by which the sequencer speaks of transitions, patterns and triggers, and the tables between
// them. Values come from files and clients: the functions here accept any number.
#pragma once

#include <array>
#include <bitset>

class CRollEvent;

// The value of a transition field: a position in the editor's transition box.
enum TransitionIndex : int {
    TRANSITION_CUT,
    TRANSITION_WIPE,
    TRANSITION_TILE,
    TRANSITION_LOUVRE,
    TRANSITION_DISSOLVE,
    TRANSITION_PUSH,
    TRANSITION_CG_EFFECT,
    TRANSITION_HW_EFFECT,
    TRANSITION_COMMENT,
    TRANSITION_COUNT
};

// The effect family, which decides conversions, pattern ranges and the pattern page.
enum EventKindClass : int {
    KIND_CLASS_CUT = 0,
    KIND_CLASS_WIPE = 1,
    KIND_CLASS_TILE = 2,
    KIND_CLASS_LOUVRE = 3,
    KIND_CLASS_ROLL = 4,
    KIND_CLASS_CRAWL = 5,
    KIND_CLASS_DVE = 6,
    KIND_CLASS_SWITCHER = 7,
    KIND_CLASS_COMMENT = 8,
    KIND_CLASS_CROSS_FADE = 9,
    KIND_CLASS_REVEAL = 10,
    KIND_CLASS_EXTERNAL_DVE = 11,
    KIND_CLASS_PUSH = 13,
    KIND_CLASS_CG_EFFECT = 14,
    KIND_CLASS_HW_EFFECT = 15,
    KIND_CLASS_SPARE = 16,
};

enum TriggerType : int {
    TRIGGER_MANUAL,
    TRIGGER_TIMED,
    TRIGGER_GPI,
    TRIGGER_TIME_CODE,
    TRIGGER_PC_CLOCK,
    TRIGGER_COUNT
};

// Where an event's output is played from.
enum OutputSource : int {
    SOURCE_DISK,
    SOURCE_MEMORY,
    SOURCE_REMOTE
};

// The pages of the editor's effect buttons.
enum PatternPage : int {
    PATTERN_PAGE_RESET = -1,
    PATTERN_PAGE_FIRST = 0,
    PATTERN_PAGE_SECOND = 1,
    PATTERN_PAGE_DVE = 2,
    PATTERN_PAGE_CUTS = 3,
    PATTERN_PAGE_SINGLE = 4,
    PATTERN_PAGE_REVEALS = 5,
};

// Pattern numbers: two pages of wipes, then the DVE effects, the cuts and the reveals.
constexpr int PATTERNS_PER_PAGE = 32;
constexpr int PATTERN_FIRST_DVE = 64;
constexpr int PATTERN_KEYED_CUT = 96;
constexpr int PATTERN_NON_KEYED_CUT = 97;
constexpr int PATTERN_FIRST_REVEAL = 128;
constexpr int PATTERN_COUNT = 160;

inline constexpr std::array<const char*, TRANSITION_COUNT> g_aszTransitionNames{
    "Cut", "Wipe", "Tile", "Louvre", "Dissolve", "Push", "CG Effect", "HW Effect", "Comment"};

// The still store offers the transitions up to Push.
constexpr int STORE_TRANSITION_COUNT = TRANSITION_PUSH + 1;

inline constexpr std::array<const char*, TRIGGER_COUNT> g_aszTriggerNames{"Manual", "Timed", "GPI Trigger", "Time Code",
                                                                          "PC Clock"};

// Out of range is Cut, or Manual.
TransitionIndex BoundTransition(int transition);
TriggerType BoundTrigger(int trigger);
const char* TransitionName(int transition);
const char* TriggerName(int trigger);

// Transition index -> kind index -> class. A kind index is a row of the table of effect kinds.
int KindIndexOfTransition(int transition);
EventKindClass ClassOfKindIndex(int kindIndex);
EventKindClass ClassOfTransition(int transition);

// Whether the trigger goes by the clock, so that its group has times that can be typed.
bool IsTimedTrigger(int trigger);

// Which of the pattern numbers 0 to 63 a class offers on this board; null: all of them.
using PatternTable = std::bitset<2 * PATTERNS_PER_PAGE>;
const PatternTable* PatternTableForClass(EventKindClass kindClass);
bool IsPatternAvailable(EventKindClass kindClass, int pattern);
int FirstAvailablePattern(EventKindClass kindClass);

// Brings a pattern number, or an event's, into the range of its class. The field is not marked modified.
int NormalizePattern(EventKindClass kindClass, int pattern);
void NormalizePatternNumber(CRollEvent* event);
