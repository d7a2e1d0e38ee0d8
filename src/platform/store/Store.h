// The still store: numbered pictures in folios, with a thumbnail browser. Everything runs on the UI thread. Records
// are handed out by value, so there is nothing to free. While no store is open every query finds nothing.
#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Handles.h"
#include "platform/store/StoreIds.h"
#include "platform/store/StoreImageRecord.h"

#include <windows.h>

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PictureTargetRecord;

enum StoreSearchOperation : int {
    STORE_SEARCH_KEYWORD = 1,       // text receives keyword number `value`, from 0
    STORE_SEARCH_KEYWORD_COUNT = 2, // answers the number of known keywords
    STORE_SEARCH_GET_TEXT = 4,      // text receives the search text
    STORE_SEARCH_APPEND = 5,        // text is appended to the search text
    STORE_SEARCH_CANCEL = 6,
    STORE_SEARCH_GO = 7, // shows only the matching images and answers their number
    STORE_SEARCH_SET_TEXT = 8,
    STORE_SEARCH_SORT = 10,   // orders the hits by the StoreSortKey `value`
    STORE_SEARCH_STATUS = 11, // answers 1 while the view is filtered
};

// ---- Opening and closing

// Opens the store in the folder, making it when it is new. `check` also tidies up after a crash.
bool OpenStore(const std::string& folder, HWND frame, bool check);
void CloseStore();
// The open store's folder with a closing backslash; empty when none is open.
std::string StoreGetPaths();
// Reads the settings of the store's two preference pages.
void StoreReadIni();
// Holds and releases the store's background work. Holds nest: the work goes on once each hold is released, so that a
// print ending inside a run does not free the store under the run. A release without a hold is ignored.
void StoreSuspendThreads();
void StoreResumeThreads();

// ---- Folios, order and search

int StoreGetFolioNum();
// False for a number that names no folio.
bool StoreSetFolio(int folio);
// The number of images on view in the folio in use.
int StoreGetFolioSize();
void StoreSetKey(int sortKey);
int StoreSearchQuery(StoreSearchOperation operation, std::string* text = nullptr, int value = 0);
// Adds the words of a text file to the keywords that the search offers. False when it can't be read.
bool ImportStockKeywords(const std::string& path);
// Ignores case and quotes; a pattern that ends in * matches a prefix.
bool StoreComplexKeyCompare(std::string_view candidate, std::string_view pattern);

// ---- Records

int StoreGetSelectedCount();
// At most `limit` of the selected images, in the order on view, from selected image `first` on.
std::vector<StoreImageRecord> StoreGetSelected(int first = 0, int limit = INT_MAX);
std::optional<StoreImageRecord> StoreGetFirstSelected();
std::optional<StoreImageRecord> StoreGetRecord(int number);
// By store path, by the path of the file that it came from, or by file name; without regard to case.
std::optional<StoreImageRecord> StoreGetRecord(std::string_view name);
// The walk through the folio in use, in the order on view.
std::optional<StoreImageRecord> StoreGetFirst();
std::optional<StoreImageRecord> StoreGetNext(int number);
// The image at the top left of the browser.
std::optional<StoreImageRecord> StoreGetScrollImage();
// The images whose thumbnails are on show.
std::vector<StoreImageRecord> StoreGetArray();
// Thumbnails across (cx) and down (cy), each at least 1.
SIZE StoreGetParams();
// Moves the selection by `offset` images, scrolls to it and answers the image that it lands on.
std::optional<StoreImageRecord> StoreGetNFromOffset(int offset);

// ---- Names

// The name is the store path of an image.
bool StoreIsInStore(std::string_view name);
// An image of the store came from the file with this path, or this name.
bool StoreFileInStore(std::string_view name);
// This store keeps no images on CDs.
constexpr bool StoreIsOnCd(std::string_view)
{
    return false;
}
// The image is in the store, or its file exists.
bool StoreQuickCheckIfAvail(std::string_view name);
// The name without the store's own prefix: the path of the file that the image came from.
std::string StoreBaseName(std::string_view name);
// The file name itself when no image of the store has it (without regard to case), else the name with the first free
// count before its extension: "clip.bmp", then "clip-2.bmp", "clip-3.bmp".
std::string StoreFreeFileName(std::string_view name);

// ---- Pictures

// Loads the image that record.path names into the target, as the image library would load a file.
bool StoreReadImage(const PictureTargetRecord& target, const StoreImageRecord& record);
// The stored thumbnail, for tiles and monitors.
UniqueBitmap StoreReadThumbnail(const StoreImageRecord& record);
// Adds a packed DIB to the folio in use under the record's title and path, and selects it. A failure is shown to the
// operator unless `quiet`. Answers the new image's number, or 0.
int StoreAddImage(const StoreImageRecord& record, ByteView dib, bool quiet);
// The same for a picture file.
int StoreAddFile(const std::string& path, bool quiet);

// ---- The workspace

// The browser fills the view (template IDD_STORE_VIEW); a null view ends it.
void StoreSetDialogParam(HWND view, HWND keyInfoPage, HWND jobStrip);
void StoreSetToolbarParam(HWND folioBar);
void StoreSetTabbedParam(HWND memoPage, HWND imageInfoPage);
void StoreSetTransition(HWND transitionPage);
void StoreSetStatus(HWND statusBar);
void StoreReSize(int width, int height);
// Shrinks a client size of the view to whole thumbnails.
void StoreCalcSize(int& width, int& height);
void StoreOnVScroll(UINT code);
// Fills the info pages from the current image.
void StoreUpdateDetails();
// Stores what the operator typed on the info pages, as the store is left.
void StoreKeepEdits();
// The commands of StoreIds.h and the folio bar's buttons. False for a command that is not the store's.
bool StoreOnCommand(WPARAM wParam, LPARAM lParam);
// GMW_NOTIFY: another program asks the store to show its present state.
void StoreWindowCommand();
