/*
 * Turns a transition number into a row of the effect table, the row into a class, and the class
 * into the set of patterns it may use. Input that names no transition, trigger or row falls back
 * to the first entry, so callers can pass raw numbers. The pattern functions look up the bit table
 * of a class anew at each call and read g_nBoardType there, so the same class and pattern can give
 * different results on different boards.
 */
#include "job/ValueTables.h"

#include "job/Environment.h"
#include "job/events/RollEvent.h"

#include <algorithm>

namespace {

// The family of each row of the table of effect kinds.
constexpr std::array<EventKindClass, 16> g_aEventKinds{
    KIND_CLASS_CUT,        KIND_CLASS_WIPE,      KIND_CLASS_TILE,      KIND_CLASS_LOUVRE,
    KIND_CLASS_CROSS_FADE, KIND_CLASS_ROLL,      KIND_CLASS_CRAWL,     KIND_CLASS_DVE,
    KIND_CLASS_SWITCHER,   KIND_CLASS_COMMENT,   KIND_CLASS_REVEAL,    KIND_CLASS_EXTERNAL_DVE,
    KIND_CLASS_PUSH,       KIND_CLASS_CG_EFFECT, KIND_CLASS_HW_EFFECT, KIND_CLASS_SPARE,
};

// Indexed by TransitionIndex and yields a row of g_aEventKinds, not an EventKindClass. Push,
// transition 5, gives row 12, and that row holds KIND_CLASS_PUSH, whose own value is 13.
constexpr std::array<int, TRANSITION_COUNT> g_anTransitionKind{0, 1, 2, 3, 4, 12, 13, 14, 9};

// Bit n stands for pattern n.
constexpr PatternTable g_abLouvrePatterns{0x1090'7F7F};                // 0-6, 8-14, 20, 23, 28
constexpr PatternTable g_abWipePatterns5100{0xFFFF'FFFF'7FFF'FFFFULL}; // all but 31
constexpr PatternTable g_abTilePatterns{0x7FFF'FFFF};                  // 0-30
constexpr PatternTable g_abPushPatterns{0x0A0A};                       // 1, 3, 9, 11
constexpr PatternTable g_abBoard5200Patterns{0x1};

// The table is asked about the position within a page, but the result keeps its page unless it was
// a cut number. For Push, 99 is tested as 3, which the table has, and comes back as 99 - 96 = 3; 7
// is not in the table and becomes 1.
int NormalizeShapePattern(EventKindClass kindClass, int pattern)
{
    if (!IsPatternAvailable(kindClass, pattern % PATTERNS_PER_PAGE))
        pattern = FirstAvailablePattern(kindClass);
    return pattern >= PATTERN_KEYED_CUT ? pattern - PATTERN_KEYED_CUT : pattern;
}

} // namespace

TransitionIndex BoundTransition(int transition)
{
    return transition >= 0 && transition < TRANSITION_COUNT ? TransitionIndex{transition} : TRANSITION_CUT;
}

TriggerType BoundTrigger(int trigger)
{
    return trigger >= 0 && trigger < TRIGGER_COUNT ? TriggerType{trigger} : TRIGGER_MANUAL;
}

const char* TransitionName(int transition)
{
    return g_aszTransitionNames[BoundTransition(transition)];
}

const char* TriggerName(int trigger)
{
    return g_aszTriggerNames[BoundTrigger(trigger)];
}

int KindIndexOfTransition(int transition)
{
    return g_anTransitionKind[BoundTransition(transition)];
}

EventKindClass ClassOfKindIndex(int kindIndex)
{
    return g_aEventKinds[kindIndex >= 0 && kindIndex < std::ssize(g_aEventKinds) ? kindIndex : 0];
}

EventKindClass ClassOfTransition(int transition)
{
    return ClassOfKindIndex(KindIndexOfTransition(transition));
}

bool IsTimedTrigger(int trigger)
{
    return trigger == TRIGGER_TIMED || trigger == TRIGGER_TIME_CODE || trigger == TRIGGER_PC_CLOCK;
}

const PatternTable* PatternTableForClass(EventKindClass kindClass)
{
    // Tested before the class, so on this board the one table holds for each class, even those
    // that otherwise have none.
    if (g_nBoardType == BOARD_TYPE_5200)
        return &g_abBoard5200Patterns;
    switch (kindClass) {
    case KIND_CLASS_WIPE:
        return g_nBoardType == BOARD_TYPE_5100 ? &g_abWipePatterns5100 : nullptr;
    case KIND_CLASS_TILE:
        return &g_abTilePatterns;
    case KIND_CLASS_LOUVRE:
        return &g_abLouvrePatterns;
    case KIND_CLASS_PUSH:
        return &g_abPushPatterns;
    default:
        return nullptr;
    }
}

bool IsPatternAvailable(EventKindClass kindClass, int pattern)
{
    const PatternTable* table = PatternTableForClass(kindClass);
    // The range is checked first because bitset::test throws on a position beyond its size.
    // Without a table any number passes, negative ones too.
    return !table || (pattern >= 0 && pattern < static_cast<int>(table->size()) && table->test(pattern));
}

int FirstAvailablePattern(EventKindClass kindClass)
{
    int pattern = 0;
    // Ends at once with 0 for a class without a table; Push gives 1.
    while (!IsPatternAvailable(kindClass, pattern)) // no table is empty
        ++pattern;
    return pattern;
}

int NormalizePattern(EventKindClass kindClass, int pattern)
{
    switch (kindClass) {
    case KIND_CLASS_CUT:
    case KIND_CLASS_CROSS_FADE:
        // Moves a plain number up into the range of the cuts: 0 becomes 96 and 1 becomes 97, while
        // 97 stays.
        return pattern < PATTERN_KEYED_CUT ? pattern + PATTERN_KEYED_CUT : pattern;
    case KIND_CLASS_WIPE:
    case KIND_CLASS_TILE:
    case KIND_CLASS_LOUVRE:
    case KIND_CLASS_PUSH:
        return NormalizeShapePattern(kindClass, pattern);
    case KIND_CLASS_DVE:
    case KIND_CLASS_SWITCHER:
    case KIND_CLASS_EXTERNAL_DVE:
        if (pattern >= PATTERN_FIRST_DVE)
            return pattern;
        // Numbers below the DVE range are taken as positions on a page: 5 becomes 69, and 40
        // becomes 64 + 8 = 72.
        return PATTERN_FIRST_DVE + (pattern > PATTERNS_PER_PAGE ? pattern % PATTERNS_PER_PAGE : pattern);
    case KIND_CLASS_REVEAL:
        return pattern < PATTERN_FIRST_REVEAL ? pattern + PATTERN_FIRST_REVEAL : pattern;
    default:
        return pattern;
    }
}

void NormalizePatternNumber(CRollEvent* event)
{
    CValueField* pattern = event ? event->ValueField(FIELD_PATTERN) : nullptr;
    // The class comes from the transition, so an event without that field keeps its pattern as it
    // is.
    if (pattern && event->FindField(FIELD_TRANSITION))
        pattern->m_nValue = NormalizePattern(ClassOfTransition(event->Value(FIELD_TRANSITION)), pattern->m_nValue);
}
