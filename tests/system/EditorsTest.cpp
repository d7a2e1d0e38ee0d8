// The CG editor's lists and pages, the animation editor and the logo composer, as far as the output.

#include "job/ControlIds.h"
#include "platform/cgeditor/CGCommands.h"
#include "platform/cgeditor/TitleType.h"
#include "platform/cgeditor/ui/AttributeIds.h"
#include "platform/effects/EffectsIds.h"
#include "platform/image/PictureFile.h"
#include "platform/recorddb/RecordDb.h"
#include "platform/scrapbook/Scrapbook.h"
#include "shared/Commands.h"
#include "tests/system/support/Stills.h"

#include <gtest/gtest.h>

namespace {

constexpr Pixel AMBER = 0xFFFFC233;

class Editors : public testing::Test {
protected:
    void SetUp() override { program.Start(); }

    void AwaitFocus(HWND window)
    {
        Await("the focus", [&] { return FocusBeside(window) == window; });
    }

    // Enters a number as an operator would. The range 0 to -1 selects the old text, so that typing
    // replaces it, and the focus leaving the field is the sign that Enter was handled.
    void Enter(int edit, const std::string& number)
    {
        Click(program.Item(edit));
        AwaitFocus(program.Item(edit));
        SendMessage(program.Item(edit), EM_SETSEL, 0, -1);
        TypeText(number);
        PressKey(VK_RETURN);
        Await("Enter", [&] { return FocusBeside(program.Frame()) != program.Item(edit); });
    }

    Picture Exported()
    {
        // The count gives each export a name of its own, so that the file of an earlier call can't
        // pass for the new one.
        const std::string path = program.File(Format("export %d.tga", ++exports));
        // Posted, so that this thread is free to answer the dialog that the command opens. The
        // file is then read again and again until it holds a picture.
        program.Post(ID_EXPORT_IMAGE);
        program.AnswerFileDialog(path);
        Picture picture;
        Await("the exported picture", [&] { return !(picture = ReadPictureFile(path)).Empty(); });
        return picture;
    }

    // The rightmost column of the output that holds this colour, in per cent of its width; -1 when none does.
    int RightmostOnAir(Pixel colour)
    {
        const Picture output = program.OutputPicture();
        // The column is a pixel's index modulo the width: in a picture 720 wide, index 1082 is
        // column 362, which gives 36200 / 720 = 50 per cent. The PIXEL_BLACK bits are set in each
        // pixel before it is compared, so the colour asked for must have them set too.
        int column = -1;
        for (std::size_t at = 0; at < output.pixels.size(); ++at) {
            if ((output.pixels[at] | PIXEL_BLACK) == colour)
                column = std::max(column, static_cast<int>(at % output.width) * 100 / output.width);
        }
        return column;
    }

