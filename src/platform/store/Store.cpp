// The store's records and pictures, as the rest of the program asks for them.
#include "platform/store/Store.h"

#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/base/Text.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureLoader.h"
#include "platform/store/browser/Browser.h"
#include "platform/store/catalog/StorePath.h"

#include <algorithm>
#include <ranges>
#include <set>

using namespace store;

namespace {

// Turns a pointer into the catalog or list into a value of the caller's own; null becomes an empty
// optional.
std::optional<StoreImageRecord> CopyOf(const StoreImageRecord* image)
{
    return image ? std::optional{*image} : std::nullopt;
}

const StoreImageRecord* FindByName(std::string_view name)
{
    // The form of the name decides which lookup is made, and there is no second try: a store path
    // goes by its number, a name with a backslash by its source path, and a bare name by its file
    // name.
    const Catalog& catalog = TheBrowser().catalog;
    if (NumberOfStorePath(name))
        return catalog.FindByStorePath(name);
    return name.find('\\') == std::string_view::npos ? catalog.FindByFileName(name) : catalog.FindBySource(name);
}

int ShowAdded(int number, bool quiet)
{
    // Reveal stands first so that it also runs for a quiet call; `quiet` holds back only the
    // message.
    if (!TheBrowser().Reveal(number) && !quiet)
        TheBrowser().Ask("The picture could not be added to the store.", MB_ICONEXCLAMATION);
    return number;
}

std::string WithoutCaseAndQuotes(std::string_view text)
{
    // The quotes go before the trimming, so that blanks just inside them are trimmed too: "\" Sun
    // \"" becomes "sun".
    std::string plain = ToLower(text);
    std::erase(plain, '"');
    return std::string{Trim(plain)};
}

} // namespace

bool OpenStore(const std::string& folder, HWND frame, bool check)
{
    // Closing first also resets the folio, the filter and the search text, so nothing of the
    // previous store's view carries over.
    CloseStore();
    Browser& browser = TheBrowser();
    browser.frame = frame;
    browser.settings = Settings::Read();
    // Tidying needs an open catalog, so a failed Open skips it, and the function then answers
    // false.
    browser.Change([&] {
        if (browser.catalog.Open(folder) && check)
            browser.catalog.Tidy();
    });
    return browser.catalog.IsOpen();
}

void CloseStore()
{
    Browser& browser = TheBrowser();
    browser.Change([&] {
        browser.catalog.Close();
        browser.list.folio = STORE_FOLIO_GLOBAL;
        browser.list.filter.reset();
        browser.searchText.clear();
    });
}

std::string StoreGetPaths()
{
    const Catalog& catalog = TheBrowser().catalog;
    return catalog.IsOpen() ? catalog.Folder() + '\\' : "";
}

void StoreReadIni()
{
    TheBrowser().Change([] { TheBrowser().settings = Settings::Read(); });
}

void StoreSuspendThreads()
{
    ++TheBrowser().holds;
}

void StoreResumeThreads()
{
    int& holds = TheBrowser().holds;
    // Stops at 0, since a negative count would swallow a later hold. After two holds, one release
    // leaves 1 and the work still waits.
    holds = std::max(holds - 1, 0);
}

int StoreGetFolioNum()
{
    return TheBrowser().list.folio;
}

bool StoreSetFolio(int folio)
{
    // A number that names no folio leaves the view as it was.
    if (IsStoreFolio(folio))
        TheBrowser().SetFolio(folio);
    return IsStoreFolio(folio);
}

int StoreGetFolioSize()
{
    return TheBrowser().list.Size();
}

void StoreSetKey(int sortKey)
{
    TheBrowser().SetSortKey(sortKey);
}

