/*
 * Builds a job in the global list of groups and carries it to or from a file of records. New rows
 * go to the last group, so AddGroup comes before AddEvent and AddPage. Write and Read lend their
 * file to the storage code through g_hJobDb for the length of the call. The methods are static
 * because the job is global, while an object holds the frame rate and deletes the groups when it
 * goes.
 */
#pragma once

#include "job/Environment.h"
#include "job/JobState.h"
#include "job/files/JobStorage.h"
#include "job/list/JobGroups.h"
#include "platform/base/Scope.h"
#include "platform/base/Text.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/page/LayoutRecord.h"

#include <stdexcept>

// The job in this process, at 25 frames a second, which a test puts together row by row or takes from a file.
class SmallJob {
public:
    ~SmallJob() { DeleteGroups(); }

    static CRollEvent& AddGroup(int trigger = TRIGGER_TIME_CODE, const char* name = nullptr)
    {
        auto group = std::make_unique<CEventGroup>(MakeEvent(EVENT_GROUP_HEADER, name, true));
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

    // The page is named after its text.
    static CRollEvent& AddPage(const std::string& text, int titleType = TITLE_STILL)
    {
        CRollEvent& event = AddEvent(EVENT_LAYOUT);
        cg::Page page;
        cg::SetText(page, Widen(text));
        page.type = titleType;
        // The record is made from the page as it is now, so text and type must be set before this.
        event.m_pLayout = cg::EncodeLayout(page);
        event.NameField()->SetName(text);
        return event;
    }

    static void Write(const std::string& path)
    {
        const UniqueDb file{DbOpen(path)};
        // Declared after the file, so the global gets its old value back before the file closes.
        const ScopedValue target{g_hJobDb, file.get()};
        if (!SaveJobRecords(SaveScope::Everything, [] {}))
            throw std::runtime_error{"can't write " + path};
    }

    static void Read(const std::string& path)
    {
        const UniqueDb file{DbOpenToRead(path)};
        const ScopedValue source{g_hJobDb, file.get()};
        // If nothing could be loaded, value() throws and the test fails here.
        AdoptLoadedJob(LoadJobRecords([] {}).value());
    }

private:
    ScopedValue<int> m_rate{g_nFrameRate, 25};
};
