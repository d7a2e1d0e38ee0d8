// The still store in the running program: pictures on their way in, out, into the job and to air.
#include "job/ControlIds.h"
#include "platform/base/Handles.h"
#include "platform/framework/WindowTools.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "platform/store/StoreIds.h"
#include "platform/store/StripNotify.h"
#include "platform/store/browser/ThumbnailGrid.h"
#include "playout/strip/StripIds.h"
#include "shared/Commands.h"
#include "tests/platform/store/TestPictures.h"
#include "tests/system/support/Desktop.h"
#include "tests/system/support/Program.h"
#include "tests/system/support/Waiting.h"

#include <gtest/gtest.h>

namespace {

using Numbers = std::vector<int>;

// The order matters: AddColours pastes these in turn, so store image n has COLOURS[n - 1], and the
// tests below tell the images apart by it.
constexpr Pixel COLOURS[]{MakePixel(200, 0, 0), MakePixel(0, 200, 0), MakePixel(0, 0, 200)};

// The clipboard, kept from everybody else for as long as this lives.
class Clipboard {
public:
    // OpenClipboard fails while another window has the clipboard open, so it is tried until it
    // succeeds. The owner window already exists here because its initializer runs before this
    // body.
    Clipboard()
    {
        Await("the clipboard", [&] { return OpenClipboard(m_owner) != FALSE; });
    }

    // A temporary such as Clipboard{} ends with its statement, so the program can open the
    // clipboard in the next one.
    ~Clipboard()
    {
        CloseClipboard();
        DestroyWindow(m_owner);
    }

    void Put(const Picture& picture) const
    {
        // Emptying also makes m_owner the clipboard's owner, which SetClipboardData needs.
        EmptyClipboard();
        // Once SetClipboardData has taken the memory it belongs to the system, hence release().
        SetClipboardData(CF_DIB, CopyToGlobal(EncodeDib(picture, 32)).release());
    }

    Picture Get() const { return DecodeDib(GlobalView{GetClipboardData(CF_DIB)}.Data()); }

private:
    HWND m_owner = CreateWindow("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
};

class Store : public testing::Test {
protected:
    void SetUp() override { Start(); }

    // Apart from SetUp so that a test can bring the program back to the store after ending it.
    void Start()
    {
        program.Start();
        program.Command(ID_WORKSPACE_STORE);
    }

    // Images 1 to 3, a plain colour each.
    void AddColours()
    {
        for (const Pixel colour : COLOURS) {
            Clipboard{}.Put(Picture{720, 576, colour});
            program.Command(ID_PASTE_IMAGE);
        }
        // The exact count holds because the store starts out empty.
        ASSERT_EQ(program.Get("total", "store"), "3");
    }

    // The screen position of a thumbnail's middle, with places counted from 0. The grid's width is
    // shared out evenly among the columns that fit: with cells 120 wide, a grid of 500 has 4
    // columns at a pitch of 125, and place 2 lies at x = 250 + 62 = 312. The y stays in the first
    // row, so the place must be less than the number of columns, and the grid at least one cell
    // wide.
    POINT Thumbnail(int place)
    {
        constexpr SIZE CELL = store::ThumbnailGrid::CELL;
        const HWND grid = program.Item(IDC_STORE_GRID);
        const RECT area = ScreenRect(grid);
        const int pitch = Width(area) / (Width(area) / CELL.cx);
        return ScreenPoint(grid, place * pitch + pitch / 2, CELL.cy / 2);
    }

    // Places count from 0 but store numbers from 1, so Pick(2) waits for image 3. Without the
    // wait, the next command could still find the old selection.
    void Pick(int place)
    {
        Click(Thumbnail(place));
        Await("the selection", [&] { return program.Control("get", "firstselected") == place + 1; });
    }

    HWND Tile(int tile) { return program.Item(IDC_STRIP_TILE_FIRST + tile); }

