/*
 * Checks the low-level helpers for bytes, paths, files, settings and the clipboard, mostly against
 * the real file system and the real Windows clipboard. Tests that touch files work in a scratch
 * folder, so names and contents can be compared exactly. File contents go in through
 * WriteWholeFile and are read back as text, and folder listings show whether an intermediate file
 * was left behind. The clipboard test needs a second thread, because it depends on two holders
 * meeting.
 */
#include "platform/base/Bytes.h"
#include "platform/base/Clipboard.h"
#include "platform/base/Files.h"
#include "platform/base/Handles.h"
#include "platform/base/IniFile.h"
#include "platform/base/Paths.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// A file that cannot be read gives an empty string, so a missing file and an empty one look alike
// here. The text is copied into a string because the bytes it views are a temporary that dies with
// the statement.
std::string Content(const std::string& path)
{
    return std::string{AsText(ReadWholeFile(path).value_or(Bytes{}))};
}

TEST(Bytes, AreWrittenLittleEndianWithTerminatedTexts)
{
    ByteWriter out;
    // In 16 bits -2 is 0xFFFE, and the low byte goes first: FE, FF.
    out.Int16(-2);
    out.UInt32(0x01020304);
    // The length counts the terminator: a field of 4 keeps three letters and ends in a zero.
    out.Text("toolong", 4);
    EXPECT_EQ(out.Data(), (Bytes{0xFE, 0xFF, 4, 3, 2, 1, 't', 'o', 'o', 0}));
}

TEST(Bytes, AReadPastTheEndFailsForGood)
{
    const Bytes record{'a', 'b', 'c', 0xFF, 0xFF, 0xFF, 0xFF, 7};
    ByteReader in{record};
    // The field is three bytes long and its last one is given up for the terminator, so the 'c' is
    // consumed but not returned.
    EXPECT_EQ(in.Text(3), "ab");
    EXPECT_TRUE(in.Ok());
    // The 0xFF bytes stand where the count is read and ask for more than the record holds. From
    // then on the reader has failed, so the next read gives 0 although a 7 is still left.
    EXPECT_EQ(in.CountedText(), "");
    EXPECT_EQ(in.UInt8(), 0);
    EXPECT_FALSE(in.Ok());
}

TEST(Paths, SplitAtTheFileNameOnly)
{
    // The dot in the folder v1.2 must not be taken for the start of an extension.
    EXPECT_EQ(WithExtension("C:\\v1.2\\news", ".BAK"), "C:\\v1.2\\news.BAK");
    EXPECT_EQ(StemOf("C:\\v1.2\\late.news.tlj"), "late.news");
    // A drive's root keeps its backslash, since "C:" alone means the current folder of that drive.
    // JoinPath in turn must not add a second one.
    EXPECT_EQ(FolderOf("C:\\news.tlj"), "C:\\");
    EXPECT_EQ(FolderOf("\\\\host\\share\\news.tlj"), "\\\\host\\share");
    EXPECT_EQ(JoinPath("C:\\", "a"), "C:\\a");
    EXPECT_EQ(JoinPath("C:\\jobs", "a"), "C:\\jobs\\a");
}

