// Subtitles out of the program and into it again, and as an independent reader sees them.

#include "platform/cgeditor/CGCommands.h"
#include "shared/Commands.h"
#include "tests/support/HostTool.h"
#include "tests/system/support/Program.h"

#include <gtest/gtest.h>

namespace {

// The program is not started in a SetUp, because StlFiles has to write its setting before the
// start.
class Subtitles : public testing::Test {
protected:
    void TypeSubtitles()
    {
        // The bytes above 7F are Windows-1252. The times exist at both frame rates: 24 is the last
        // frame number at 25 a second, and 10:01:00:02 is a label that drop-frame counting keeps.
        const char* const cues[][3] = {{"Good evening\nand welcome", "10:00:01:00", "10:00:03:12"},
                                       {"Caf\xE9 \x93Z\xFCrich\x94", "10:00:03:12", "10:00:05:24"},
                                       {"Only $5", "10:00:05:24", "10:01:00:02"}};
        program.Start();
        // This comes before the times: a manual group starts its items at zero and would not keep
        // a typed start.
        program.Set("trigger", "timecode");
        for (const auto& [text, in, out] : cues) {
            // Compares pointers, not letters, and so is false for the first cue alone, which goes
            // on the page that is already there.
            if (text != cues[0][0])
                program.Command(ID_LOG_EVENT);
            program.Set("text", text);
            program.Set("in", in);
            program.Set("out", out);
        }
    }

    // The name must be new: for a file that already exists, the first half of the wait would hold
    // before anything was written.
    std::string Export(UINT command, const std::string& name)
    {
        const std::string path = program.File(name);
        program.Post(command);
        program.AnswerFileDialog(path);
        Await("the export", [&] { return FileExists(path) && !program.FindDialog(); });
        return path;
    }

    static std::string TextOf(const std::string& path) { return std::string{AsText(ReadWholeFile(path).value())}; }

    Program program;
};

class StlFiles : public Subtitles, public testing::WithParamInterface<const char*> {};

TEST_P(StlFiles, AreReadBackAsTheyWereTyped)
{
    program.Setting("Configuration", "ScanMode", GetParam());
    TypeSubtitles();
    const std::string path = Export(ID_EXPORT_EBU, "show.stl");
    const std::string reader = JoinPath(BuildPath("TESSALY_SOURCE"), "tests\\system\\support\\read_stl.py");

    // The header's first three bytes are the code page; the eight after them name the format and
    // its frame rate. Making one side a std::string compares the characters and not two pointers.
    EXPECT_EQ(TextOf(path).substr(3, 8), GetParam() == std::string{"PAL"} ? "STL25.01" : "STL30.01");
    // The reader prints a line break inside a title as a bar.
    EXPECT_EQ(RunHostTool("/usr/bin/python3 '" + HostPath(reader) + "' '" + HostPath(path) + "'"),
              "10:00:01:00 10:00:03:12 Good evening|and welcome\n"
              "10:00:03:12 10:00:05:24 Café “Zürich”\n"
              "10:00:05:24 10:01:00:02 Only $5\n");
}

INSTANTIATE_TEST_SUITE_P(BothFrameRates, StlFiles, testing::Values("PAL", "NTSC"));

TEST_F(Subtitles, AnExportedTextFileComesBackThroughTheImport)
{
    // It has to be laid out exactly as the export writes it, since the files are compared whole.
    const std::string text = "Good evening\r\nand welcome <10:00:01:00> <10:00:03:12>\r\n"
                             "Caf\xE9 <10:00:04:00> <10:00:05:24>\r\n"
                             "Good night <10:00:05:24> <10:00:09:00>\r\n";
    std::string path = program.File("source.txt");
    ASSERT_TRUE(WriteWholeFile(path, AsBytes(text)));
    program.Start();
    for (const char* name : {"first.txt", "second.txt"}) {
        // Starting from a new job, the total of 3 awaited below can only come from this import.
        program.Control("file", "new");
        program.Post(CGID_IMPORT_SUBTITLES);
        program.AnswerFileDialog(path);
        Await("the import", [&] { return program.Get("total") == "3" && !program.FindDialog(); });
        // The sequencer works the times out again, and must arrive at the same.
        program.Command(ID_WORKSPACE_SEQUENCER);
        // The second round imports what the first exported, so the program's own output is read
        // back too.
        path = Export(ID_EXPORT_SUBTITLE_TEXT, name);
        EXPECT_EQ(TextOf(path), text);
        program.Command(ID_WORKSPACE_CG);
    }
}

// Until the editor or the operator stops it, an import goes on giving the job new pages past its end.
TEST_F(Subtitles, AnImportTakesItemAfterItemUntilItIsStopped)
{
    constexpr int PAGES = 3;
    constexpr int PAGES_LOGGED = 4;
    program.Start();
    program.MakePages({"one", "two", "three"});
    program.Set("jobposition", "2");
    PostMessage(program.Frame(), WM_COMMAND, CGCMD_GENERATOR, CGGENERATOR_IMPORT_SUBTITLES);
    const HWND generator = program.AwaitDialog("Importing Subtitle Text");
    // From item 2 of 3, a total of 7 is reached only by going past the end and logging four pages.
    Await("pages logged past the end", [&] { return LeadingInt(program.Get("total")) >= PAGES + PAGES_LOGGED; });
    ASSERT_TRUE(IsWindowVisible(generator));

    PostMessage(generator, WM_COMMAND, IDCANCEL, 0);
    program.Answer("Are You Sure", IDYES);
    Await("the import to end", [&] { return !IsWindow(generator); });
    // At least, not exactly: pages may still be added until the operator's Yes takes effect.
    EXPECT_GE(LeadingInt(program.Get("total")), PAGES + PAGES_LOGGED);
}

TEST_F(Subtitles, AnExportAsksAboutItsFinalNameAndReportsAFailure)
{
    const std::string path = program.File("show.txt");
    ASSERT_TRUE(WriteWholeFile(path, AsBytes("precious")));
    program.Start();
    program.Post(ID_EXPORT_SEQUENCE_TEXT);
    // The export puts its own extension in place of the typed one, and so asks about show.txt,
    // which on Windows is the existing file whatever the case of its letters.
    program.AnswerFileDialog(program.File("Show.DOC"));
    program.Answer("show.txt", IDNO);
    // After No the file dialog may be open again, and would stay in the way.
    if (program.FindDialog())
        program.Answer("", IDCANCEL);
    EXPECT_EQ(TextOf(path), "precious");

    // Sharing for reading alone keeps the export from writing, while TextOf can still read the
    // file. The handle is held to the end of the test.
    const UniqueHandle lock =
        OwnFileHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    program.Post(ID_EXPORT_SEQUENCE_TEXT);
    program.AnswerFileDialog(program.File("Show.DOC"));
    program.Answer("show.txt", IDYES);
    program.Answer("Error writing file", IDOK);
    EXPECT_EQ(TextOf(path), "precious");
}

} // namespace