    Program program;
    int exports = 0;
};

TEST_F(Editors, ATemplateIsFilledInAndSizedAndComesOutKeyed)
{
    const HWND editor = program.Window(ProgramWindow::CgEditor);
    program.Set("layout", "0");
    AwaitFocus(editor);
    TypeText("Ann\tMayor");
    ASSERT_EVENTUALLY(WindowText(program.Item(IDC_CG_SIZE)), "46");
    Enter(IDC_CG_SIZE, "5000");
    // 5000 is more than the field allows and becomes 600. One undo must then bring back 46, the
    // size before the entry.
    EXPECT_EVENTUALLY(WindowText(program.Item(IDC_CG_SIZE)), "600");
    AwaitFocus(editor);
    PressKey('Z', {VK_CONTROL});
    EXPECT_EVENTUALLY(WindowText(program.Item(IDC_CG_SIZE)), "46");
    // The page's name ends with the text before the tab and leaves out "Mayor".
    EXPECT_TRUE(program.Get("jobimage").ends_with("Ann"));

    const Picture page = Exported();
    ASSERT_EQ(std::pair(page.width, page.height), std::pair(720, 576));
    EXPECT_EQ(page.At(360, 200), PIXEL_CLEAR);
    EXPECT_EQ(page.At(75, 470), AMBER);
}

TEST_F(Editors, ImportedSubtitlesExportToTheSameFile)
{
    // Four lines give three pages: "One" has no times, so it shares a page with "Two", whose line
    // carries the times for both.
    const std::string text = "One\r\nTwo <00:00:01:00> <00:00:02:12>\r\nThree <00:00:03:00> <00:00:04:00>\r\n"
                             "Four <00:00:05:00> <00:00:06:00>\r\n";
    ASSERT_TRUE(WriteWholeFile(program.File("in.txt"), AsBytes(text)));
    program.Post(CGID_IMPORT_SUBTITLES);
    program.AnswerFileDialog(program.File("in.txt"));
    ASSERT_EVENTUALLY(program.Get("total"), "3");
    // The import's dialog must be gone, or the next answer could go to it and not to the export's
    // dialog.
    Await("the end of the import", [&] { return !program.FindDialog(); });

    program.Post(ID_EXPORT_SUBTITLE_TEXT);
    program.AnswerFileDialog(program.File("out.txt"));
    // While the file isn't there yet, an empty text takes its place, so the comparison fails and
    // is tried again.
    EXPECT_EVENTUALLY(std::string{AsText(ReadWholeFile(program.File("out.txt")).value_or(Bytes{}))}, text);
}

TEST_F(Editors, AnAnimatedPageMovesOnTheOutputAlsoAfterARestart)
{
    program.Set("layout", "0");
    const HWND types = program.Item(CGID_TITLE_TYPE);
    SendMessage(types, CB_SETCURSEL, TITLE_ANIMATION, 0);
    // CB_SETCURSEL changes the selection without telling the parent, so the test sends the notice
    // that a user's choice would cause.
    SendMessage(program.Frame(), WM_COMMAND, MAKEWPARAM(CGID_TITLE_TYPE, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(types));
    program.Set("module", "fx");
    Enter(IDC_FX_START_X, "1500");
    Enter(IDC_FX_START_OPACITY, "100");
    Enter(IDC_FX_FRAMES, "500");
    program.Control("file", "saveas", program.File("MOVING.TLJ"));
    program.Exit();

    program.Start();
    // No command opens the job here: the program must come back with the last one by itself.
    ASSERT_EVENTUALLY(FileNameOf(program.Get("jobname")), "MOVING.TLJ");
    program.Post(ID_TAKE_TO_VIDEO);
    int first = -1;
    // Keeps the first column at which the title is seen. If that is 60, the title must later be
    // seen at 57 or less, so it moves to the left, and after that still be beyond 10.
    ASSERT_TRUE(WaitUntil([&] { return (first = RightmostOnAir(AMBER)) >= 0; }));
    EXPECT_GT(first, 20);
    EXPECT_TRUE(WaitUntil([&] { return RightmostOnAir(AMBER) < first - 2; }));
    EXPECT_GT(RightmostOnAir(AMBER), 10);
}

TEST_F(Editors, TheSampleAnimationIsImportedWithItsLengthAndPlays)
{
    program.Post(ID_IMPORT_ANIMATION);
    program.AnswerFileDialog(program.File("samples\\sweep.pxa"));
    ASSERT_TRUE(WaitUntil([&] { return program.Get("jobimage").ends_with("sweep.pxa"); }));
    EXPECT_EQ(WindowText(FindControl(program.Frame(), IDC_CG_LENGTH)), "25");
    program.Command(ID_TAKE_TO_VIDEO);
    // In a picture 720 wide, 89 per cent means that the last amber column is one of 641 to 647.
    EXPECT_EVENTUALLY(RightmostOnAir(AMBER), 89);
}

// An animation whose table holds this many records, and nothing in them.
void WriteAnimation(const std::string& path, int records)
{
    const UniqueDb file{DbOpen(path)};
    const UniqueDb table{DbOpenTable(file.get(), "ForwardFrames", true)};
    // Declared last, so the transaction ends before the table and the file close. A failed
    // assertion returns from this function only, and without a commit.
    DbTransaction transaction{file.get()};
    const Bytes record(1, 0);
    for (int key = 0; key < records; ++key)
        ASSERT_TRUE(DbWrite(table.get(), static_cast<DbKey>(key), record));
    ASSERT_TRUE(transaction.Commit());
}

// Two records open the table and two close it, and each frame has two.
TEST_F(Editors, AnImportedAnimationGivesThePageTheLengthOfItsTableUnlessThatIsTooShort)
{
    // 100 records less the four that open and close the table leave 96, which at two a frame is
    // 48. Four records leave 0 frames. Two are too few even for the opening and the end, so the
    // page keeps the 48 of the import before; the order of the rows therefore matters.
    const struct {
        int records;
        std::string file;
        std::string frames;
    } imports[]{
        {100, "long.pxa", "48"},
        {2, "short.pxa", "48"},
        {4, "bare.pxa", "0"},
    };
    // The length goes into the page that the editor has put.
    AwaitFocus(program.Window(ProgramWindow::CgEditor));
    TypeText("Page");
    Await("the page", [&] { return program.Get("jobimage").ends_with("Page"); });
    program.Command(ID_WORKSPACE_SEQUENCER);
    const HWND frames = program.Item(IDC_EVENT_FRAMES);
    for (const auto& animation : imports) {
        WriteAnimation(program.File(animation.file), animation.records);
        program.Post(ID_IMPORT_ANIMATION);
        // The dialog is found as soon as it exists, which may be before it has put up its name.
        EXPECT_EVENTUALLY(program.OfferedFileName(), "*.pxa");
        program.AnswerFileDialog(program.File(animation.file));
        EXPECT_EVENTUALLY(WindowText(frames), animation.frames) << animation.records;
    }
}

TEST_F(Editors, ThePageTabOffersRemoveOnlyWhileThePageHasABackground)
{
    const HWND remove = FindControl(program.Frame(), IDC_CG_REMOVE_BACKGROUND);
    ASSERT_TRUE(remove);
    // IsWindowEnabled gives a BOOL, in which any value but zero means yes; the comparison makes it
    // a bool that can be checked against true and false.
    EXPECT_EVENTUALLY(IsWindowEnabled(remove) != FALSE, false);
    program.Post(CGID_CHOOSE_BACKGROUND);
    program.AnswerFileDialog(program.File("samples\\harbour.png"));
    EXPECT_EVENTUALLY(IsWindowEnabled(remove) != FALSE, true);
    program.Command(CGID_REMOVE_BACKGROUND);
    EXPECT_EVENTUALLY(IsWindowEnabled(remove) != FALSE, false);
}

TEST_F(Editors, ALogoGoesToAirKeyedAndComesBackFromTheScrapBook)
{
    // The red block covers columns 200 to 499 and rows 200 to 399, and so takes in the centre of
    // the picture.
    Picture logo{720, 576, STILL_GREEN};
    for (int y = 200; y < 400; ++y)
        std::fill_n(logo.Row(y) + 200, 300, STILL_RED);
    ASSERT_TRUE(WritePictureFile(program.File("logo.bmp"), logo));
    program.Set("module", "logo");
    Click(program.Item(IDC_LC_LOAD));
    program.AnswerFileDialog(program.File("logo.bmp"));
    // Loading goes on after the dialog has closed, and the key's box is enabled only once there is
    // a logo.
    Await("the logo", [&] { return IsWindowEnabled(program.Item(IDC_LC_KEYED)); });
    Click(program.Item(IDC_LC_KEYED));
    Await("the key", [&] { return IsChecked(program.Item(IDC_LC_KEYED)); });

    const HWND entries = FindControl(program.Window(ProgramWindow::ScrapBookBar), SCRAPBOOK_LIST_ID);
    Click(program.Item(SCRAPBOOK_ADD_ID));
    ASSERT_EVENTUALLY(SendMessage(entries, LB_GETCOUNT, 0, 0), 1);
    // Empties the editor, which disables Take. What goes to air later can then only be the logo
    // dragged back from the scrap book.
    program.Command(ID_DELETE_KEY);
    ASSERT_FALSE(IsWindowEnabled(program.Item(IDC_LC_TAKE)));
    Drag(entries, ScreenPoint(entries, 20, 20), CentreOf(program.Window(ProgramWindow::LogoEditor)));
    Await("the dropped logo", [&] { return IsWindowEnabled(program.Item(IDC_LC_TAKE)); });

    program.Command(ID_TAKE_TO_VIDEO);
    EXPECT_EVENTUALLY(ColourOnAir(program), STILL_RED);
    // -1 means that no green is left on the output, so the key was kept with the logo in the scrap
    // book.
    EXPECT_EQ(RightmostOnAir(STILL_GREEN), -1);
}

} // namespace