TEST(Paths, APlainNameCannotLeaveItsFolder)
{
    // Device names count in either case and with an extension. Only the whole stem matters, so
    // CONCERT passes although it starts with CON, and COM10 passes because the device names have
    // one digit.
    for (const char* name : {"", ".", "..", "a\\b", "a/b", "c:x", "con", "NUL.PXS", "Com1", "a\tb", "a*"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
    for (const char* name : {"12", "late news.PXS", "CONCERT", "COM10"})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
}

TEST(Paths, ADeviceIsKnownInAnyFolderAndWithAnyExtension)
{
    // A device also counts as a folder in the middle of a path, with a trailing blank, dot or
    // colon, and behind the device prefixes with either slash.
    for (const char* path : {"COM1", "c:\\jobs\\lpt9.tlj", "nul.", "Aux.Txt", "C:\\JOBS\\CON \\NEWS.TLJ", "PRN:",
                             "d:conin$", "\\\\.\\PhysicalDrive0", "//./COM1", "\\\\?\\GLOBALROOT\\Device\\Null"})
        EXPECT_TRUE(NamesDevice(path)) << path;
    for (const char* path : {"", "C:\\JOBS\\NEWS.TLJ", "COM10.TLJ", "C:\\CONCERT\\COM.TLJ", "\\\\?\\C:\\NEWS.TLJ",
                             "\\\\?\\UNC\\server\\share\\NEWS.TLJ", "\\\\server\\share\\NUL1.TLJ"})
        EXPECT_FALSE(NamesDevice(path)) << path;
}

class Replacing : public testing::Test {
protected:
    // The three contents differ, so a test can tell from the text which file ended up under which
    // name.
    void SetUp() override
    {
        ASSERT_TRUE(WriteWholeFile(finished, AsBytes("new")) && WriteWholeFile(target, AsBytes("old")) &&
                    WriteWholeFile(backup, AsBytes("older")));
    }

    // The handle shares reading only, so other openers may read the file but not write, rename or
    // delete it. That is why the contents can still be checked while the lock is held. The search
    // for *.OLD shows that a refused replacement leaves no half-finished rename behind.
    void ExpectRefusedWhileLocked(const std::string& path)
    {
        const UniqueHandle lock =
            OwnFileHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(ReplaceFileSafely(finished, target, backup));
        EXPECT_EQ(Content(target), "old");
        EXPECT_EQ(Content(backup), "older");
        EXPECT_TRUE(ListFiles(folder.Path(), "*.OLD").empty());
    }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // three paths below are made from it.
    ScratchFolder folder;
    std::string finished = folder.File("a.NEW");
    std::string target = folder.File("a.TLJ");
    std::string backup = folder.File("a.BAK");
};

TEST_F(Replacing, KeepsThePreviousGeneration)
{
    ASSERT_TRUE(ReplaceFileSafely(finished, target, backup));
    EXPECT_EQ(Content(target), "new");
    EXPECT_EQ(Content(backup), "old");
    // Two files remain because the finished one has taken the target's name and the oldest
    // generation is gone.
    EXPECT_EQ(ListFiles(folder.Path(), "*").size(), 2u);
}

TEST_F(Replacing, ALockedTargetChangesNothing)
{
    ExpectRefusedWhileLocked(target);
}

TEST_F(Replacing, ALockedBackupChangesNothing)
{
    ExpectRefusedWhileLocked(backup);
}

// A listed folder has its new files made by their exact names, and must still write any name of another case, or with
// the dots that Windows drops, into the file that is there.
TEST(IniFile, AnEntryIsSetInItsSectionAndEveryOtherLineStays)
{
    // Names match in any case and the file's own spelling stays. A new key goes after the last
    // entry of its section, before the blank line that follows; a key in a comment or in another
    // section does not count. A last line without an ending gets one before anything is added, and
    // a missing section goes to the end.
    const struct {
        const char* text;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"; kept\r\n[Board]\r\nType=100\r\nChannels=1\r\n", "board", "channels",
         "; kept\r\n[Board]\r\nType=100\r\nChannels=3\r\n"},
        {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "Channels", "[A]\r\nx=1\r\nChannels=3\r\n\r\n[B]\r\ny=2\r\n"},
        {"[A]\r\n;Channels=1\r\n", "A", "Channels", "[A]\r\n;Channels=1\r\nChannels=3\r\n"},
        {"[B]\r\nChannels=1\r\n[A]", "A", "Channels", "[B]\r\nChannels=1\r\n[A]\r\nChannels=3\r\n"},
        {"[A]\nx=1", "B", "Channels", "[A]\nx=1\r\n[B]\r\nChannels=3\r\n"},
        {"", "B", "Channels", "[B]\r\nChannels=3\r\n"},
    };
    for (const auto& [text, section, key, expected] : cases)
        EXPECT_EQ(WithIniEntry(text, section, key, "3"), expected) << text;
}

// The system's reader sees every write at once, even several in the same instant.
TEST(IniFile, WritesAreReadBackByTheSystem)
{
    const ScratchFolder folder;
    const std::string path = folder.File("settings.ini");
    ASSERT_TRUE(WriteWholeFile(path, AsBytes("; comment\r\n[Recent]\r\n")));
    for (int round = 0; round < 20; ++round) {
        const std::string value = std::to_string(round);
        ASSERT_TRUE(WriteIniEntry(path, "Recent", "File1", value));
        // The buffer is cleared on each pass and the default is empty, so an entry the system does
        // not find cannot pass for the value of an earlier round.
        char read[16]{};
        GetPrivateProfileStringA("Recent", "File1", "", read, sizeof read, path.c_str());
        ASSERT_EQ(read, value);
    }
    EXPECT_TRUE(ListFiles(folder.Path(), "*.NEW").empty());
    // A missing folder makes the write fail; it is not created.
    EXPECT_FALSE(WriteIniEntry(folder.File("absent\\settings.ini"), "Recent", "File1", "1"));
}

TEST(FolderListing, WritesEachNameIntoTheFileThatTheFolderHasForIt)
{
    ScratchFolder folder;
    ASSERT_TRUE(WriteWholeFile(folder.File("Late.pxs"), AsBytes("old")) && WriteWholeFile(folder.File("12"), {}));
    const ScratchFolder other;
    {
        // ListingLacks is not given this object, so the listing is in force for its folder from
        // here to the end of the block.
        const FolderListing listing{folder.Path()};
        EXPECT_FALSE(ListingLacks(folder.File("LATE.PXS")));
        // False does not mean that the file exists. A folder that is not listed gives false too,
        // as the listed one does once the listing has ended.
        EXPECT_FALSE(ListingLacks(other.File("13.PXS")));
        // LATE.PXS goes into Late.pxs, 13.PXS is new and 13.pxs then overwrites it, "12." goes
        // into 12, and "14. " makes a file named 14. That leaves four files for five writes.
        const std::pair<const char*, const char*> writes[] = {
            {"LATE.PXS", "late"}, {"13.PXS", "new"}, {"13.pxs", "again"}, {"12.", "dot"}, {"14. ", "blank"}};
        for (const auto& [name, content] : writes)
            EXPECT_TRUE(WriteWholeFile(folder.File(name), AsBytes(content))) << name;
        EXPECT_FALSE(ListingLacks(folder.File("14")));
        EXPECT_TRUE(ListingLacks(folder.File("15.PXS")));
    }
    EXPECT_FALSE(ListingLacks(folder.File("15.PXS")));
    std::vector<std::string> names = ListFiles(folder.Path(), "*");
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"12", "13.PXS", "14", "Late.pxs"}));
    EXPECT_EQ(Content(folder.File("Late.pxs")) + Content(folder.File("13.PXS")) + Content(folder.File("12")),
              "lateagaindot");
}

} // namespace

// Another program may hold the clipboard open for a moment; here a window of another thread does.
TEST(Clipboard, WaitsForAnotherHolderToLetGo)
{
    constexpr DWORD HELD_MS = 50;
    const UINT format = RegisterClipboardFormatA("Tessaly test bytes");
    const UniqueHandle held{CreateEvent(nullptr, TRUE, FALSE, nullptr)};
    std::thread holder{[&] {
        const HWND window = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        const bool opened = OpenClipboard(window);
        // Set whether or not the clipboard was opened, so that the main thread cannot wait for
        // ever.
        SetEvent(held.get());
        if (opened) {
            Sleep(HELD_MS);
            CloseClipboard();
        }
        // A window can be destroyed only by the thread that made it.
        DestroyWindow(window);
    }};
    // Without this wait the main thread might reach the clipboard first, and nothing would be held
    // against it.
    WaitForSingleObject(held.get(), INFINITE);
    EXPECT_TRUE(PutOnClipboard(nullptr, format, AsBytes("taken")));
    holder.join();
    // Only the start is compared, since a block of clipboard memory may be larger than the data
    // put into it.
    EXPECT_TRUE(AsText(GetFromClipboard(nullptr, format)).starts_with("taken"));
}
