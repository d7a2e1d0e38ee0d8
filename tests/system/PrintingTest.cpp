// Prints through a real print queue, which scripts/with-printer provides.

#include "platform/base/Clipboard.h"
#include "platform/framework/print/PrintIds.h"
#include "platform/image/Dib.h"
#include "platform/image/PictureFile.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <algorithm>
#include <regex>

namespace {

constexpr UINT COMMAND_PRINT = 57607;
constexpr UINT COMMAND_PRINT_DIRECT = 57608;
constexpr UINT COMMAND_PREVIEW = 57609;
constexpr UINT COMMAND_INSERT_GROUP_HEADER = 144;
constexpr UINT COMMAND_CONTRACT_ALL = 1350;
constexpr char OUT_OF_DATE[] = "Your online output files are not up to date";
constexpr Pixel RED = MakePixel(220, 0, 0);

struct Sheet {
    std::string text;
    Picture picture;
};

std::string SheetFile(const std::string& name)
{
    return JoinPath(BuildPath("TESSALY_SHEETS"), name);
}

std::vector<Sheet> TakeSheets()
{
    Await("the print", [] { return DeleteFile(SheetFile("done").c_str()) != FALSE; });
    std::vector<Sheet> sheets;
    while (const auto text = ReadWholeFile(SheetFile(Format("sheet-%zu.txt", sheets.size() + 1))))
        sheets.push_back(
            {std::string{AsText(*text)}, ReadPictureFile(SheetFile(Format("sheet-%zu.png", sheets.size() + 1)))});
    return sheets;
}

// The values of the captions with this label, each followed by a blank.
std::string Captions(const Sheet& sheet, const std::string& label)
{
    const std::regex caption{label + " *: (\\S+)"};
    std::string values;
    for (std::sregex_iterator found{sheet.text.begin(), sheet.text.end(), caption}, end; found != end; ++found)
        values += found->str(1) + " ";
    return values;
}

// Counts the connected red areas of a picture's size. The gaps between the letters of a title on a red page are red
// too, and on a reduced page one of them can be cut off from the rest; it covers a sample or two.
int RedPictures(const Picture& sheet)
{
    constexpr int STEP = 4;
    constexpr int SMALLEST_PICTURE = 20;
    constexpr int SMALLEST_AREA = SMALLEST_PICTURE / STEP * (SMALLEST_PICTURE / STEP);
    const auto isRed = [&](int x, int y) {
        return x >= 0 && y >= 0 && RedOf(sheet.At(x, y)) > 200 && GreenOf(sheet.At(x, y)) < 40;
    };
    Picture seen{sheet.width, sheet.height};
    // The samples of the area filled.
    const std::function<int(int, int)> flood = [&](int x, int y) {
        if (x >= sheet.width || y >= sheet.height || !isRed(x, y) || std::exchange(seen.At(x, y), RED) == RED)
            return 0;
        int area = 1;
        for (const POINT to : {POINT{x + STEP, y}, {x, y + STEP}, {x - STEP, y}, {x, y - STEP}})
            area += flood(to.x, to.y);
        return area;
    };
    int count = 0;
    for (int y = 0; y < sheet.height; y += STEP) {
        for (int x = 0; x < sheet.width; x += STEP)
            count += flood(x, y) >= SMALLEST_AREA;
    }
    return count;
}

// Counts the thin grey or black lines across a sheet, from this row down, that are at least as long as a small
// picture: the frames above and below the pictures and the captions. A line has paper close above and below it,
// which the edges of the sheet have not.
int FrameLines(const Picture& sheet, int firstRow)
{
    constexpr int SHORTEST_LINE = 40;
    constexpr int THICKEST_LINE = 3;
    constexpr unsigned PAPER = 250;
    constexpr unsigned INK = 230;
    constexpr unsigned LARGEST_TINT = 20;
    const auto isPaper = [&](int x, int y) {
        if (y < 0 || y >= sheet.height)
            return false;
        const Pixel pixel = sheet.At(x, y);
        return std::min({RedOf(pixel), GreenOf(pixel), BlueOf(pixel)}) >= PAPER;
    };
    const auto paperWithin = [&](int x, int y, int step) {
        for (int distance = 1; distance <= THICKEST_LINE; ++distance) {
            if (isPaper(x, y + step * distance))
                return true;
        }
        return false;
    };
    const auto isLine = [&](int x, int y) {
        const Pixel pixel = sheet.At(x, y);
        const auto [least, most] = std::minmax({RedOf(pixel), GreenOf(pixel), BlueOf(pixel)});
        return most < INK && most - least < LARGEST_TINT && paperWithin(x, y, -1) && paperWithin(x, y, 1);
    };
    int lines = 0;
    bool onLine = false;
    for (int y = firstRow; y < sheet.height; ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < sheet.width; ++x)
            longest = std::max(longest, run = isLine(x, y) ? run + 1 : 0);
        const bool wasOnLine = std::exchange(onLine, longest >= SHORTEST_LINE);
        lines += onLine && !wasOnLine;
    }
    return lines;
}

