// Fits a workspace's menu bar to the edition and the OEM setting.
#include "app/frame/MenuBar.h"

#include "app/frame/ToolsMenu.h"
#include "shared/Commands.h"
#include "shared/Edition.h"

#include <array>

namespace {

/// In the File menu: below New, Open, Save, Save As and their separator.
constexpr UINT IMPORT_MENU_POSITION = 5;

void RemoveItems(HMENU menu, std::initializer_list<UINT> ids)
{
    for (const UINT id : ids)
        DeleteMenu(menu, id, MF_BYCOMMAND);
}

bool IsSeparator(HMENU menu, int position)
{
    MENUITEMINFO item{.cbSize = sizeof item, .fMask = MIIM_FTYPE};
    return GetMenuItemInfo(menu, position, TRUE, &item) && (item.fType & MFT_SEPARATOR);
}

/// Those at either end, and all but one of a run.
void RemoveStraySeparators(HMENU menu)
{
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        const bool atEnd = position == 0 || position == GetMenuItemCount(menu) - 1;
        if (IsSeparator(menu, position) && (atEnd || IsSeparator(menu, position - 1)))
            DeleteMenu(menu, position, MF_BYPOSITION);
    }
}

void ExtendFileMenu(HMENU file)
{
    if (EditionHas(EDITION_ANIMATION)) {
        HMENU import = FindDropDown(file, "&Import");
        if (!import) {
            import = CreatePopupMenu();
            InsertMenu(file, IMPORT_MENU_POSITION, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(import),
                       "&Import");
        }
        AppendMenu(import, MF_STRING, ID_IMPORT_ANIMATION, "Import Animation...");
    }
    AppendMenu(FindDropDown(file, "&Export"), MF_STRING, ID_EXPORT_EBU, "Export Subtitle EBU File...");
}

/// The host editor owns the titles: there are no job files, and mostly no job to speak of.
void TrimForHost(HMENU bar)
{
    RemoveItems(bar, {ID_JOB_OPEN, ID_JOB_SAVE_AS});
    if (g_nOemState == OEM_KESTO)
        ModifyMenu(bar, ID_JOB_SAVE, MF_BYCOMMAND | MF_STRING, ID_JOB_SAVE, "&Save and Exit\tCtrl+S");
    if (g_nOemState < OEM_HOSTED)
        return;

    RemoveItems(bar, {ID_JOB_NEW, ID_EXPORT_ALL_IMAGES});
    if (g_nOemState == OEM_HOSTED)
        RemoveItems(bar, {ID_UPDATE_JOB_TEMPLATES});
    if (EditionHas(EDITION_TOOLBUND)) {
        const HMENU job = FindJobDropDown(bar);
        RemoveItems(job, {ID_LOG_EVENT, ID_CUT_EVENT, ID_COPY_EVENT, ID_PASTE_EVENT, ID_CHANGE_RENDER_NAME});
        if (g_nOemState == OEM_HOSTED)
            RemoveItems(job, {ID_SETUP_EVENT});
    }
}

/// The Output menu offers what the edition's tool bar does.
void TrimOutputMenu(HMENU bar)
{
    if (!IsStoreEdition() && (IsTitlerEdition() || DeliversOnlineFiles()))
        RemoveItems(bar, {ID_ONLINE_TOGGLE, ID_PLAY_DIRECT});
}

void RenameJobMenu(HMENU bar)
{
    int position = 0;
    const HMENU job = FindDropDown(bar, "&Playlist", &position);
    if (job && EditionHas(EDITION_TOOLBUND) && g_nOemState != OEM_HOSTED) {
        char title[] = "&Joblist";
        const MENUITEMINFO item{.cbSize = sizeof item, .fMask = MIIM_STRING, .dwTypeData = title};
        SetMenuItemInfo(bar, position, TRUE, &item);
    }
}

} // namespace

HMENU FindDropDown(HMENU menu, std::string_view title, int* position)
{
    for (int index = 0; index < GetMenuItemCount(menu); ++index) {
        std::array<char, MAX_PATH> text{};
        GetMenuString(menu, index, text.data(), text.size(), MF_BYPOSITION);
        if (const HMENU found = GetSubMenu(menu, index); found && title == text.data()) {
            if (position)
                *position = index;
            return found;
        }
    }
    return nullptr;
}

HMENU FindJobDropDown(HMENU bar)
{
    for (const std::string_view title : {"&Playlist", "Playlist", "&Joblist", "Joblist", "&Job"}) {
        if (const HMENU found = FindDropDown(bar, title))
            return found;
    }
    return nullptr;
}

void FitMenuBar(HMENU bar, WorkspaceMode workspace)
{
    FillToolsMenu(FindDropDown(bar, "&Tools"), workspace);
    if (workspace == WORKSPACE_CG || workspace == WORKSPACE_SEQUENCER)
        ExtendFileMenu(FindDropDown(bar, "&File"));
    if (g_chEdition != 'C')
        RemoveItems(bar, {ID_IMPORT_KEYWORDS});
    if (IsHostMode())
        TrimForHost(bar);
    TrimOutputMenu(bar);
    RemoveStraySeparators(FindJobDropDown(bar));
    RemoveStraySeparators(FindDropDown(bar, "&Edit"));
    RenameJobMenu(bar);
}