int StoreSearchQuery(StoreSearchOperation operation, std::string* text, int value)
{
    constexpr std::size_t MAX_SEARCH_TEXT = 259;
    Browser& browser = TheBrowser();
    std::string unused;
    // Lets the cases below use `argument` without a null test. With no text given,
    // STORE_SEARCH_APPEND adds nothing and STORE_SEARCH_SET_TEXT clears the search text.
    std::string& argument = text ? *text : unused;
    switch (operation) {
    case STORE_SEARCH_KEYWORD: {
        const std::vector<std::string> words = browser.Keywords();
        // The cast turns a negative value into a huge one, so a single comparison catches both
        // ends; out of range gives an empty text and the answer 0.
        argument = static_cast<std::size_t>(value) < words.size() ? words[value] : "";
        return static_cast<int>(argument.size());
    }
    case STORE_SEARCH_KEYWORD_COUNT:
        return static_cast<int>(browser.Keywords().size());
    case STORE_SEARCH_GET_TEXT:
        argument = browser.searchText;
        return static_cast<int>(argument.size());
    case STORE_SEARCH_APPEND:
        // The limit applies to the joined text and cuts its end: 250 characters plus 20 more keep
        // only the first 9 of the new ones.
        browser.searchText = (browser.searchText + argument).substr(0, MAX_SEARCH_TEXT);
        return 0;
    case STORE_SEARCH_SET_TEXT:
        browser.searchText = argument.substr(0, MAX_SEARCH_TEXT);
        return 0;
    case STORE_SEARCH_CANCEL:
        browser.searchText.clear();
        browser.SetFiltered(false);
        return 0;
    case STORE_SEARCH_GO:
        browser.SetFiltered(true);
        // Read after the filter is set, so it counts the hits and not the whole folio.
        return browser.list.Size();
    case STORE_SEARCH_SORT:
        browser.Change([&] { browser.list.hitOrder = value; });
        return 0;
    case STORE_SEARCH_STATUS:
        return browser.list.filter.has_value();
    }
    return 0;
}

bool ImportStockKeywords(const std::string& path)
{
    // 1 MiB, the size limit that is handed to the read.
    constexpr std::uint64_t LARGEST_KEYWORD_FILE = 1 << 20;
    const auto file = ReadWholeFile(path, LARGEST_KEYWORD_FILE);
    if (!file)
        return false;
    Catalog& catalog = TheBrowser().catalog;
    // A copy, so the catalog's header stays untouched until SetHeader takes the finished one.
    IndexHeader header = catalog.Header();
    // The set drops duplicates and leaves the keywords sorted. It compares exactly, so "Sun" and
    // "sun" would be two entries.
    std::set<std::string> words{header.stockKeywords.begin(), header.stockKeywords.end()};
    for (std::string& word : SplitWords(AsText(*file)))
        words.insert(std::move(word));
    header.stockKeywords.assign(words.begin(), words.end());
    // False can therefore also mean that the header was not accepted, not just that the file was
    // unreadable.
    return catalog.SetHeader(std::move(header));
}

bool StoreComplexKeyCompare(std::string_view candidate, std::string_view pattern)
{
    return MatchesPattern(WithoutCaseAndQuotes(candidate), WithoutCaseAndQuotes(pattern));
}

int StoreGetSelectedCount()
{
    return TheBrowser().list.SelectedCount();
}

std::vector<StoreImageRecord> StoreGetSelected(int first, int limit)
{
    const Browser& browser = TheBrowser();
    const std::vector<int> numbers = browser.list.SelectedNumbers();
    std::vector<StoreImageRecord> images;
    // Negative arguments count as 0. With six images selected, first 2 and limit 3 give the third
    // to the fifth; a `first` past the end gives an empty list.
    for (const int number : numbers | std::views::drop(std::max(0, first)) | std::views::take(std::max(0, limit)))
        images.push_back(*browser.catalog.Find(number));
    return images;
}

std::optional<StoreImageRecord> StoreGetFirstSelected()
{
    const std::vector<StoreImageRecord> images = StoreGetSelected(0, 1);
    return CopyOf(images.empty() ? nullptr : &images.front());
}

std::optional<StoreImageRecord> StoreGetRecord(int number)
{
    return CopyOf(TheBrowser().catalog.Find(number));
}

std::optional<StoreImageRecord> StoreGetRecord(std::string_view name)
{
    return CopyOf(FindByName(name));
}

std::optional<StoreImageRecord> StoreGetFirst()
{
    return CopyOf(TheBrowser().list.At(0));
}

std::optional<StoreImageRecord> StoreGetNext(int number)
{
    const ImageList& list = TheBrowser().list;
    const int place = list.PlaceOf(number);
    // An image that is not on view ends the walk. Without the test, NONE + 1 would be looked up as
    // if it were a place.
    return CopyOf(place == ImageList::NONE ? nullptr : list.At(place + 1));
}

