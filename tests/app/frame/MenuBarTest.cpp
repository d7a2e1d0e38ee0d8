// What the CG workspace's menu bar offers beside a host editor, which owns the titles and their files.

#include "app/frame/MenuBar.h"
#include "platform/framework/StandardIds.h"
#include "shared/Commands.h"
#include "shared/Edition.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Items = std::vector<UINT>;

// The commands of the drop-down in order, 0 for a separator; its sub-menus are left out.
Items CommandsOf(HMENU menu)
{
    Items items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        // GetMenuItemID gives -1 for an item that opens a sub-menu, so those are passed over
        // before their id is asked for.
        if (!GetSubMenu(menu, position))
            items.push_back(GetMenuItemID(menu, position));
    }
    return items;
}

// A search by command goes down into the sub-menus, so the whole bar can be asked as well as one
// drop-down.
bool Offers(HMENU menu, UINT id)
{
    return GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

// The buffer starts zeroed, so an item that isn't there gives an empty text.
std::string TextOf(HMENU menu, UINT id)
{
    std::array<char, MAX_PATH> text{};
    GetMenuString(menu, id, text.data(), static_cast<int>(text.size()), MF_BYCOMMAND);
    return text.data();
}

// Both lists hold the whole drop-down in order, so a surplus item fails the test as a missing one
// does.
struct Setting {
    OemState state;
    std::uint32_t flags;
    Items file;
    Items job;
    const char* jobTitle;
};

// Zeros side by side are separators with at most a sub-menu between them, which CommandsOf leaves
// out. They mustn't be merged here.
const Items PRINT_AND_EXIT{0, ID_FILE_PAGE_SETUP, ID_FILE_PRINT_SETUP, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, 0,
                           0, ID_APP_EXIT};
const Items ALL_EVENT_ITEMS{ID_SETUP_EVENT, ID_TAKE_EVENT, ID_LOG_EVENT,  0, ID_CHANGE_RENDER_NAME, 0,
                            ID_CUT_EVENT,   ID_COPY_EVENT, ID_PASTE_EVENT};

// Takes the first list by value, so that one ending can be joined to several beginnings.
Items Join(Items first, const Items& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(MenuBar, AHostEditorKeepsTheFilesAndWithToolbundMostEventsToItself)
{
    const Items standalone = Join({ID_JOB_NEW, ID_JOB_OPEN, ID_JOB_SAVE, ID_JOB_SAVE_AS, 0}, PRINT_AND_EXIT);
    const Items newAndSave = Join({ID_JOB_NEW, ID_JOB_SAVE, 0}, PRINT_AND_EXIT);
    const Items saveOnly = Join({ID_JOB_SAVE, 0}, PRINT_AND_EXIT);
    // State and flags work together. EDITION_TOOLBUND alone, or with OEM_KESTO, keeps every event
    // item, and so does OEM_HOSTED without the flag; OEM_HOSTED with it keeps only Take. That pair
    // also keeps the title "&Playlist", where the other rows with the flag have "&Joblist".
    const Setting settings[] = {
        {OEM_NONE, 0, standalone, ALL_EVENT_ITEMS, "&Playlist"},
        {OEM_NONE, EDITION_TOOLBUND, standalone, ALL_EVENT_ITEMS, "&Joblist"},
        {OEM_KESTO, EDITION_TOOLBUND, newAndSave, ALL_EVENT_ITEMS, "&Joblist"},
        {OEM_GASTREL, 0, newAndSave, ALL_EVENT_ITEMS, "&Playlist"},
        {OEM_HOSTED, 0, saveOnly, ALL_EVENT_ITEMS, "&Playlist"},
        {OEM_HOSTED, EDITION_TOOLBUND, saveOnly, {ID_TAKE_EVENT}, "&Playlist"},
        {OEM_SOLVARD, EDITION_TOOLBUND, saveOnly, {ID_SETUP_EVENT, ID_TAKE_EVENT}, "&Joblist"},
        {OEM_BRONTEL, EDITION_TOOLBUND, saveOnly, {ID_SETUP_EVENT, ID_TAKE_EVENT}, "&Joblist"},
        {OEM_VELKIN_FILES, 0, saveOnly, ALL_EVENT_ITEMS, "&Playlist"},
    };
    g_chEdition = 'S';
    for (const Setting& setting : settings) {
        SCOPED_TRACE(testing::Message() << "mode " << setting.state << " flags " << setting.flags);
        g_nOemState = setting.state;
        g_dwEditionFlags = setting.flags;
        // Loaded afresh for each setting, because FitMenuBar changes the bar it is given and the
        // next setting would start from the last one's changes.
        const HMENU bar = LoadMenu(GetModuleHandle(nullptr), MAKEINTRESOURCE(ID_WORKSPACE_CG));
        ASSERT_TRUE(bar);
        FitMenuBar(bar, WORKSPACE_CG);

        const HMENU file = FindDropDown(bar, "&File");
        EXPECT_EQ(CommandsOf(file), setting.file);
        EXPECT_EQ(TextOf(file, ID_JOB_SAVE), setting.state == OEM_KESTO ? "&Save and Exit\tCtrl+S" : "&Save\tCtrl+S");
        // This goes by the order of the OemState values, so a value added to that enumeration may
        // fall on either side of the limit.
        EXPECT_EQ(Offers(FindDropDown(file, "&Export"), ID_EXPORT_ALL_IMAGES), setting.state < OEM_HOSTED);
        EXPECT_EQ(Offers(bar, ID_UPDATE_JOB_TEMPLATES), setting.state != OEM_HOSTED);
        EXPECT_TRUE(FindDropDown(bar, setting.jobTitle));
        EXPECT_EQ(CommandsOf(FindJobDropDown(bar)), setting.job);
        // No window owns this bar, so nothing else would destroy it.
        DestroyMenu(bar);
    }
    g_nOemState = OEM_NONE;
    g_dwEditionFlags = EDITION_ANIMATION;
    g_chEdition = 'V';
}

} // namespace
