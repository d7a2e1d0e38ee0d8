// The store's workspace: its windows and the operator's commands.
#include "platform/store/Store.h"

#include "platform/base/Text.h"
#include "platform/framework/LiveRecord.h"
#include "platform/framework/WindowTools.h"
#include "platform/store/browser/Browser.h"
#include "platform/store/browser/Dialogs.h"
#include "platform/store/browser/ImageDrag.h"
#include "platform/toolkit/Pickers.h"
#include "platform/toolkit/TabSheet.h"

#include <algorithm>

using namespace store;

namespace {

// The program's commands to every part that has settings.
constexpr UINT ADD_PREFERENCE_PAGES = 882;
constexpr UINT RELOAD_SETTINGS = 894;

// One failing file doesn't stop the rest. All failures are counted but only the first ten are
// named, so 12 failures give a message that says 12 and lists ten paths.
void AddFiles(Browser& browser)
{
    constexpr int MOST_FAILURES_NAMED = 10;
    const std::vector<std::string> paths = PickFiles(
        {.owner = browser.frame, .title = "Add Images to the Store", .section = "Store Preferences", .multiple = true});
    int last = 0;
    int failures = 0;
    std::string failed;
    {
        // The inner block ends the wait cursor before a message box can open.
        const CWaitCursor wait;
        for (const std::string& path : paths) {
            SetWindowText(browser.statusBar, ("Adding " + path).c_str());
            // Paints the status bar at once, because this loop handles no messages between files.
            UpdateWindow(browser.statusBar);
            if (const int number = browser.AddFile(path))
                last = number;
            else if (++failures <= MOST_FAILURES_NAMED)
                failed += '\n' + path;
        }
    }
    // `last` is the last file that was added successfully, and still 0 when none was.
    browser.Reveal(last);
    if (failures)
        browser.Ask(Format("%d of the files could not be added to the store:\n", failures) + failed,
                    MB_ICONEXCLAMATION);
}

void DeleteSelection(Browser& browser)
{
    // A list of its own, so the message, the removal and the search for a neighbour all work on
    // the same images.
    const std::vector<int> numbers = browser.list.SelectedNumbers();
    if (numbers.empty())
        return;
    const std::string what =
        numbers.size() == 1 ? Format("image %d", numbers.front()) : Format("%zu images", numbers.size());
    if (browser.Ask("Delete " + what + " from the store?", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Must be taken before the removal, after which the image has no place any more. The image
    // that moves up into this place is shown next; when the last of ten images goes, place 9 is
    // cut to 8, the new last one.
    const int place = browser.list.PlaceOf(numbers.front());
    bool removed = false;
    browser.Change([&] { removed = browser.catalog.Remove(numbers); });
    if (!removed)
        browser.Ask("Not every image could be deleted.", MB_ICONEXCLAMATION);
    else if (const StoreImageRecord* next = browser.list.At(std::min(place, browser.list.Size() - 1)))
        browser.Reveal(next->number);
}

void FindFrom(Browser& browser, int place)
{
    const int found = browser.list.FindFrom(place, {browser.findText, browser.settings.ignoreCase});
    if (found == ImageList::NONE)
        browser.Ask("No image matches " + browser.findText + ".", MB_ICONINFORMATION);
    else
        browser.Pick(found);
}

// Takes the text as an image number first and as a search text second. A number that can't be
// revealed is searched for as text from the start of the list.
void Find(Browser& browser)
{
    if (!AskFindText(browser) || browser.findText.empty())
        return;
    const int number = LeadingInt(browser.findText);
    // Only text that is exactly the number written out counts as one: "12" does, while "012" and
    // "12 roses" are searched for as text.
    if (std::to_string(number) == browser.findText && browser.Reveal(number))
        browser.Pick(browser.list.CurrentPlace());
    else
        FindFrom(browser, 0);
}

void FindNext(Browser& browser)
{
    // Without a text to repeat, this acts as a first search. Otherwise it starts one place further
    // on, or the current image would be found again.
    if (browser.findText.empty())
        Find(browser);
    else
        FindFrom(browser, browser.list.CurrentPlace() + 1);
}

void SendSelectionToJob(Browser& browser, bool newJob)
{
    // Stores what is still being typed before the job strip is told to act on the selection.
    browser.KeepEdits();
    const StripDropInfo afterCurrentItem;
    if (newJob)
        NotifyJobStrip(browser.jobStrip, SNC_NEWJOBFROMSTORE);
    else
        NotifyJobStrip(browser.jobStrip, SNC_DROPSTORE, &afterCurrentItem);
}

void AddPreferencePages(LPARAM sheetParam)
{
    // Adds the pages only when the parameter proves to be a live TabSheet; otherwise the command
    // does nothing.
    if (auto* sheet = FindLiveRecord<TabSheet>(sheetParam)) {
        sheet->AddPage("Store", ResourceModule(), IDD_STORE_PREFERENCES);
        sheet->AddPage("Store Search", ResourceModule(), IDD_STORE_SEARCH_PREFERENCES);
    }
}

// The order of the tests matters, as two buttons have two meanings each. The scope button first
// returns to scopeFolio when another folio is on view, and only when it is already there switches
// between the system and personal folios. The filter button opens the search dialog when there is
// neither a search text nor a filter, and otherwise turns the filter on or off.
bool OnFolioButton(Browser& browser, UINT id)
{
    // The buttons count from 0 and the folios from 1, so the first button picks folio 1. The
    // button ids must stay consecutive.
    if (id >= IDC_STORE_FOLIO_FIRST && id <= IDC_STORE_FOLIO_LAST)
        browser.SetFolio(static_cast<int>(id - IDC_STORE_FOLIO_FIRST) + 1);
    else if (id == IDC_STORE_ALL_IMAGES)
        browser.SetFolio(STORE_FOLIO_GLOBAL);
    else if (id == IDC_STORE_SCOPE && browser.list.folio != browser.scopeFolio)
        browser.SetFolio(browser.scopeFolio);
    else if (id == IDC_STORE_SCOPE)
        browser.SetFolio(browser.scopeFolio == STORE_FOLIO_SYSTEM ? STORE_FOLIO_PERSONAL : STORE_FOLIO_SYSTEM);
    else if (id == IDC_STORE_FILTER && Trim(browser.searchText).empty() && !browser.list.filter)
        RunSearchDialog(browser);
    else if (id == IDC_STORE_FILTER)
        browser.SetFiltered(!browser.list.filter);
    else
        return false;
    return true;
}

} // namespace

bool StoreOnCommand(WPARAM wParam, LPARAM lParam)
{
    constexpr WORD FROM_ACCELERATOR = 1;
    // The high word is 0 for a menu or a button click and 1 for an accelerator. Higher values are
    // other control notifications, whose ids must not be taken for commands.
    if (HIWORD(wParam) > FROM_ACCELERATOR)
        return false;
    Browser& browser = TheBrowser();
    switch (LOWORD(wParam)) {
    case ID_STORE_ADD:
        AddFiles(browser);
        break;
    case ID_STORE_DELETE:
        DeleteSelection(browser);
        break;
    case ID_STORE_SORT:
        RunSortDialog(browser);
        break;
    case ID_STORE_SEARCH:
        RunSearchDialog(browser);
        break;
    case ID_STORE_FIND:
        // A sender that knows the image passes its number here; 0 asks the operator instead.
        if (lParam)
            browser.Reveal(static_cast<int>(lParam));
        else
            Find(browser);
        break;
    case ID_STORE_FIND_NEXT:
        FindNext(browser);
        break;
    case ID_STORE_FOLIO_NAMES:
        RunFolioNamesDialog(browser);
        break;
    case ID_STORE_UPDATE_INFO:
    case ID_STORE_PAGE_LEFT:
        browser.KeepEdits();
        break;
    case ID_STORE_SELECT_ALL:
        browser.Change([&] { browser.list.SelectAll(); });
        break;
    case ID_STORE_NEW_JOB:
    case ID_STORE_ADD_TO_JOB:
        SendSelectionToJob(browser, LOWORD(wParam) == ID_STORE_NEW_JOB);
        break;
    case ID_STORE_CHECK:
        browser.Change([&] { browser.catalog.Tidy(); });
        break;
    case ID_STORE_IDLE:
        // Loading ahead waits while anyone holds the store, and resumes with the first idle
        // command after the last release.
        if (browser.holds == 0)
            browser.grid.LoadAhead();
        break;
    case ADD_PREFERENCE_PAGES:
        AddPreferencePages(lParam);
        break;
    case RELOAD_SETTINGS:
        StoreReadIni();
        break;
    default:
        // Ids that are not commands may still be folio bar buttons; if not, the answer is false.
        return OnFolioButton(browser, LOWORD(wParam));
    }
    return true;
}

void StoreSetDialogParam(HWND view, HWND keyInfoPage, HWND jobStrip)
{
    Browser& browser = TheBrowser();
    // Comes before the page handles change, while the edits still belong to the pages known so
    // far.
    browser.KeepEdits();
    browser.jobStrip = jobStrip;
    browser.pages.keyInfo = keyInfoPage;
    // The old grid window goes before a new one is made, so the grid never has two. With a null
    // view it is not made again.
    if (browser.grid.HasWindow())
        browser.grid.DestroyWindow();
    if (view)
        browser.grid.CreateIn(view);
    browser.ShowState();
}

void StoreSetToolbarParam(HWND folioBar)
{
    TheBrowser().folioBar = folioBar;
}

void StoreSetTabbedParam(HWND memoPage, HWND imageInfoPage)
{
    // Both handles change within one Change, so it never finishes with one new page and one old
    // one.
    TheBrowser().Change([&] {
        TheBrowser().pages.memo = memoPage;
        TheBrowser().pages.imageInfo = imageInfoPage;
    });
}

void StoreSetTransition(HWND transitionPage)
{
    TheBrowser().Change([&] { TheBrowser().pages.transition = transitionPage; });
}

void StoreSetStatus(HWND statusBar)
{
    TheBrowser().statusBar = statusBar;
}

void StoreReSize(int width, int height)
{
    TheBrowser().grid.Fill(width, height);
}

void StoreCalcSize(int& width, int& height)
{
    constexpr SIZE CELL = ThumbnailGrid::CELL;
    const int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    // The scroll bar is set aside before counting cells and added back afterwards. If a cell were
    // 100 wide and the bar 17, a width of 350 would give 3 cells and become 317. At least one cell
    // remains, so a very small size grows.
    width = std::max<int>(1, (width - scrollBar) / CELL.cx) * CELL.cx + scrollBar;
    height = std::max<int>(1, height / CELL.cy) * CELL.cy;
}

void StoreOnVScroll(UINT code)
{
    TheBrowser().grid.Scroll(code);
}

void StoreUpdateDetails()
{
    // The order matters: ShowState refills the pages, and text not yet stored would be lost.
    TheBrowser().KeepEdits();
    TheBrowser().ShowState();
}

void StoreKeepEdits()
{
    TheBrowser().KeepEdits();
}

void StoreWindowCommand()
{
    // The empty step alters nothing itself; the call is made for what Change does around each
    // step.
    TheBrowser().Change([] {});
}
