// The job as an EBU subtitle file and as text, byte for byte.

#include "job/export/JobExport.h"

#include "job/JobState.h"
#include "job/export/Iso6937.h"
#include "job/export/StlFile.h"
#include "job/list/JobEvents.h"
#include "tests/support/SmallJob.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

constexpr size_t GSI = 1024;
constexpr size_t TTI = 128;
constexpr unsigned WESTERN = 1252;
constexpr unsigned CYRILLIC = 1251;

class Export : public testing::Test, public SmallJob {
protected:
    static CRollEvent& AddPage(const std::string& text, int inSeconds = 0, int outSeconds = 0)
    {
        CRollEvent& event = SmallJob::AddPage(text);
        event.SetValue(FIELD_IN, PackTimeCode(10, 0, inSeconds, 1));
        event.SetValue(FIELD_OUT, PackTimeCode(10, 0, outSeconds, 2));
        return event;
    }

    std::string Written() const { return std::string{AsText(ReadWholeFile(m_path).value())}; }

    std::string Stl(unsigned codePage = WESTERN) const
    {
        EXPECT_TRUE(ExportEbuFile(m_path, codePage, [] {}));
        return Written();
    }

    static std::string TextField(const std::string& file, size_t subtitle)
    {
        const std::string field = file.substr(GSI + subtitle * TTI + 16, 112);
        return field.substr(0, field.find_last_not_of('\x8F') + 1);
    }

    ScratchFolder m_folder;
    std::string m_path = m_folder.File("export");
};

TEST_F(Export, AnStlFileHoldsEveryPlayableEventAndLeavesTheJobAlone)
{
    AddGroup();
    AddPage("One\nTwo", 1, 3).SetValue(FIELD_FRAMES, 200);
    AddEvent(EVENT_COMMENT);
    AddGroup();
    AddEvent(EVENT_COMMENT);
    AddGroup();
    AddEvent(EVENT_DVE);
    AddPage(std::string(120, 'x'));
    ClearModifiedMarks();

    const std::string file = Stl();
    ASSERT_EQ(file.size(), GSI + 3 * TTI);
    EXPECT_EQ(file.substr(0, 82), "437STL25.0100309Tessaly Subtitle File           Te                              Te");
    EXPECT_EQ(file.substr(236, 43), "993    3    2  99061000000001000010111   KW");
    EXPECT_EQ(file.find_first_not_of(' ', 311), GSI);
    EXPECT_EQ(file.substr(GSI, TTI), "\1\1\0\xFF\0\12\0\1\1\12\0\3\2\0\0\0One\x8ATwo"s + std::string(105, '\x8F'));
    EXPECT_EQ(file.substr(GSI + TTI, 3), "\3\2\0"s);
    EXPECT_EQ(TextField(file, 1), "");
    EXPECT_EQ(TextField(file, 2), std::string(112, 'x'));
    EXPECT_EQ(FindEvent(1, 2)->Value(FIELD_OUT), PackTimeCode(10, 0, 3, 2));
    EXPECT_EQ(GetJobModifiedState(), JOB_UNCHANGED);
}

TEST_F(Export, TheGroupTotalIsBlankForOneGroupAndHeldAt255)
{
    AddGroup();
    AddPage("a");
    EXPECT_EQ(Stl().substr(238, 13), "1    1       ");
    while (JobGroupList().size() < 300) {
        AddGroup();
        AddPage("a");
    }
    const std::string file = Stl();
    EXPECT_EQ(file.substr(238, 15), "300  300  25599");
    EXPECT_EQ(file.substr(GSI + 299 * TTI, 3), "\xFF\x2C\x01");
}

TEST_F(Export, LatinLettersGetTheLatinTableAndAreNeverCutApart)
{
    AddGroup();
    AddPage("Caf\xE9 \x93q\x94 \x80\x96\n$");
    AddPage(std::string(111, 'x') + "\xE9");

    const std::string latin = Stl(WESTERN);
    EXPECT_EQ(latin.substr(12, 2), "00");
    EXPECT_EQ(TextField(latin, 0), "Caf\xC2"s + "e \xAAq\xBA EUR-\x8A\xA4");
    EXPECT_EQ(TextField(latin, 1), std::string(111, 'x'));

    const std::string other = Stl(CYRILLIC);
    EXPECT_EQ(other.substr(12, 2), "03");
    EXPECT_EQ(TextField(other, 0), "Caf\xE9 \x93q\x94 \x80\x96\x8A$");
}

