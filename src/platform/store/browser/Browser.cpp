/*
 * Ties the catalog, the list of images on view, the grid and the info pages together. Changes of
 * the view follow one path: typed edits are saved, the change is made, the list is rebuilt, and
 * ShowState pushes the result to the windows. ShowState refills the info pages, so an edit that
 * KeepEdits has not yet read would be lost there.
 */
#include "platform/store/browser/Browser.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/controls/KTButton.h"
#include "platform/image/PictureFile.h"
#include "platform/store/StoreIds.h"
#include "platform/store/browser/ImageDrag.h"
#include "platform/toolkit/MessageBox.h"

#include <map>
#include <ranges>

namespace store {

Browser& TheBrowser()
{
    static Browser browser;
    return browser;
}

void Browser::Change(const std::function<void()>& change)
{
    KeepEdits();
    change();
    list.Rebuild();
    ShowState();
}

void Browser::Pick(int place, ImageList::Pick pick)
{
    if (!list.At(place))
        return;
    // KeepEdits does not rebuild the list, so the place checked above still names the same image
    // when it is selected.
    KeepEdits();
    list.Select(place, pick);
    grid.ScrollIntoView(place);
    ShowState();
    grid.ReportPick(place);
    NotifyJobStrip(jobStrip, SNC_CUESTORE);
}

bool Browser::Reveal(int number)
{
    const StoreImageRecord* image = catalog.Find(number);
    if (!image)
        return false;
    KeepEdits();
    // An image that was just added is in the catalog but not on the list until a rebuild, so that
    // is tried before the operator's filter is given up.
    if (list.PlaceOf(number) == ImageList::NONE)
        list.Rebuild();
    if (list.PlaceOf(number) == ImageList::NONE) {
        list.filter.reset();
        // With folio 2 on show, an image of folio 3 switches the view to the global folio; an
        // image of folio 2 that only the filter hid leaves the folio alone.
        if (!list.InFolio(*image))
            list.folio = STORE_FOLIO_GLOBAL;
        list.Rebuild();
    }
    const int place = list.PlaceOf(number);
    list.Select(place);
    grid.ScrollIntoView(place);
    ShowState();
    return true;
}

void Browser::SetFolio(int folio)
{
    // Set before Change, whose ShowState already labels the scope button from it.
    if (folio == STORE_FOLIO_PERSONAL || folio == STORE_FOLIO_SYSTEM)
        scopeFolio = folio;
    Change([&] { list.folio = folio; });
    grid.ScrollTo(0);
}

void Browser::SetSortKey(int key)
{
    IndexHeader header = catalog.Header();
    header.sortKey = key;
    Change([&] {
        if (catalog.SetHeader(std::move(header)))
            list.hitOrder.reset();
    });
    grid.ScrollIntoView(list.CurrentPlace());
}

void Browser::SetFiltered(bool filtered)
{
    Change([&] {
        list.filter.reset();
        // Blank search text gives no filter, so the whole folio stays on view.
        if (filtered && !Trim(searchText).empty())
            list.filter.emplace(searchText, settings.ignoreCase);
    });
    grid.ScrollIntoView(std::max(0, list.CurrentPlace()));
}

// The image keeps its place until the view is next built, so that it does not move away under the mouse.
void Browser::KeepEdits()
{
    const auto edited = pages.TakeEdits();
    // The image may have been deleted since it was shown; what was typed for it is then dropped.
    if (!edited || !catalog.Find(edited->number))
        return;
    if (!catalog.Update(*edited))
        Ask("The image's information could not be saved.", MB_ICONEXCLAMATION);
    grid.Invalidate(false);
}

void Browser::ShowState()
{
    grid.Refresh();
    pages.Show(list.Current(), settings);
    ShowFolioButtons();
    ShowStatus();
}

int Browser::Add(StoreImageRecord image, const Picture& picture)
{
    settings.Describe(image);
    // The global folio is only a view, so an image added there goes to System (-2); one added in
    // folio 3 gets 3.
    image.folio = list.folio == STORE_FOLIO_GLOBAL ? STORE_FOLIO_SYSTEM : list.folio;
    return catalog.Add(std::move(image), picture);
}

int Browser::AddFile(const std::string& path)
{
    StoreImageRecord image;
    image.path = FullPath(path);
    image.fileSize = static_cast<std::uint32_t>(FileSizeOf(path).value_or(0));
    return Add(std::move(image), ReadPictureFile(path));
}

std::string Browser::FolioName(int folio) const
{
    switch (folio) {
    case STORE_FOLIO_GLOBAL:
        return "All Images";
    case STORE_FOLIO_PERSONAL:
        return "Personal";
    case STORE_FOLIO_SYSTEM:
        return "System";
    default:
        const std::string& name = catalog.Header().folioNames.at(folio - 1);
        return name.empty() ? Format("Folio %d", folio) : name;
    }
}

std::vector<std::string> Browser::Keywords() const
{
    std::map<std::string, std::string> known;
    // Lower-case keys merge spellings and the first one in wins: stock Sport and an image's SPORT
    // give the one entry Sport.
    for (const std::string& word : catalog.Header().stockKeywords)
        known.try_emplace(ToLower(word), word);
    for (const StoreImageRecord& image : catalog.All() | std::views::values) {
        for (const std::string& word : SplitWords(image.keywords))
            known.try_emplace(ToLower(word), word);
    }
    const auto words = known | std::views::values;
    return {words.begin(), words.end()};
}

int Browser::Ask(const std::string& text, UINT style) const
{
    // An open dialog becomes the owner of the box, instead of the disabled frame beneath it.
    return ToolkitMessageBox(GetLastActivePopup(frame), text, "Digital Store", style);
}

void Browser::ShowFolioButtons() const
{
    if (!folioBar)
        return;
    for (int folio = 1; folio <= STORE_FOLIO_COUNT; ++folio) {
        const int id = IDC_STORE_FOLIO_FIRST + folio - 1;
        CheckDlgButton(folioBar, id, folio == list.folio);
        SetCtlToolTip(GetDlgItem(folioBar, id), FolioName(folio));
    }
    CheckDlgButton(folioBar, IDC_STORE_ALL_IMAGES, list.folio == STORE_FOLIO_GLOBAL);
    CheckDlgButton(folioBar, IDC_STORE_FILTER, list.filter.has_value());
    CheckDlgButton(folioBar, IDC_STORE_SCOPE, list.folio == scopeFolio);
    SetCtlText(GetDlgItem(folioBar, IDC_STORE_SCOPE), FolioName(scopeFolio));
}

void Browser::ShowStatus() const
{
    if (!grid.IsShown())
        return;
    std::string text = FolioName(list.folio) + Format(": %d %s", list.Size(), list.Size() == 1 ? "image" : "images");
    if (list.filter)
        text += " found for " + searchText;
    SetWindowText(statusBar, (text + Format(", %d selected", list.SelectedCount())).c_str());
}

} // namespace store
