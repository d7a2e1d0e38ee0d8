// The names of the on-line files, when they are stale and when they go.
#include "job/files/OnlineFiles.h"
#include "tests/job/JobFixture.h"

namespace {

// A page's file goes through up to three steps here: it is written, it is stamped as belonging to
// the present state of the page, and an edit makes it stale again. Render does the first step
// only, so a test that needs a current file has to call StampOnlineFile itself.
class OnlineFiles : public JobFixture {
protected:
    static std::string Render(CRollEvent* event, std::string_view content = "picture")
    {
        std::string path = GetOnlineFilePath(event);
        // An EXPECT, because the fatal assertions of GoogleTest return without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(WriteWholeFile(path, AsBytes(content)));
        return path;
    }
};

TEST_F(OnlineFiles, AnUnusableRenderNameGivesWayToTheId)
{
    // Page a gets id 1 and the DVE cue id 2. The comment gets no file.
    Build("a*%");
    // The extension of a page's file follows this format. ScopedValue puts the old value back at
    // the end of the test, so the others are not affected.
    const ScopedValue format{g_nOnLineOutputFormat, ONLINE_FORMAT_BMP};
    // Only the first name can be used as it is. A space, a path, an empty name, the Windows device
    // names in either case and the name of 19 characters all fall back to id 1.
    const std::pair<const char*, const char*> cases[] = {{"Opening", "Opening.BMP"},
                                                         {"two words", "1.BMP"},
                                                         {"..\\up", "1.BMP"},
                                                         {"", "1.BMP"},
                                                         {"con", "1.BMP"},
                                                         {"COM1", "1.BMP"},
                                                         {"1234567890123456789", "1.BMP"}};
    for (const auto& [renderName, file] : cases) {
        Page('a')->NameField()->SetRenderName(renderName);
        EXPECT_EQ(GetOnlineFilePath(Page('a')), folder.File("NEWS\\") + file);
    }
    // Another root replaces the folder of the job, but the files still go into a folder named
    // after it. The cue keeps its own extension whatever the output format, and a comment has an
    // empty path.
    const ScopedValue root{g_szOnlineDirectory, "D:\\ONLINE\\"};
    EXPECT_EQ(GetOnlineFilePath(FindEvent(1, 3)), "D:\\ONLINE\\NEWS\\2.DVE");
    EXPECT_EQ(GetOnlineFilePath(FindEvent(1, 4)), "");
}

TEST_F(OnlineFiles, ANewIdIsNoEventsAndNoFiles)
{
    // The pages have ids 1 to 3. The name "4" given to c and the file 5.PXS on the disk block two
    // more numbers, so the first free id is 6 even with the counter back at 0.
    Build("abc");
    Page('c')->NameField()->SetRenderName("4");
    ASSERT_TRUE(WriteWholeFile(folder.File("NEWS\\5.PXS"), AsBytes("left behind")));
    g_nEventCounter = 0;
    EXPECT_EQ(g_pFirstGroup->AddEvent(INSERT_AT_END, EVENT_LAYOUT)->NameField()->m_nId, 6);
    // The counter cannot go up from here without overflowing. The search starts again from the low
    // numbers and finds 7, since 6 has just been given away.
    g_nEventCounter = INT_MAX;
    EXPECT_EQ(g_pFirstGroup->AddEvent(INSERT_AT_END, EVENT_LAYOUT)->NameField()->m_nId, 7);
}

TEST_F(OnlineFiles, AFileIsCurrentOnlyFromItsStampToTheNextEdit)
{
    Build("a");
    CRollEvent* page = Page('a');
    const std::string path = Render(page);
    // The file is there, but without a stamp nothing says that it shows the page as it is now.
    EXPECT_TRUE(IsOnlineFileStale(page));
    EXPECT_TRUE(StampOnlineFile(path, page));
    EXPECT_FALSE(IsOnlineFileStale(page));

    // All of this happens within the second of the render.
    page->InvalidateRender();
    EXPECT_TRUE(IsOnlineFileStale(page));
    // Reload builds the job from its records, so the stale mark has to be saved first. A
    // comparison of times in whole seconds would take the file for current again.
    ASSERT_TRUE(SaveJobRecords(SaveScope::Everything, {}));
    Reload();
    page = Page('a');
    EXPECT_TRUE(IsOnlineFileStale(page));

    // An empty file is not accepted as a render. The stamp is refused with a message, and the page
    // stays stale.
    EXPECT_FALSE(StampOnlineFile(Render(page, ""), page));
    EXPECT_TRUE(IsOnlineFileStale(page));
    EXPECT_EQ(messages, std::vector<std::string>{"Error Creating On-Line File (Empty File)"});
}

// A pass over the job knows the folder from one listing, and must judge each file as the folder itself would.
TEST_F(OnlineFiles, AListingJudgesFilesAsTheFolderDoes)
{
    Build("abc");
    Page('a')->NameField()->SetRenderName("Opening");
    // The page's file in another case and without a stamp: it must be found as existing and still
    // be judged stale.
    ASSERT_TRUE(WriteWholeFile(folder.File("NEWS\\OPENING.pxs"), AsBytes("other case")));
    const std::string stamped = Render(Page('b'));
    ASSERT_TRUE(StampOnlineFile(stamped, Page('b')));
    ASSERT_TRUE(WriteWholeFile(folder.File("NEWS\\9.PXS"), AsBytes("left behind")));

    // The listing is not handed to the calls below. They use it for as long as this object lives,
    // so it has to come after the files that it should know and stay in scope.
    const OnlineFolderListing listing;
    bool exists = false;
    EXPECT_TRUE(IsOnlineFileStale(Page('a'), nullptr, &exists));
    EXPECT_TRUE(exists);
    EXPECT_FALSE(IsOnlineFileStale(Page('b')));
    EXPECT_TRUE(IsOnlineFileStale(Page('c'), nullptr, &exists));
    EXPECT_FALSE(exists);

    // Page c had no file when the listing was made. Stamping its new file must bring the listing
    // up to date, or the page would go on counting as missing.
    EXPECT_TRUE(StampOnlineFile(Render(Page('c')), Page('c')));
    EXPECT_FALSE(IsOnlineFileStale(Page('c'), nullptr, &exists));
    EXPECT_TRUE(exists);
    // The page's file in another case is rendered over, as it would be without the listing.
    EXPECT_TRUE(StampOnlineFile(Render(Page('a')), Page('a')));
    // Windows keeps the case of an existing name when the file is written again, so there is still
    // one file, under its old name.
    EXPECT_EQ(ListFiles(folder.File("NEWS"), "OPENING.*"), std::vector<std::string>{"OPENING.pxs"});
    // Deleted behind the back of the listing. A file that was current a moment ago must not be
    // taken for present when it is gone.
    ASSERT_TRUE(DeleteFileA(stamped.c_str()));
    EXPECT_TRUE(IsOnlineFileStale(Page('b')));

    // The next number would be 9, but 9.PXS lies in the folder, so the new event gets 10 with the
    // listing in force as well.
    g_nEventCounter = 8;
    EXPECT_EQ(g_pFirstGroup->AddEvent(INSERT_AT_END, EVENT_LAYOUT)->NameField()->m_nId, 10);
}

// The name of the empty format ends in a dot, which Windows drops.
TEST_F(OnlineFiles, AListingKnowsTheFileOfTheEmptyFormat)
{
    Build("a");
    const ScopedValue bare{g_nOnLineOutputFormat, ONLINE_FORMAT_NONE};
    // Written before the listing is made, so the page can only be found current if its path, with
    // the dot, is matched to the listed name without it.
    ASSERT_TRUE(StampOnlineFile(Render(Page('a')), Page('a')));
    const OnlineFolderListing listing;
    EXPECT_FALSE(IsOnlineFileStale(Page('a')));
}

TEST_F(OnlineFiles, ADeletedGroupTakesOnlyItsOwnFilesAlong)
{
    Build("ab|cd");
    // The elements are made in this order, so files[0] to files[3] are those of a, b, c and d with
    // the ids 1 to 4.
    const std::array files{Render(Page('a')), Render(Page('b')), Render(Page('c')), Render(Page('d'))};
    DeleteGroup(2);
    // Page a now claims the name that the deleted d had, so 4.PXS is a's file and must stay.
    // Deleting the group has only noted its files; they go when DeleteOnlineFiles runs, and of the
    // two only 3.PXS does.
    Page('a')->NameField()->SetRenderName("4");
    EXPECT_TRUE(FileExists(files[2]));
    DeleteOnlineFiles();
    EXPECT_EQ((std::array{FileExists(files[1]), FileExists(files[2]), FileExists(files[3])}),
              (std::array{true, false, true}));

    // The list does not outlive its job.
    DeleteGroup(1);
    // The files of a and b have just been noted for deletion. Dropping the whole job forgets that
    // list, so the file of b is still there afterwards.
    DeleteGroups();
    DeleteOnlineFiles();
    EXPECT_TRUE(FileExists(files[1]));
}

TEST_F(OnlineFiles, PurgingAsksOnceAndOnlyWithoutAHost)
{
    Build("ab");
    const std::string file = Render(Page('a'));
    Render(Page('b'));
    {
        // In this state the purge succeeds without a question and leaves the files alone, as the
        // file checked below still exists. The inner block ends the state before the questions
        // start.
        const ScopedValue delivering{g_nOemState, OEM_HARVEL};
        EXPECT_TRUE(PurgeOnlineFiles(true));
    }
    answer = IDNO;
    // With the answer no the purge reports false and nothing is removed. With yes the folder
    // itself goes too. One question for each of these two calls makes the two messages.
    EXPECT_FALSE(PurgeOnlineFiles(false));
    EXPECT_TRUE(FileExists(file));
    answer = IDYES;
    EXPECT_TRUE(PurgeOnlineFiles(false));
    EXPECT_FALSE(FolderExists(folder.File("NEWS")));
    EXPECT_EQ(messages, std::vector<std::string>(2, "Remove On-line files."));
}

// Needs no fixture, as paths are only taken apart as text.
TEST(JobPaths, OnlyTheFileNameDecides)
{
    // The dot in the folder A.B is not an extension, so .BAK is appended to the name. A path that
    // already ends in .BAK gets another one, so a backup never has the name of its original.
    EXPECT_EQ(BackupPathOf("C:\\A.B\\NEWS"), "C:\\A.B\\NEWS.BAK");
    EXPECT_EQ(BackupPathOf("C:\\NEWS.BAK"), "C:\\NEWS.BAK.BAK");
    EXPECT_FALSE(IsUntitledJobPath("C:\\UNTITLED.TLX\\NEWS.TLJ"));
    EXPECT_EQ(ResolveJobReference("c:\\pxs\\news.tlj").path, "C:\\PXS\\NEWS.TLJ");
    // The path of a still leads back to its job: the folder NEWS becomes the job file NEWS.TLJ
    // beside it, and the file name without its extension is the render name.
    const JobReference still = ResolveJobReference("C:\\jobs\\news\\12.pxs");
    EXPECT_EQ(still.path + " " + still.renderName, "C:\\JOBS\\NEWS.TLJ 12");
}

} // namespace