TEST_F(Export, AFailureIsReportedAndSparesAnOlderFile)
{
    AddGroup();
    AddPage("a");
    const std::string before = Stl();
    g_nFrameRate = 24;
    EXPECT_FALSE(ExportEbuFile(m_path, WESTERN, [] {}));
    EXPECT_EQ(Written(), before);
    EXPECT_FALSE(ExportSubtitleTextFile(m_folder.File("absent\\a.txt"), [] {}));
}

TEST_F(Export, TheSubtitleTextEndsEachTitleBeforeItsWait)
{
    AddGroup();
    AddPage("One\nTwo", 1, 10).SetValue(FIELD_WAIT, 25);
    AddPage("Missed", 10, 11).SetValue(FIELD_WAIT, -3);
    AddEvent(EVENT_DVE, 0, 5);
    ASSERT_TRUE(ExportSubtitleTextFile(m_path, [] {}));
    EXPECT_EQ(Written(), "One\r\nTwo <10:00:01:01> <10:00:09:02>\r\n"
                         "Missed <10:00:10:01> <10:00:11:05>\r\n"
                         " <00:00:00:00> <00:00:00:00>\r\n");
}

TEST_F(Export, TheSequenceTextHasAHeadingForEachGroupAndALineForEachItem)
{
    const ScopedValue job{g_szJobPath, "C:\\JOBS\\NEWS.TLJ"};
    const ScopedValue folder{g_szOnlineFolder, "C:\\JOBS\\NEWS"};
    AddGroup();
    CRollEvent& page = AddPage("a", 1, 3);
    page.NameField()->SetName("Say \"hello\"");
    page.NameField()->SetRenderName("OPENER");
    page.SetValue(FIELD_TRANSITION, TRANSITION_DISSOLVE);
    page.SetValue(FIELD_PATTERN, 97);
    page.SetValue(FIELD_FRAMES, 12);
    page.FramesField()->m_dSpeed = 2;
    AddGroup();
    AddEvent(EVENT_COMMENT);
    ASSERT_TRUE(ExportSequenceTextFile(m_path, "Product", [] {}));

    const std::vector<std::string> lines = Split(Written(), "\r\n");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[1], "% Created     : Product");
    EXPECT_EQ(lines[9], "% Source File : C:\\JOBS\\NEWS.TLJ");
    EXPECT_EQ(lines[5], R"(00001,C:\JOBS\NEWS\OPENER.PXS,Dissolve,97,12,2.0,"Say "hello"",)"
                        "10:00:01:01,10:00:03:02,00:00:00:00");
    EXPECT_EQ(lines[11], R"(01001,,,0,0,0.0,"",00:00:00:00,00:00:00:00,00:00:00:00)");
}

// Where the Latin table of subtitle files differs from ASCII and Latin-1, and where it has no code at all.
TEST(Iso6937, GivesEachCharacterItsCodeAndTheNearestAsciiWhereThereIsNone)
{
    const struct {
        std::wstring_view text;
        std::string_view bytes;
    } cases[] = {
        {L"# x~", "# x~"},
        {L"$\u00A4\u00A0\u00AD", "\xA4\xA8\xA0\xFF"},
        {L"\u00A6\u00A9\u00AA\u00B4\u00BA\u00D7\u00F7", "\xD7\xD3\xE3\xC2 \xEB\xB4\xB8"},
        {L"\u00A8\u00AF\u00B8\u02C7\u02D8\u02D9\u02DB\u02DD", "\xC8 \xC5 \xCB \xCF \xC6 \xC7 \xCE \xCD "},
        {L"\u2018\u201C\u2019\u201D", "\xA9\xAA\xB9\xBA"},
        {L"\u00C6\u00D0\u0110\u00D8\u00DE\u00DF\u00F0\u0131\u0142\u0153", "\xE1\xE2\xE2\xE9\xEC\xFB\xF3\xF5\xF8\xFA"},
        {L"\u00C1\u0151\u010D\u0105\u016F\u0122\u0123\u00FF", "\xC2\x41\xCDo\xCF\x63\xCE\x61\xCAu\xCBG\xC2g\xC8y"},
        {L"\u20AC\u2013\u2026\u02C6\u0416", "EUR-...^?"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(EncodeIso6937(text, STL_TEXT_SIZE), bytes);
}

TEST(TextExportPath, IsInLowerCaseAndEndsInTxt)
{
    EXPECT_EQ(TextExportPath("C:\\A.B\\Show.DOC"), "c:\\a.b\\show.txt");
    EXPECT_EQ(TextExportPath("C:\\A.B\\Show"), "c:\\a.b\\show.txt");
    EXPECT_EQ(TextExportPath("C:\\Show.TXT.old"), "c:\\show.txt.old");
}

} // namespace