    // The store number of each page's picture; 0 for a page without one.
    Numbers JobImages()
    {
        // With braces this is a vector of one number, not a vector of that length. The first page
        // is asked for unconditionally, so the result has at least one entry.
        Numbers numbers{program.Control("get", "firstjobimage")};
        while (std::ssize(numbers) < LeadingInt(program.Get("total", "job")))
            numbers.push_back(program.Control("get", "nextjobimage"));
        return numbers;
    }

    Pixel OnAir()
    {
        // The pictures aired here are one plain colour, so the middle pixel is enough to know them
        // by.
        const Picture output = program.OutputPicture();
        return output.At(output.width / 2, output.height / 2);
    }

    Program program;
};

TEST_F(Store, PicturesFromAFileAndTheClipboardSurviveAKillPixelForPixel)
{
    // Different sizes and contents, so that a mix-up of the two shows.
    const Picture pictures[]{TestPicture(1, 101, 57), TestPicture(2, 64, 48)};
    ASSERT_TRUE(WritePictureFile(program.File("First.tga"), pictures[0]));
    Click(program.Item(ID_STORE_ADD));
    program.AnswerFileDialog(program.File("First.tga"));
    ASSERT_EVENTUALLY(program.Get("total", "store"), "1");
    Clipboard{}.Put(pictures[1]);
    program.Command(ID_PASTE_IMAGE);
    SetText(program.Item(IDC_STORE_TITLE), "Typed title");
    Pick(0);
    // With the file gone, the pixels compared after the restart have to come from the store.
    ASSERT_TRUE(DeleteFile(program.File("First.tga").c_str()));
    program.Kill();

    Start();
    for (const int place : {0, 1}) {
        Pick(place);
        program.Command(ID_COPY_IMAGE);
        EXPECT_TRUE(Clipboard{}.Get() == pictures[place]) << place;
        // A picture from a file is titled with the file's name without its extension; the typed
        // title belongs to the pasted one.
        EXPECT_EQ(WindowText(program.Item(IDC_STORE_TITLE)), place ? "Typed title" : "First");
    }
}

TEST_F(Store, ThreeDraggedStillsJoinTheJobInOrderAndAirAfterARestart)
{
    AddColours();
    Pick(0);
    Click(Thumbnail(2), {VK_SHIFT});
    ASSERT_EVENTUALLY(program.Get("selected"), "3");
    // The drag starts on the middle thumbnail of the three, yet they arrive in store order. The
    // first takes the place of the empty job's one page.
    Drag(program.Frame(), Thumbnail(1), CentreOf(Tile(0)));
    ASSERT_EVENTUALLY(JobImages(), (Numbers{1, 2, 3}));

    Pick(2);
    // Pressed again where it was clicked, the thumbnail would take a double click, which airs the image.
    const POINT besideTheClick{Thumbnail(2).x - 20, Thumbnail(2).y};
    // Two pixels below the top edge of the second tile means before it, so image 3 goes in there
    // and 2 and 3 move down.
    Drag(program.Frame(), besideTheClick, ScreenPoint(Tile(1), 70, 2));
    ASSERT_EVENTUALLY(JobImages(), (Numbers{1, 3, 2, 3}));

    // A drop by automation replaces the current item, wherever the last drag ended.
    Pick(0);
    program.Set("imagetojob");
    ASSERT_EVENTUALLY(JobImages(), (Numbers{1, 1, 2, 3}));

    program.Control("file", "saveas", program.File("STILLS.TLJ"));
    program.Exit();
    program.Start();
    // The third item of {1, 1, 2, 3} is image 2, hence COLOURS[1] on air.
    DoubleClick(CentreOf(Tile(2)));
    EXPECT_EVENTUALLY(OnAir(), COLOURS[1]);
}

TEST_F(Store, ANewJobFromTheSelectionWaitsForTheOperatorsConsent)
{
    program.Command(ID_WORKSPACE_CG);
    program.MakePages({"Precious"});
    program.Command(ID_WORKSPACE_STORE);
    AddColours();
    program.Command(ID_STORE_SELECT_ALL);

    // Posted, because the test itself has to go on and answer the dialogs that the command opens.
    program.Post(ID_STORE_NEW_JOB);
    program.Answer("Save Changes", IDYES);
    program.Answer("Open Job", IDCANCEL);
    // Cancelling the file dialog after Yes calls off the new job too: the text page, which has no
    // picture, is still there.
    EXPECT_EQ(JobImages(), Numbers{0});
    program.Post(ID_STORE_NEW_JOB);
    program.Answer("Save Changes", IDNO);
    EXPECT_EVENTUALLY(JobImages(), (Numbers{1, 2, 3}));
}

TEST_F(Store, AnImagesTransitionGoesWithItIntoTheJob)
{
    AddColours();
    const HWND transitions = FindControl(program.Window(ProgramWindow::StoreInfoBar), IDC_EVENT_TRANSITION);
    SendMessage(transitions, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Push"));
    // CB_SELECTSTRING does not notify the parent, so the message that a user's choice would cause
    // is sent by hand.
    SendMessage(GetParent(transitions), WM_COMMAND, MAKEWPARAM(IDC_EVENT_TRANSITION, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(transitions));
    Pick(0);
    // The box follows the selection: the choice went to image 3, which was selected after the last
    // paste, and image 1 still cuts.
    EXPECT_EQ(WindowText(transitions), "Cut");
    Pick(2);
    program.Command(ID_STORE_ADD_TO_JOB);
    program.Command(ID_WORKSPACE_SEQUENCER);
    EXPECT_EVENTUALLY(WindowText(program.Item(IDC_EVENT_TRANSITION)), "Push");
}

TEST_F(Store, CutKeepsAnImageThatDidNotReachTheClipboard)
{
    AddColours();
    {
        // This needs a name: a temporary would close the clipboard before the command ran. While
        // it is held the program cannot open the clipboard, and the cut must leave all three
        // images.
        const Clipboard held;
        program.Command(ID_CUT_IMAGE);
        EXPECT_EQ(program.Get("total", "store"), "3");
    }
    program.Post(ID_CUT_IMAGE);
    program.Answer("Delete image 3", IDYES);
    EXPECT_EVENTUALLY(program.Get("total", "store"), "2");
    EXPECT_EQ(Clipboard{}.Get().At(0, 0), COLOURS[2]);
}

TEST_F(Store, JunkInTheStripMessagesDoesNoHarm)
{
    AddColours();
    // Image 3, the last pasted, takes the job's one page, which gives the checks at the end a
    // known state.
    program.Set("imagetojob");
    const std::vector<HWND> windows = DescendantsOf(program.Frame());
    // A well-formed record, but in the test's own memory: its address means nothing in the
    // program's process.
    const StripDropInfo foreign{Tile(0), CentreOf(Tile(0))};
    for (const HWND window : windows) {
        // Leaves just the grandchildren of the frame.
        if (GetParent(GetParent(window)) != program.Frame())
            continue;
        for (const UINT message : {g_nJobStripNotify, g_nProgramStripNotify, g_uShotBoxStripNotify}) {
            // One code beyond each end of the range is sent as well, so that unknown codes are
            // covered.
            for (WPARAM code = SNC_QUERYDROP - 1; code <= SNC_STORETOEDITOR + 1; ++code) {
                // That one carries no record, and rightly asks about the open job.
                if (code == SNC_NEWJOBFROMSTORE)
                    continue;
                for (const LPARAM junk : {LPARAM{1}, LPARAM{-1}, reinterpret_cast<LPARAM>(&foreign)})
                    EXPECT_EQ(SendMessage(window, message, code, junk), 0) << code;
            }
        }
    }
    EXPECT_EQ(JobImages(), Numbers{3});
    EXPECT_EQ(program.Get("total", "store"), "3");
}

// The folio bar lines up with the editor tool bar: it is as high, its buttons are centred in it, at full height where
// it has room and else 4 pixels short at the top and at the bottom, and it ends just after its rightmost button.
TEST_F(Store, TheFolioButtonsAreCentredInABarAsHighAsTheEditorToolBar)
{
    constexpr int FULL_HEIGHT = 24;
    constexpr int MARGIN = 4;
    const HWND scope = program.Item(IDC_STORE_SCOPE);
    const HWND bar = GetParent(scope);
    const int height = Height(ScreenRect(program.Item(IDW_EDITOR_TOOLBAR)));
    // A bar 30 high has buttons of 24 starting 3 down. One of 24 is not above the full height, so
    // its buttons are 16 high and start 4 down.
    const int buttonHeight = height > FULL_HEIGHT ? FULL_HEIGHT : height - 2 * MARGIN;
    EXPECT_EQ(Height(ScreenRect(bar)), height);
    for (int id = IDC_STORE_SCOPE; id <= IDC_STORE_FILTER; ++id) {
        // Not each number in the range need have a button in this bar.
        if (const HWND button = GetDlgItem(bar, id)) {
            // Measured anew at each call, so that the wait can see a button move.
            const auto place = [&] {
                const RECT screen = ScreenRect(button);
                return std::pair(static_cast<int>(screen.top - ScreenRect(bar).top), Height(screen));
            };
            EXPECT_EVENTUALLY(place(), std::pair((height - buttonHeight) / 2, buttonHeight)) << id;
        }
    }
    EXPECT_EQ(ScreenRect(scope).right + MARGIN, ScreenRect(bar).right);
}

// The store keeps its own copy of a picture that it took from a file; a page takes the file while it is there.
TEST_F(Store, APageTakesAPictureFromItsFileBeforeTheStoresCopyOfIt)
{
    const std::string path = program.File("Kept.bmp");
    ASSERT_TRUE(WritePictureFile(path, Picture{720, 576, COLOURS[0]}));
    Click(program.Item(ID_STORE_ADD));
    program.AnswerFileDialog(path);
    ASSERT_EVENTUALLY(program.Get("total", "store"), "1");
    // From here the file has the second colour and the store's copy the first, so the colour on
    // air tells which was used.
    ASSERT_TRUE(WritePictureFile(path, Picture{720, 576, COLOURS[1]}));
    program.Command(ID_WORKSPACE_CG);

    // The order counts, since the second case deletes the file that the first one needs.
    const struct {
        bool fileKept;
        Pixel colour;
    } cases[]{{true, COLOURS[1]}, {false, COLOURS[0]}};
    for (const auto& page : cases) {
        if (!page.fileKept) {
            ASSERT_TRUE(DeleteFile(path.c_str()));
        }
        program.Set("background", path);
        program.Command(ID_TAKE_TO_VIDEO);
        EXPECT_EVENTUALLY(OnAir(), page.colour) << page.fileKept;
    }
}

TEST_F(Store, AMissingPictureIsReplacedByItsNamesakeNearestTheProgram)
{
    // In the first round this is the one namesake. The second colour is written beside the program
    // at the end of that round, and being nearer it must win in the second.
    ASSERT_TRUE(WritePictureFile(program.File("samples\\Moved.bmp"), Picture{720, 576, COLOURS[0]}));
    for (const Pixel colour : {COLOURS[0], COLOURS[1]}) {
        program.Set("background", "Q:\\gone\\Moved.bmp");
        program.Command(ID_TAKE_TO_VIDEO);
        EXPECT_EVENTUALLY(OnAir(), colour);
        ASSERT_TRUE(WritePictureFile(program.File("Moved.bmp"), Picture{720, 576, COLOURS[1]}));
    }
}

} // namespace
