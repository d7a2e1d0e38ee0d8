// Which event and tool commands the frame offers in each workspace.

#include "app/frame/EventCommandState.h"
#include "app/frame/MenuBar.h"
#include "platform/base/Handles.h"
#include "shared/Commands.h"
#include "shared/Edition.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using States = std::map<UINT, bool>;

// Each of these gets a child window in the test's frame. ID_JOB_TOOL_2 and ID_JOB_TOOL_7 are made
// and disabled too, though no case states what becomes of them.
constexpr UINT TOOL_WINDOWS[] = {ID_JOB_TOOL_0, ID_JOB_TOOL_1, ID_JOB_TOOL_2,   ID_JOB_TOOL_3,
                                 ID_JOB_TOOL_4, ID_JOB_TOOL_5, ID_FONT_MANAGER, ID_JOB_TOOL_7};

// For an id that the menu doesn't hold, GetMenuState gives -1, which has the grey bit set, so an
// absent item counts as disabled.
bool IsItemEnabled(HMENU menu, UINT id)
{
    return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) == 0;
}

// An id that is left out of a map is not checked in that case.
struct Case {
    WorkspaceMode workspace;
    CurrentEventFacts facts;
    States job;     ///< Cut, Copy, Paste and Log Event
    States tools;   ///< the Font Manager entry, greyed beforehand
    States windows; ///< the frame's tool windows, all disabled beforehand
};

TEST(EventCommandState, FollowsTheWorkspaceAndWhetherTheCurrentEventIsALayout)
{
    // Copy and Paste share a flag because they agree in every case.
    const auto job = [](bool cut, bool copyAndPaste, bool log) {
        return States{
            {ID_CUT_EVENT, cut}, {ID_COPY_EVENT, copyAndPaste}, {ID_PASTE_EVENT, copyAndPaste}, {ID_LOG_EVENT, log}};
    };
    // Serves the four workspaces that differ only in these three windows. The sequencer and the
    // animation write their shorter lists out.
    const auto windows = [](bool first, bool fourth, bool fifth) {
        return States{{ID_JOB_TOOL_0, first},  {ID_JOB_TOOL_1, true},  {ID_JOB_TOOL_3, false},
                      {ID_JOB_TOOL_4, fourth}, {ID_JOB_TOOL_5, fifth}, {ID_FONT_MANAGER, true}};
    };
    // Neither the workspace nor the facts settle the result alone: with the same facts, the
    // sequencer offers Copy and Paste but not Log Event, and the logo workspace the reverse.
    const Case cases[] = {
        {WORKSPACE_CG, {true, false}, job(true, true, true), {{ID_FONT_MANAGER, true}}, windows(true, true, true)},
        {WORKSPACE_SEQUENCER,
         {false, true},
         job(false, true, false),
         {{ID_FONT_MANAGER, false}},
         {{ID_JOB_TOOL_0, false}, {ID_JOB_TOOL_1, true}, {ID_JOB_TOOL_5, false}}},
        {WORKSPACE_ANIMATION,
         {true, true},
         job(false, false, true),
         {{ID_FONT_MANAGER, false}},
         {{ID_JOB_TOOL_0, false}, {ID_JOB_TOOL_1, true}, {ID_JOB_TOOL_4, false}}},
        {WORKSPACE_STORE, {true, false}, job(true, true, true), {{ID_FONT_MANAGER, true}}, windows(false, true, false)},
        {WORKSPACE_FRAME_GRAB,
         {true, true},
         job(false, false, true),
         {{ID_FONT_MANAGER, true}},
         windows(true, true, false)},
        {WORKSPACE_LOGO,
         {false, true},
         job(false, false, true),
         {{ID_FONT_MANAGER, true}},
         windows(true, false, false)},
    };

    // Has to come before FitMenuBar, which shapes the bar by the edition.
    g_chEdition = 'S';
    g_dwEditionFlags = 0;
    const UniqueMenu bar{LoadMenu(GetModuleHandle(nullptr), MAKEINTRESOURCE(ID_WORKSPACE_CG))};
    ASSERT_TRUE(bar);
    FitMenuBar(bar.get(), WORKSPACE_CG);
    // Both drop-downs belong to the bar and go with it, so they are held as plain handles.
    const HMENU jobMenu = FindJobDropDown(bar.get());
    const HMENU tools = FindDropDown(bar.get(), "&Tools");
    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> frame{
        CreateWindow("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), &DestroyWindow};
    // For a child window the menu argument carries its id, by which GetDlgItem finds it below. The
    // frame destroys these children along with itself.
    for (const UINT id : TOOL_WINDOWS)
        CreateWindow("STATIC", "", WS_CHILD, 0, 0, 1, 1, frame.get(), reinterpret_cast<HMENU>(UINT_PTR{id}), nullptr,
                     nullptr);

    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "workspace " << test.workspace);
        // Bar and frame serve all the cases, so everything is disabled again first. What is found
        // enabled afterwards was then enabled by this call, and not by the case before.
        for (const UINT id : TOOL_WINDOWS) {
            EnableWindow(GetDlgItem(frame.get(), static_cast<int>(id)), FALSE);
            EnableMenuItem(tools, id, MF_BYCOMMAND | MF_GRAYED);
        }
        ApplyEventCommandState(jobMenu, tools, frame.get(), test.workspace, test.facts);
        for (const auto& [id, enabled] : test.job)
            EXPECT_EQ(IsItemEnabled(jobMenu, id), enabled) << id;
        for (const auto& [id, enabled] : test.tools)
            EXPECT_EQ(IsItemEnabled(tools, id), enabled) << id;
        for (const auto& [id, enabled] : test.windows)
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(frame.get(), static_cast<int>(id))) != 0, enabled) << id;
    }
    // The edition is global to the test program. These are the values that the menu bar and Tools
    // menu tests leave behind as well.
    g_chEdition = 'V';
    g_dwEditionFlags = EDITION_ANIMATION;
}

} // namespace
