// Pages and pictures on their way into the scrap book and out again.

#include "platform/scrapbook/Scrapbook.h"
#include "playout/strip/StripIds.h"
#include "shared/Commands.h"
#include "tests/system/support/Stills.h"

#include <gtest/gtest.h>

namespace {

// Drives the running program with real drags and clicks, and checks that what goes into the scrap
// book comes out unchanged. The fixture starts the program for each test, and a test that restarts
// it calls Exit and then Start on the same object. Entries are counted through the list box
// itself, while pages are read back by asking the program for the job's contents.
class ScrapBook : public testing::Test {
protected:
    void SetUp() override { program.Start(); }

    HWND List() { return FindControl(program.Window(ProgramWindow::ScrapBookBar), SCRAPBOOK_LIST_ID); }
    LRESULT Count() { return SendMessage(List(), LB_GETCOUNT, 0, 0); }
    POINT Tile(int index) { return CentreOf(program.Item(IDC_STRIP_TILE_FIRST + index)); }
    // The drag starts 20 pixels inside the list's corner, so it picks up the first entry; the
    // tests keep just one.
    void DragEntryTo(POINT to, Keys held = {}) { Drag(List(), ScreenPoint(List(), 20, 20), to, held); }

    void Enter(const std::string& module, const std::string& status)
    {
        program.Set("module", module);
        Await("the workspace", [&] { return program.Control("get", status) == 1; });
    }

    // A page is named after its first line.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int item = 0; item < LeadingInt(program.Get("total")); ++item) {
            const std::string answer = program.Get(item == 0 ? "firstjobimage" : "nextjobimage");
            // The walk is stateful: the first request starts it and each later one moves on.
            // sizeof counts the literal's closing null, so 12 characters go: the two numbers and
            // the space after them. "00001 00000 Kept" gives "Kept", and a shorter answer gives an
            // empty name instead of making substr throw.
            names.push_back(answer.substr(std::min(answer.size(), sizeof "00001 00000")));
        }
        return names;
    }

    Program program;
};

TEST_F(ScrapBook, APageGoesInAndAfterARestartComesBackOntoATile)
{
    program.MakePages({"Kept", "Other"});
    Drag(List(), Tile(0), CentreOf(List()));
    ASSERT_EVENTUALLY(Count(), 1);
    program.Control("file", "new");
    program.Exit();

    program.Start();
    program.MakePages({"One", "Two", "Three"});
    ASSERT_EQ(Count(), 1);
    DragEntryTo(Tile(1));
    EXPECT_EVENTUALLY(Names(), (std::vector<std::string>{"One", "Kept", "Three"}));

    Click(program.Item(SCRAPBOOK_DELETE_ID));
    program.Answer("Remove this entry", IDYES);
    EXPECT_EVENTUALLY(Count(), 0);
}

TEST_F(ScrapBook, APictureFromTheStoreBecomesABackgroundThatTheJobKeeps)
{
    AddPlainStill(program, STILL_GREEN);
    Enter("store", "storestatus");
    Click(program.Item(SCRAPBOOK_ADD_ID));
    ASSERT_EVENTUALLY(Count(), 1);
    DragEntryTo(CentreOf(program.Window(ProgramWindow::Store)));
    EXPECT_EVENTUALLY(program.Get("total", "store"), "2");

    Enter("cg", "previewstatus");
    HWND editor = program.Window(ProgramWindow::CgEditor);
    DragEntryTo(CentreOf(editor), {VK_SHIFT});
    ASSERT_EVENTUALLY(MiddleColour(ScreenPicture(editor)), STILL_GREEN);
    program.Control("file", "saveas", program.File("SCRAP.TLJ"));
    program.Exit();

    // With the scrap book's file gone, the green on air can only come from the saved job.
    ASSERT_TRUE(DeleteFile(program.File("SCRAPBOOK.DAT").c_str()));
    program.Start();
    ASSERT_EVENTUALLY(FileNameOf(program.Get("jobname")), "SCRAP.TLJ");
    program.Command(ID_TAKE_TO_VIDEO);
    EXPECT_EVENTUALLY(ColourOnAir(program), STILL_GREEN);
}

TEST_F(ScrapBook, AddKeepsThePageBeingEditedAndForeignRecordsAreIgnored)
{
    program.Set("text", "Mine");
    for (const LPARAM junk : {LPARAM{0}, LPARAM{8}, LPARAM{0x140000000}}) {
        for (const WPARAM code : {SBN_DROP, SBN_ADD, SBN_HITTEST})
            EXPECT_EQ(SendMessage(program.Frame(), RegisterWindowMessage(SCRAPBOOK_NOTIFY_NAME), code, junk), 0);
    }
    // SendMessage returns after the frame has handled the message, so the count needs no waiting.
    EXPECT_EQ(Count(), 0);

    Click(program.Item(SCRAPBOOK_ADD_ID));
    ASSERT_EVENTUALLY(Count(), 1);
    // The edit comes after the add, so getting "Mine" back shows that the entry does not follow
    // the page.
    program.Set("text", "Changed");
    DragEntryTo(CentreOf(program.Window(ProgramWindow::CgEditor)));
    EXPECT_EVENTUALLY(Names(), std::vector<std::string>{"Mine"});
}

} // namespace