std::optional<StoreImageRecord> StoreGetScrollImage()
{
    return CopyOf(TheBrowser().list.At(TheBrowser().grid.FirstPlace()));
}

std::vector<StoreImageRecord> StoreGetArray()
{
    const Browser& browser = TheBrowser();
    const SIZE cells = browser.grid.Cells();
    const int first = browser.grid.FirstPlace();
    std::vector<StoreImageRecord> images;
    // The grid may have more cells than there are images left. With 4 by 3 cells and first place
    // 8, the places run from 8 to 19, but a list of 15 images stops the loop after place 14, which
    // gives 7 images.
    for (int place = first; place < first + cells.cx * cells.cy && browser.list.At(place); ++place)
        images.push_back(*browser.list.At(place));
    return images;
}

SIZE StoreGetParams()
{
    return TheBrowser().grid.Cells();
}

std::optional<StoreImageRecord> StoreGetNFromOffset(int offset)
{
    Browser& browser = TheBrowser();
    // std::clamp needs a lower bound no greater than the upper one, and an empty list would give 0
    // and -1.
    if (browser.list.Size() == 0)
        return std::nullopt;
    // Added in 64 bits so that a huge offset can't overflow, then clamped to the ends of the list:
    // from place 7 of 10 images, +5 lands on place 9 and -20 on place 0.
    const std::int64_t wanted = std::int64_t{browser.list.CurrentPlace()} + offset;
    browser.Pick(static_cast<int>(std::clamp<std::int64_t>(wanted, 0, browser.list.Size() - 1)));
    return CopyOf(browser.list.Current());
}

bool StoreIsInStore(std::string_view name)
{
    return TheBrowser().catalog.FindByStorePath(name);
}

bool StoreFileInStore(std::string_view name)
{
    return FindByName(name);
}

bool StoreQuickCheckIfAvail(std::string_view name)
{
    const StoreImageRecord* image = FindByName(name);
    // For an image of the store the record alone is not enough: its picture file must exist on
    // disk. Any other name is checked as a file path, without the store's prefix.
    return FileExists(image ? TheBrowser().catalog.PictureFile(image->number) : StoreBaseName(name));
}

std::string StoreBaseName(std::string_view name)
{
    return std::string{SourceOfStorePath(name)};
}

std::string StoreFreeFileName(std::string_view name)
{
    // The first image of a name keeps it as it is.
    constexpr int SECOND_OF_A_NAME = 2;
    // Gathered once in lower case, so that each candidate below needs only a lookup and case makes
    // no difference.
    std::set<std::string, std::less<>> taken;
    for (const auto& [number, image] : TheBrowser().catalog.All())
        taken.insert(ToLower(image.fileName));
    std::string free{name};
    // Each candidate is built from the original name, not the last candidate, so the counts don't
    // pile up: "clip-3.bmp" follows "clip-2.bmp", not "clip-2-3.bmp". The loop ends because the
    // set of taken names is finite.
    for (int count = SECOND_OF_A_NAME; taken.contains(ToLower(free)); ++count)
        free = Format("%s-%d%s", StemOf(name).c_str(), count, ExtensionOf(name).c_str());
    return free;
}

bool StoreReadImage(const PictureTargetRecord& target, const StoreImageRecord& record)
{
    // Only the path counts here; record.number is ignored. StoreReadThumbnail does the reverse and
    // goes by the number alone.
    const StoreImageRecord* image = FindByName(record.path);
    return image && LoadPicture({.name = TheBrowser().catalog.PictureFile(image->number)}, target) == PICTURE_OK;
}

UniqueBitmap StoreReadThumbnail(const StoreImageRecord& record)
{
    const Bytes thumbnail = TheBrowser().catalog.Thumbnail(record.number);
    return LoadAsBitmap({.dib = thumbnail});
}

int StoreAddImage(const StoreImageRecord& record, ByteView dib, bool quiet)
{
    StoreImageRecord image = record;
    // Replaces whatever size the caller's record held with the byte count of the packed DIB.
    image.fileSize = static_cast<std::uint32_t>(dib.size());
    return ShowAdded(TheBrowser().Add(std::move(image), DecodeDib(dib)), quiet);
}

int StoreAddFile(const std::string& path, bool quiet)
{
    return ShowAdded(TheBrowser().AddFile(path), quiet);
}
