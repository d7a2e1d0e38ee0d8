// Export Image and Export All Images.

#include "platform/image/PictureFile.h"
#include "platform/toolkit/ToolkitIds.h"
#include "shared/Commands.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

namespace {

// Exports the pages of a job as picture files, all at once in each format and singly from two
// workspaces, and compares the files with what the program's own encoder makes of the same
// pictures. The .PXS files of the first round are decoded and serve as the reference for the later
// formats and for the single exports. The last test exports twice into one folder, with one file
// locked the second time.
constexpr int IDC_IMAGE_TYPE = 1138;
// The order matters: an index here is also the entry that ExportAll selects in the dialog's list
// of types.
constexpr std::array EXTENSIONS{".PXS", ".TGA", ".BMP", ".PCT"};

// How much of the picture is lettering. The pages' texts grow longer, so this tells them apart.
size_t Ink(const Picture& picture)
{
    constexpr unsigned bright = 200;
    return std::ranges::count_if(picture.pixels,
                                 [](Pixel pixel) { return AlphaOf(pixel) > bright && GreenOf(pixel) > bright; });
}

class ImageExport : public testing::Test {
protected:
    void SetUp() override
    {
        program.Start();
        // One, four and eight equal letters, so that the pages' Ink should stand as 1 to 4 to 8.
        program.MakePages({"W", "WWWW", "WWWWWWWW"});
        program.Set("jobposition", "2");
    }

    // Posts the command and then fills in the dialog that it opens. The folder is made first.
    void ExportAll(const std::string& folder, size_t format)
    {
        ASSERT_TRUE(MakeFolders(folder));
        program.Post(ID_EXPORT_ALL_IMAGES);
        const HWND picker = program.AwaitDialog("Export Type:");
        SetText(GetDlgItem(picker, IDC_FOLDER_PATH), folder);
        SendDlgItemMessage(picker, IDC_IMAGE_TYPE, CB_SETCURSEL, format, 0);
        program.Answer("Export Type:", IDOK);
    }

    // In the order of the pages, whose render names are rising numbers.
    static std::vector<std::string> FilesIn(const std::string& folder)
    {
        auto names = ListFiles(folder, "*");
        // Sorted by number, since as text 10 would come before 9. This has to happen while the
        // names are still bare, as a folder in front would hide the number.
        std::ranges::sort(names, {}, [](const std::string& name) { return LeadingInt(name); });
        for (std::string& name : names)
            name = JoinPath(folder, name);
        return names;
    }

    Program program;
};

TEST_F(ImageExport, EveryPageGetsItsOwnPictureInEachFormat)
{
    std::vector<Picture> pages;
    for (size_t format = 0; format < EXTENSIONS.size(); ++format) {
        SCOPED_TRACE(EXTENSIONS[format]);
        const std::string folder = program.File(Format("stills %zu", format));
        ExportAll(folder, format);
        ASSERT_EVENTUALLY(FilesIn(folder).size(), 3U);
        // Exporting every page must leave the operator on the page that was current before.
        EXPECT_EQ(program.Get("jobposition"), "2");

        const auto files = FilesIn(folder);
        for (size_t page = 0; page < files.size(); ++page) {
            if (format == 0)
                pages.push_back(ReadPictureFile(files[page]));
            EXPECT_EQ(ExtensionOf(files[page]), EXTENSIONS[format]);
            // For .PXS this checks that decoding and encoding again gives the same bytes; for the
            // others, that the file holds the very picture of the first round.
            EXPECT_TRUE(ReadWholeFile(files[page]) == EncodePicture(pages[page], *PictureFormatOfPath(files[page])));
        }
    }
    EXPECT_EQ(std::pair(pages[0].width, pages[0].height), std::pair(720, 576));
    const auto letter = static_cast<double>(Ink(pages[0]));
    ASSERT_GT(letter, 0);
    // The tolerances leave room for the letters' edges: 3.5 to 4.5 times one letter here, and 7 to
    // 9 times below.
    EXPECT_NEAR(Ink(pages[1]) / letter, 4, 0.5);
    EXPECT_NEAR(Ink(pages[2]) / letter, 8, 1);

    // Page 2 is current, so either workspace must export pages[1].
    for (const int workspace : {ID_WORKSPACE_CG, ID_WORKSPACE_SEQUENCER}) {
        const std::string file = program.File(Format("current %d.tga", workspace));
        program.Command(workspace);
        program.Post(ID_EXPORT_IMAGE);
        program.AnswerFileDialog(file);
        EXPECT_TRUE(WaitUntil([&] { return ReadPictureFile(file) == pages[1]; })) << workspace;
    }
}

TEST_F(ImageExport, AFileThatCannotBeWrittenIsReported)
{
    const std::string folder = program.File("stills");
    ExportAll(folder, 0);
    ASSERT_EVENTUALLY(FilesIn(folder).size(), 3U);
    program.Get("total");
    // Opened with no sharing at all, so the second export can't write page 2 again under the same
    // name.
    const UniqueHandle lock =
        OwnFileHandle(CreateFileA(FilesIn(folder)[1].c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ExportAll(folder, 0);
    program.Answer("Error writing file", IDOK);
}

} // namespace
