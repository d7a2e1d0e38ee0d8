// The store's browser with 10,000 pictures, against one that holds a single screenful.
#include "bench/Report.h"
#include "platform/base/Files.h"
#include "platform/store/Store.h"
#include "platform/store/catalog/Catalog.h"
#include "platform/store/catalog/StorePath.h"
#include "platform/image/Dib.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int FEW = 100;
constexpr int MANY = 10'000;
constexpr int RUNS = 41;
constexpr SIZE VIEW{1000, 560};

// Browsing reads only the index, so the pictures' own files are left out.
bool WriteIndex(const ScratchFolder& folder, int count)
{
    const UniqueDb index{DbOpen(folder.File("INDEX.DAT"))};
    const UniqueDb thumbnails{DbOpenTable(index.get(), "Thumbnails", true)};
    // One thumbnail is encoded once and stored under every number, so the records differ only in
    // number, title and path.
    const Bytes thumbnail = EncodeDib(Picture{STORE_THUMBNAIL_WIDTH, STORE_THUMBNAIL_HEIGHT, PIXEL_WHITE}, 8);
    // Declared last, so it ends before the two handles above it are released. A failed write
    // returns without reaching Commit.
    DbTransaction transaction{index.get()};
    for (int number = 1; number <= count; ++number) {
        StoreImageRecord image;
        image.title = Format("Picture %d", number);
        image.path = store::MakeStorePath(number, image.title);
        if (!DbWrite(index.get(), number, store::PackImage(image)) || !DbWrite(thumbnails.get(), number, thumbnail))
            return false;
    }
    return transaction.Commit();
}

// From picking an image far from the last one until the grid shows it.
double MillisecondsToJump(int count)
{
    const ScratchFolder folder;
    const HWND view = CreateWindow("STATIC", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, VIEW.cx, VIEW.cy,
                                   nullptr, nullptr, nullptr, nullptr);
    // The index is written first, and its handles are gone by the time WriteIndex returns and the
    // store opens the folder.
    if (!WriteIndex(folder, count) || !OpenStore(folder.Path(), view, false))
        throw std::runtime_error{"can't make the store"};
    StoreSetDialogParam(view, nullptr, nullptr);
    StoreReSize(VIEW.cx, VIEW.cy);
    int place = 0;
    const double time = MedianMilliseconds(RUNS, [&] {
        // Moves on by three sevenths of the store and wraps round: 42, 84, 26 with 100 pictures,
        // 4285, 8570, 2855 with 10,000. No place comes twice within the 41 runs. Places count from
        // 0 and the stored numbers from 1, hence the 1 added below.
        place = (place + count * 3 / 7) % count;
        StoreOnCommand(ID_STORE_FIND, place + 1);
        // No message loop runs here, so this makes the grid paint its invalid part at once, inside
        // the measured time.
        UpdateWindow(GetDlgItem(view, IDC_STORE_GRID));
    });
    CloseStore();
    DestroyWindow(view);
    return time;
}

} // namespace

int main(int count, char** arguments)
{
    const auto jump = [] {
        // A hundred times the pictures may cost at most three times the small store's time.
        constexpr double MOST_GROWTH = 3;
        const double few = MillisecondsToJump(FEW);
        Report(std::string{"Still store: show a far screenful of 10,000"} + IN_THE_BENCH, MillisecondsToJump(MANY),
               "ms", "100 pictures", few, MOST_GROWTH);
    };
    return RunRows(count, arguments, {{"far screenful", jump, TRIES_UNDER_LOAD}});
}