// Each row of cells has three lines across: above its pictures, between them and their captions, below the captions.
void ExpectPreview(Program& program, const std::vector<int>& picturesPerSheet, int columns)
{
    constexpr int LINES_PER_ROW = 3;
    const HWND preview = program.AwaitDialog("Print Preview");
    const int belowButtons = ScreenRect(GetDlgItem(preview, IDOK)).bottom - ScreenPoint(preview, 0, 0).y;
    for (std::size_t sheet = 0; sheet < picturesPerSheet.size(); ++sheet) {
        EXPECT_EVENTUALLY(WindowText(GetDlgItem(preview, IDC_PRINT_PAGE_NUMBER)),
                          Format("Page %zu of %zu", sheet + 1, picturesPerSheet.size()));
        EXPECT_EVENTUALLY(RedPictures(ScreenPicture(preview)), picturesPerSheet[sheet]);
        const int rows = (picturesPerSheet[sheet] + columns - 1) / columns;
        EXPECT_EQ(FrameLines(ScreenPicture(preview), belowButtons), rows * LINES_PER_ROW) << "sheet " << sheet + 1;
        PostMessage(preview, WM_COMMAND, IDC_PREVIEW_NEXT, 0);
    }
    program.Answer("Print Preview", IDCANCEL);
}

class Printing : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(WritePictureFile(red, Picture{160, 120, RED})); }

    Program program;
    const std::string red = program.File("red.bmp");
};

TEST_F(Printing, TwentyFivePagesInTwoGroupsMakeSheetsOfTwelveTwelveAndOne)
{
    program.Start();
    for (int page = 1; page <= 25; ++page) {
        if (page > 1) {
            program.Control("log", "down");
            ASSERT_EVENTUALLY(program.Get("total"), std::to_string(page));
        }
        program.Set("background", red);
        program.Set("text", Format("Page%d", page));
        program.Set("name", Format("Page%d", page));
    }
    program.Set("module", "sequencer");
    program.Set("jobposition", "11");
    program.Command(COMMAND_INSERT_GROUP_HEADER);
    program.Set("module", "cg");
    program.Control("file", "saveas", program.File("SHOW.TLJ"));

    // Had Cancel fed any paper, the sheets taken below would be those.
    program.Post(COMMAND_PRINT_DIRECT);
    program.Answer(OUT_OF_DATE, IDCANCEL);
    program.Post(COMMAND_PREVIEW);
    program.Answer(OUT_OF_DATE, IDNO);
    ExpectPreview(program, {12, 12, 1}, 3);

    program.Post(COMMAND_PRINT);
    program.Answer("Sheets", IDOK);
    program.Answer(OUT_OF_DATE, IDYES);
    const std::vector<Sheet> sheets = TakeSheets();
    ASSERT_EQ(sheets.size(), 3U);
    EXPECT_EQ(Captions(sheets[0], "Number"),
              "00001 00002 00003 00004 00005 00006 00007 00008 00009 00010 01001 01002 ");
    EXPECT_EQ(Captions(sheets[2], "Number"), "01015 ");
    EXPECT_EQ(Captions(sheets[2], "Name"), "Page25 ");
    EXPECT_EQ(
        std::tuple(RedPictures(sheets[0].picture), RedPictures(sheets[1].picture), RedPictures(sheets[2].picture)),
        std::tuple(12, 12, 1));
    EXPECT_EQ(program.Get("online"), "0");

    // The files are current now, so nothing is asked.
    program.Set("module", "sequencer");
    program.Command(COMMAND_CONTRACT_ALL);
    program.Set("module", "cg");
    program.Post(COMMAND_PRINT_DIRECT);
    EXPECT_EQ(Captions(TakeSheets().at(0), "Name"), "Page1 Page11 ");
}

TEST_F(Printing, AContactSheetHoldsTheSelectionOrTheWholeFolio)
{
    program.Setting("Printing", "Rows", "0");
    program.Setting("Printing", "Columns", "9");
    program.Start();
    program.Set("module", "store");
    for (int image = 1; image <= 9; ++image) {
        ASSERT_TRUE(PutOnClipboard(nullptr, CF_DIB, EncodeDib(Picture{160, 120, RED}, 24)));
        program.Set("storeclipboard", Format("Image%d", image));
    }
    program.Post(COMMAND_PRINT);
    program.Answer("Sheets", IDOK);
    const std::vector<Sheet> selected = TakeSheets();
    ASSERT_EQ(selected.size(), 1U);
    EXPECT_EQ(Captions(selected[0], "Title"), "Image9 ");
    EXPECT_EQ(Captions(selected[0], "Resolution"), "160x120 ");

    program.Post(COMMAND_PRINT);
    SendMessage(GetDlgItem(program.AwaitDialog("Sheets"), rad1), BM_CLICK, 0, 0);
    program.Answer("Sheets", IDOK);
    const std::vector<Sheet> all = TakeSheets();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(Captions(all[0], "Number"), "1 2 3 4 5 6 7 8 ");
    EXPECT_EQ(std::pair(RedPictures(all[0].picture), RedPictures(all[1].picture)), std::pair(8, 1));
    program.Post(COMMAND_PREVIEW);
    ExpectPreview(program, {8, 1}, 4);
}

} // namespace
