#pragma once

#include "job/JobState.h"
#include "job/Sites.h"
#include "job/files/JobPaths.h"
#include "job/files/JobStorage.h"
#include "job/list/EventClipboard.h"
#include "job/list/JobEvents.h"
#include "job/list/Numbering.h"
#include "platform/base/Scope.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

// An open, empty job in a folder of its own, with a frame, a strip and a CG editor that note what they are asked.
class JobFixture : public testing::Test, FrameSite, JobStripSite, TitleEditorSite {
protected:
    JobFixture()
    {
        g_pFrameSite = this;
        g_pJobStripSite = this;
        g_pTitleEditorSite = this;
        g_nEventCounter = 0;
        OpenFile("NEWS.TLJ");
    }

    ~JobFixture() override
    {
        g_EventClipboard.Clear();
        DeleteGroups();
        CloseJobDatabase();
        g_pFrameSite = nullptr;
        g_pJobStripSite = nullptr;
        g_pTitleEditorSite = nullptr;
    }

    void OpenFile(const std::string& name)
    {
        CloseJobDatabase();
        g_szJobPath = folder.File(name);
        g_hJobDb = DbOpen(g_szJobPath);
        CreateOnlineFolder(g_szJobPath);
    }

    void Reload()
    {
        std::optional<GroupList> groups = LoadJobRecords({});
        ASSERT_TRUE(groups);
        AdoptLoadedJob(std::move(*groups));
    }

    // A job as text: '|' parts the groups, '-' marks a collapsed one, '%' is a comment, '*' a DVE event and any
    // other character a page of that name.
    static void Build(std::string_view outline)
    {
        DeleteGroups();
        for (const std::string& items : Split(outline, "|")) {
            CEventGroup* group =
                LinkGroup(CountGroups(), std::make_unique<CEventGroup>(MakeEvent(EVENT_GROUP_HEADER, nullptr, true)));
            for (const char item : items) {
                const int kind = item == '%' ? EVENT_COMMENT : item == '*' ? EVENT_DVE : EVENT_LAYOUT;
                if (item == '-')
                    group->SetExpanded(false);
                else
                    group->InsertAt(group->Size() + 1, MakeEvent(kind, std::string(1, item).c_str()));
            }
        }
        ClearModifiedMarks();
    }

    // The job in the same form, a page without a name as '_'. It follows the links and checks the numbers on its way.
    static std::string Outline()
    {
        std::string outline;
        int number = 0;
        for (const CEventGroup* group = g_pFirstGroup; group; group = group->m_pNext) {
            outline += std::string(number > 0 ? "|" : "") + (group->m_bExpanded ? "" : "-");
            EXPECT_EQ(group->m_pFirstEvent->Value(FIELD_NUMBER), ++number);
            int index = 0;
            for (const CRollEvent* event = group->m_pFirstEvent; event; event = event->m_pNext) {
                EXPECT_EQ(event->GetKey(), number * 1'000'000 + ++index * 1000);
                EXPECT_EQ(event->m_pGroup, group);
                if (event->IsPage())
                    outline += event->Label().empty() ? "_" : event->Label();
                else if (index > 1)
                    outline += event->m_nKind == EVENT_COMMENT ? '%' : '*';
            }
        }
        return outline;
    }

    static CRollEvent* Page(char name)
    {
        for (CRollEvent* event : AllEvents()) {
            if (event->Label() == std::string(1, name))
                return event;
        }
        throw std::runtime_error{"no such page"};
    }

    void GoTo(int position) { SelectItem(position, 0, false); }

    ScratchFolder folder;
    std::vector<std::string> messages;
    int answer = IDOK;
    std::vector<std::string> commands; // "997 b": a command to the CG editor, and the callbacks' event
    int released = 0;

private:
    int ShowMessage(const std::string& text, UINT) override
    {
        messages.push_back(text);
        return answer;
    }
    bool IsRunPanelShowing() const override { return false; }
    void UpdateEventMenu() override {}
    void ShowSequencer() override {}

    void RefreshTiles(int, bool) override {}
    void InvalidateTiles() override {}
    void SelectItem(int item, int, bool) override { m_nCurrentItem = item; }
    void ClampCurrentItem(int limit) override { m_nCurrentItem = std::min(m_nCurrentItem, limit); }

    LRESULT SendCommand(UINT command, LPARAM) override
    {
        if (g_pCallbackEvent)
            commands.push_back(std::to_string(command) + " " + g_pCallbackEvent->Label());
        return 1;
    }
    void ReleasePrerendered(CRollEvent&) override { ++released; }
    int LayoutType(ByteView) override { return 0; }
    double SpeedFromDuration(int milliseconds) override { return milliseconds > 0 ? 6000.0 / milliseconds : 0; }
    int DurationFromSpeed(double speed) override { return speed > 0 ? static_cast<int>(6000 / speed) : 0; }
};
