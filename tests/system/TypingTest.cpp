// A title's way from the keyboard into its event, its tile and the job file.

#include "platform/cgeditor/CGCommands.h"
#include "shared/Commands.h"
#include "tests/system/support/JobFiles.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr int FIRST_TILE = 18000;

class Typing : public testing::Test {
protected:
    void SetUp() override { program.Start(); }

    void Type(const std::string& text)
    {
        const HWND editor = program.Window(ProgramWindow::CgEditor);
        Await("the editor's focus", [&] { return FocusBeside(editor) == editor; });
        TypeText(text);
    }

    // A page is named after its first line.
    std::string CurrentName()
    {
        const std::string answer = program.Get("jobimage");
        return answer.substr(std::min(answer.size(), sizeof "00001 00000"));
    }

    std::vector<std::string> AllNames()
    {
        std::vector<std::string> names;
        for (int item = 1; item <= LeadingInt(program.Get("total")); ++item) {
            program.Set("jobposition", std::to_string(item));
            names.push_back(CurrentName());
        }
        return names;
    }

    // The middle of a tile, without its frame and caption.
    std::vector<Pixel> TilePixels(int tile)
    {
        const Picture picture = ScreenPicture(program.Item(FIRST_TILE + tile));
        std::vector<Pixel> pixels;
        for (int y = picture.height / 10; y < picture.height * 3 / 4; ++y)
            pixels.insert(pixels.end(), picture.Row(y) + picture.width / 10, picture.Row(y) + picture.width * 9 / 10);
        return pixels;
    }

    Program program;
};

TEST_F(Typing, ThreeTypedPagesSurviveSaveAndRestartEachOnItsOwnTile)
{
    const std::vector<std::string> texts{"First title", "WWWW second WWWW", "3"};
    for (const std::string& text : texts) {
        if (text != texts.front())
            program.Command(ID_LOG_EVENT);
        Type(text);
        ASSERT_EVENTUALLY(CurrentName(), text);
    }
    Click(program.Item(FIRST_TILE));
    ASSERT_EVENTUALLY(CurrentName(), texts[0]);

    program.Control("file", "saveas", program.File("TYPED.TLJ"));
    program.Exit();
    program.Start();
    EXPECT_EQ(AllNames(), texts);
    EXPECT_EVENTUALLY((std::set{TilePixels(0), TilePixels(1), TilePixels(2)}.size()), texts.size());
}

// A DVE's effect is made in an editor of its own: typing while one is current leaves it as it was.
TEST_F(Typing, TypingWhileADveIsCurrentLeavesItsEffect)
{
    constexpr DbKey SECOND_ITEM = 1'003'000;
    constexpr DbKey PAGE_RECORD = SECOND_ITEM + 110;
    constexpr DbKey EFFECT_RECORD = SECOND_ITEM + 120;
    constexpr std::uint8_t DVE_KIND = 12;
    const std::string job = program.File("DVE.TLJ");
    program.MakePages({"One", "Two"});
    program.Control("file", "saveas", job);
    program.Control("file", "new");
    Records records = ReadRecords(job);
    records.at(SECOND_ITEM).at(0) = DVE_KIND;
    records[EFFECT_RECORD] = records.at(PAGE_RECORD);
    records.erase(PAGE_RECORD);
    WriteRecords(job, records);

    program.Control("file", "open", job);
    program.Set("jobposition", "2");
    Type("typed");
    // Keys are handled in order, so once the logged page is there, so is all that was typed before it.
    PressKey('L', {VK_CONTROL});
    ASSERT_EVENTUALLY(program.Get("total"), "3");
    program.Control("file", "save");
    const Records saved = ReadRecords(job);
    ASSERT_TRUE(saved.contains(EFFECT_RECORD));
    EXPECT_TRUE(saved.at(EFFECT_RECORD) == records.at(EFFECT_RECORD));
}

TEST_F(Typing, ClipboardKeysActOnce)
{
    Type("ab");
    ASSERT_EVENTUALLY(CurrentName(), "ab");
    PressKey('A', {VK_CONTROL});
    PressKey('X', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
    PressKey('V', {VK_CONTROL});
    Type("c");
    ASSERT_EVENTUALLY(CurrentName(), "ababc");
    program.Command(CGID_UNDO);
    EXPECT_EVENTUALLY(CurrentName(), "abab");
}

// The arrows go to the editor and Delete to the frame's keys, and neither acts twice.
TEST_F(Typing, CaretAndDeleteKeysActOnce)
{
    Type("abcd");
    ASSERT_EVENTUALLY(CurrentName(), "abcd");
    PressKey(VK_LEFT);
    PressKey(VK_LEFT);
    PressKey(VK_DELETE);
    Type("X");
    EXPECT_EVENTUALLY(CurrentName(), "abXd");
}

TEST_F(Typing, AnEditKeepsThePagesPushAndItsLength)
{
    program.Set("text", "Before");
    program.Set("transition", "push");
    program.Set("speed", "17");
    program.Set("text", "After");
    program.Command(ID_WORKSPACE_SEQUENCER);
    constexpr int TRANSITION_BOX = 5727;
    constexpr int FRAMES_EDIT = 5760;
    EXPECT_EVENTUALLY(WindowText(program.Item(TRANSITION_BOX)), "Push");
    EXPECT_EVENTUALLY(LeadingInt(WindowText(program.Item(FRAMES_EDIT))), 17);
}

// A length given to a page that cuts is not taken back by the next keystroke, though the page that the editor puts
// still has its old one.
TEST_F(Typing, TypingKeepsALengthGivenToAPageThatCuts)
{
    constexpr int FRAMES_EDIT = 5760;
    Type("Before");
    ASSERT_EVENTUALLY(CurrentName(), "Before");
    program.Set("speed", "17");
    Type("X");
    ASSERT_EVENTUALLY(CurrentName(), "BeforeX");
    program.Command(ID_WORKSPACE_SEQUENCER);
    EXPECT_EVENTUALLY(LeadingInt(WindowText(program.Item(FRAMES_EDIT))), 17);
}

TEST_F(Typing, MovingTheCurrentItemBehindTheEditorsBackOverwritesNoPage)
{
    const std::vector<std::string> texts{"One", "Two", "Three"};
    program.MakePages(texts);
    program.Set("module", "sequencer");
    program.Set("jobposition", "home");
    program.Control("move", "down");
    program.Set("module", "cg");
    EXPECT_EVENTUALLY(CurrentName(), "Two");
    EXPECT_EQ(AllNames(), texts);
}

} // namespace
