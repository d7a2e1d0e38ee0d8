/*
 * Gives tests a fixture that builds a job in the global list of groups, where AddGroup must come
 * before AddEvent, which adds to the last group.
 */
#pragma once

#include "job/Environment.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"

#include <gtest/gtest.h>

// A job at 25 frames a second that a test puts together row by row.
class SmallJob : public testing::Test {
protected:
    void TearDown() override { DeleteGroups(); }

    static CRollEvent& AddGroup(int trigger = TRIGGER_TIME_CODE)
    {
        auto group = std::make_unique<CEventGroup>(MakeEvent(EVENT_GROUP_HEADER, nullptr, true));
        // The list's size is the index after its last group. The list takes over the group, whose
        // first event is the header.
        CRollEvent& header = *LinkGroup(static_cast<int>(JobGroupList().size()), std::move(group))->m_pFirstEvent;
        header.SetValue(FIELD_TRIGGER, trigger);
        return header;
    }

    static CRollEvent& AddEvent(int kind, int frames = 0, int wait = 0)
    {
        CRollEvent& event = *LastGroup()->InsertAt(LastGroup()->Size() + 1, MakeEvent(kind));
        event.SetValue(FIELD_FRAMES, frames);
        event.SetValue(FIELD_WAIT, wait);
        return event;
    }

    ScopedValue<int> m_rate{g_nFrameRate, 25};
};
