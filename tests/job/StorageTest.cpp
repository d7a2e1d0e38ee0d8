// The job into its records and back.
#include "job/files/NamedRecords.h"
#include "job/files/RecordSpool.h"
#include "job/files/RecordStore.h"
#include "job/pictures/Dib.h"
#include "platform/image/Dib.h"
#include "platform/scrapbook/Scrapbook.h"
#include "tests/job/JobFixture.h"

#include <sqlite3.h>

using namespace std::literals;

namespace {

// Takes a view and not a C string, so zeros inside the text are kept when it is given with the sv
// suffix.
Bytes Text(std::string_view text)
{
    return CopyBytes(AsBytes(text));
}

// A record written out by hand: zeros, but for these bytes at their offsets.
Bytes Record(std::size_t size, std::initializer_list<std::pair<std::size_t, std::string_view>> parts)
{
    // Starts as zeros, so a test need only name the bytes that differ, and comparing the whole
    // record also proves that the rest is zero.
    Bytes record(size);
    // A part must end within the size. A plain literal stops at its first zero byte, which is why
    // parts with a zero inside carry the sv suffix.
    for (const auto& [offset, bytes] : parts)
        std::ranges::copy(bytes, record.begin() + static_cast<std::ptrdiff_t>(offset));
    return record;
}

Picture TwoColours()
{
    // Five pixels at 24 bits are 15 bytes, which a DIB pads to 16, so a mistake in the padding
    // shows. The white pixel in one corner gives away a flipped picture, and two colours survive
    // the reduction to a palette without loss.
    Picture picture{5, 3, MakePixel(200, 10, 30)};
    picture.At(4, 0) = PIXEL_WHITE;
    return picture;
}

void AddScrap(const std::string& name, int type, std::string_view payload)
{
    ScrapbookRecord record;
    (type == SCRAP_PICTURE ? record.image : record.data) = Text(payload);
    ASSERT_TRUE(SB_AddTmp(name, type, &record));
}

// Everything that a job file keeps of the job, as text.
std::string Describe()
{
    std::ostringstream out;
    for (const CRollEvent* event : AllEvents()) {
        out << '\n' << event->GetKey() << " kind " << event->m_nKind << ' ' << event->Label();
        // Each field is written with its kind, its value and a ! if it cannot be edited, so a lost
        // flag shows up as clearly as a lost value.
        for (const auto& field : event->Fields())
            out << ' ' << field->Kind() << '=' << event->Value(field->Kind()) << (field->m_bEditable ? "" : "!");
        if (const CNameField* name = event->NameField())
            out << ' ' << name->GetPathName() << ' ' << name->GetRenderName() << ' ' << name->m_nId
                << name->m_bNamedByUser;
        if (const CFramesField* length = event->FramesField())
            out << ' ' << length->m_dSpeed << ' ' << length->m_bSpeedMode << ' ' << length->m_nAgreedFrames;
        for (const Bytes* block :
             {&event->m_pLayout, &event->m_pEditorBlock8, &event->m_pEditorBlock9, &event->m_hPaintList})
            out << " [" << AsText(*block) << ']';
        // The picture is compared by its pixels and only the result is written. Its bytes may
        // differ after a reload, because a save can reduce the colour depth.
        out << event->m_timeRendered << (DecodeDib(event->m_hImage) == TwoColours()) << event->m_pGroup->m_bExpanded;
    }
    out << g_nEventCounter << ' ' << g_nTimeCodeOffset << ' ' << g_bSubtractOffset << AsText(g_pJobEditorData);
    return out.str();
}

// The tests fill a job, save it, and then either look at the raw records or load them again and
// compare. A record's key is group * 1'000'000 + event * 1'000 + part, where 0 is the event
// itself, 100 its picture, 110 its layout block and 200 plus a number one of its fields. Low keys
// such as 3 or 7 belong to the whole job.
class Storage : public JobFixture {
protected:
    static void BuildEveryKind()
    {
        Build("a%*|-b");
        // The kinds that the outline has no sign for are added by hand, and each of them is given
        // an id.
        for (const int kind : {EVENT_SWITCHER, EVENT_BUTTON_CUE, EVENT_HEADER_LAYOUT, EVENT_EXTERNAL_DVE})
            AssignUniqueEventId(g_pFirstGroup->AddEvent(INSERT_AT_END, kind));
        int value = 1;
        for (CRollEvent* event : AllEvents()) {
            for (const auto& field : event->Fields()) {
                // Neighbouring fields get different values, 1 to 22 and then 0 again, so that
                // values mixed up between fields show in the description.
                if (field->Kind() != FIELD_NUMBER && field->Kind() != FIELD_EXPAND)
                    event->SetValue(field->Kind(), value++ % 23);
            }
            // The range test relies on the order of the kinds from EVENT_COMMENT to EVENT_LAYOUT.
            if (event->IsHeader() || (event->m_nKind >= EVENT_COMMENT && event->m_nKind <= EVENT_LAYOUT))
                event->m_pLayout = Text("block " + event->NumberText());
            if (event->IsPage() || event->m_nKind == EVENT_DVE)
                event->m_hImage = EncodeDib(TwoColours(), 24);
            event->m_timeRendered = 1'800'000'000 + value;
        }
        CRollEvent& page = *Page('a');
        page.m_pEditorBlock8 = Text("eight");
        page.m_pEditorBlock9 = Text("nine");
        // The list names scraps, each name ended by a zero and the list by one more. The scrap of
        // that name has to exist for the save to find its bytes.
        page.m_hPaintList = Text("logo\0\0"sv);
        AddScrap("logo", SCRAP_PICTURE, "pixels");
        page.m_szPaintEntry = "brush";
        AddScrap("brush", SCRAP_PAINT, "strokes");
        page.NameField()->m_bNamedByUser = true;
        page.FramesField()->m_dSpeed = 1.25;
        page.FramesField()->m_bSpeedMode = true;
        page.FramesField()->m_nAgreedFrames = 12;
        page.FindField(FIELD_OUT)->m_bEditable = false;
        FindEvent(1, 3)->TextField()->m_szText = "Weather next";
        g_nTimeCodeOffset = 0x01020304;
        g_bSubtractOffset = true;
        g_pJobEditorData = Text("settings");
    }

    static bool Save() { return SaveJobRecords(SaveScope::Everything, {}); }
    // Reads by way of the record store, while Store below writes straight to the database and can
    // put in records that no save would make.
    static Bytes Stored(JobRecordKey key) { return g_pRecordStore->ReadRecord(key); }
    static void Store(JobRecordKey key, const Bytes& record) { ASSERT_TRUE(DbWrite(g_hJobDb, key, record)); }

    // As a save does it: into a new file, with the present one as the generation before.
    void SaveNextGeneration(const std::string& name)
    {
        // Taking the handle away leaves g_hJobDb free for the new file while the old one stays
        // open. The handle is declared before the backup value, so on the way out g_hBackupDb is
        // put back first and the old file is closed after that.
        const UniqueDb previous{std::exchange(g_hJobDb, DB_NO_HANDLE)};
        const ScopedValue backup{g_hBackupDb, previous.get()};
        OpenFile(name);
        ASSERT_TRUE(Save());
    }
};

TEST_F(Storage, EveryKindComesBackEqual)
{
    BuildEveryKind();
    // Taken before the switcher gets a picture, so the job that is loaded again must come back
    // without it.
    const std::string before = Describe();
    // A switcher's picture would lie under the key of its effect.
    g_pFirstGroup->FindNextEvent(EVENT_SWITCHER)->m_hImage = EncodeDib(TwoColours(), 24);
    ASSERT_TRUE(Save());
    DeleteGroups();
    // The settings of the job are global and would outlive it. Only when they are cleared does
    // finding them again prove that they came from the file.
    g_nEventCounter = g_nTimeCodeOffset = 0;
    g_bSubtractOffset = false;
    g_pJobEditorData.clear();

    OpenFile("NEWS.TLJ");
    Reload();
    EXPECT_EQ(Describe(), before);
    EXPECT_EQ(GetJobModifiedState(), JOB_UNCHANGED);
    // Here the event number is 0, so this is a picture kept for group 2 as a whole. It shows the
    // same as the group's one page, b.
    EXPECT_EQ(DecodeDib(Stored(2'000'000)), TwoColours());
    for (const CRollEvent* event : AllEvents()) {
        EXPECT_EQ(Stored(event->GetKey()).size(), 256U);
        for (const auto& field : event->Fields()) {
            const FieldKind kind = field->Kind();
            // The size of a field's record depends on its kind alone, and a spacer has no record
            // at all.
            const std::size_t size = kind == FIELD_NAME     ? 508
                                     : kind == FIELD_TEXT   ? 312
                                     : kind == FIELD_FRAMES ? 72
                                     : kind == FIELD_SPACER ? 0
                                                            : 48;
            EXPECT_EQ(Stored(field->GetKey()).size(), size) << event->GetKey() << " field " << kind;
        }
    }

    // Outside a load, a new event takes nothing from the records under its key.
    const CRollEvent* fresh = g_pFirstGroup->InsertAt(2, MakeEvent(EVENT_DVE));
    EXPECT_TRUE(fresh->m_hImage.empty() && fresh->m_pLayout.empty());
}

// A save makes its records on the thread that serves the operator, and the file is written elsewhere: making them needs
// no database, and what is made is the whole job, named records of the scrap book and the generation before included.
TEST_F(Storage, TheRecordsAreMadeWithoutAFileAndWrittenWhole)
{
    BuildEveryKind();
    ASSERT_TRUE(Save());
    const std::string before = Describe();
    // From here on the scraps count as saved, so the bytes of logo and brush have to be brought
    // over from the file before.
    SB_TagAsSaved();
    // Takes the database away while the records are made, but keeps the old file open, because the
    // writer needs it as its source below.
    const UniqueDb previous{std::exchange(g_hJobDb, DB_NO_HANDLE)};
    RecordSpool spool;
    int steps = 0;
    ASSERT_TRUE(SpoolJobRecords(SaveScope::Everything, spool, [&] { ++steps; }));
    // The callback runs once for each event, and TakeEvents gives the same number.
    EXPECT_EQ(steps, static_cast<int>(AllEvents().size()));
    EXPECT_EQ(spool.TakeEvents(), steps);

    OpenFile("NEXT.TLJ");
    // All records go into one transaction, so the new file gets the whole job or nothing.
    DbTransaction whole{g_hJobDb};
    ASSERT_TRUE(SpoolWriter(g_hJobDb, previous.get()).Write(spool.Take()));
    ASSERT_TRUE(whole.Commit());
    DeleteGroups();
    Reload();
    EXPECT_EQ(Describe(), before);
    EXPECT_EQ(LoadNamedRecord("logo"), Text("pixels"));
    EXPECT_EQ(Page('a')->ReadPaintRecord(0), Text("strokes"));
}

TEST_F(Storage, RecordsHaveTheirExactBytes)
{
    // The page is event 2 of group 2, so its keys start with 2'002, and those of the comment after
    // it with 2'003.
    Build("x|a%");
    CRollEvent& page = *Page('a');
    page.NameField()->SetName("C:\\T\\One");
    page.NameField()->m_bNamedByUser = true;
    page.m_timeRendered = 0x6A112233;
    page.m_szOnlineFile = "2.PXS";
    page.m_pLayout = Text("layout");
    page.Select(true);
    page.FramesField()->m_nFrames = 0x0102;
    page.FramesField()->m_dSpeed = 1.5;
    page.TimeField(FIELD_IN)->SetValue(0x0A010203);
    FindEvent(2, 3)->TextField()->m_szText = "Hi";
    g_nTimeCodeOffset = 0x01000005;
    g_bSubtractOffset = true;
    GoTo(2);
    ASSERT_TRUE(Save());

    Bytes header = Stored(2'002'000);
    ASSERT_EQ(header.size(), 256U);
    // The save stores its own time at offset 160. It can only be checked roughly, within ten
    // minutes, and is then zeroed so that the rest can be compared byte for byte.
    EXPECT_NEAR(ByteReader{ByteView{header}.subspan(160)}.UInt32(), static_cast<double>(std::time(nullptr)), 600);
    std::fill_n(header.begin() + 160, 4, 0);
    // Numbers lie low byte first, so the render time 0x6A112233 reads 33 22 11 6A at offset 156.
    // The 1 at offset 24 is the selection, which is 0 for the comment further down.
    EXPECT_EQ(
        header,
        Record(
            256,
            {{0, "\x0E"}, {12, "\1"}, {16, "\2"}, {20, "\2"}, {24, "\1"}, {28, "2.PXS"}, {156, "\x33\x22\x11\x6A"}}));
    EXPECT_EQ(Stored(2'002'110), Text("layout"));
    // Offset 16 holds the number that the key adds to 200, 20 the event and 24 the group. The name
    // field adds its path at 44, the name taken from it at 300, the render name at 480, the id at
    // 500 and the user's mark at 504.
    EXPECT_EQ(Stored(2'002'201), Record(508, {{6, "\6"},
                                              {16, "\1"},
                                              {20, "\2"},
                                              {24, "\2"},
                                              {42, "\1"},
                                              {44, "C:\\T\\One"},
                                              {300, "One"},
                                              {480, "2"},
                                              {500, "\2"},
                                              {504, "\1"}}));
    // 0x0102 frames are stored as 2 and 1. The speed is a double at offset 48, and of 1.5 only the
    // last two bytes, F8 3F at offset 54, are not zero.
    EXPECT_EQ(Stored(2'002'204), Record(72, {{6, "\4"},
                                             {16, "\4"},
                                             {20, "\2"},
                                             {24, "\2"},
                                             {42, "\1"},
                                             {44, "\2\1"},
                                             {54, "\xF8\x3F"},
                                             {60, "\2\0\xFF\xFF"sv},
                                             {64, "\1"}}));
    EXPECT_EQ(Stored(2'002'208),
              Record(48, {{6, "\x08"}, {16, "\x08"}, {20, "\2"}, {24, "\2"}, {42, "\1"}, {44, "\3\2\1\x0A"}}));
    // The length at offset 48 counts the terminating zero, so "Hi" has 3.
    EXPECT_EQ(Stored(2'003'201), Record(312, {{6, "\x0C"},
                                              {16, "\1"},
                                              {20, "\3"},
                                              {24, "\2"},
                                              {42, "\1"},
                                              {44, "\1\0\xFF\xFF"sv},
                                              {48, "\3"},
                                              {52, "Hi"}}));
    EXPECT_EQ(Stored(2'001'000).at(10), 1);
    EXPECT_EQ(Stored(2'003'000).at(24), 0);

    EXPECT_EQ(Stored(3), Record(4, {{0, "\2"}}));
    EXPECT_EQ(Stored(4), Record(4, {{0, "\2"}}));
    // The offset 0x01000005 is 5, 0, 0, 1 in memory. The second 1, at byte 4, is the flag for
    // subtracting it.
    EXPECT_EQ(Stored(6), Record(8, {{0, "\5"}, {3, "\1\1"}}));
    EXPECT_EQ(Stored(9), Record(4, {{0, "\x6E"}}));
    // One entry of 304 bytes for each page: the key of its layout block, the path at 4 and the
    // render name at 264. The first key is 1'002'110 for x, the second 2'002'110 for a. The
    // comment has no entry.
    EXPECT_EQ(
        Stored(7),
        Record(608,
               {{0, "\x7E\x4A\x0F"}, {4, "x"}, {264, "1"}, {304, "\xBE\x8C\x1E"}, {308, "C:\\T\\One"}, {568, "2"}}));
}

TEST_F(Storage, OlderAndDamagedRecordsAreReadWithinTheirBounds)
{
    Build("a%%bc");
    Page('b')->SetValue(FIELD_SIZE, 4);
    Page('b')->SetValue(FIELD_WAIT, 9);
    ASSERT_TRUE(Save());
    // Longer than the 508 bytes of a name record and without a zero after the head, so a reader
    // that looks for the end of a text would run on. Each text has to stop at its own room: the
    // path at 255 characters and the name, from 300 to 479, at 179.
    Bytes endless(600, 'n');
    std::fill_n(endless.begin(), 44, 0);
    endless[485] = '-';
    Store(1'002'201, endless);
    // Shorter than the present 72 bytes. The frames are still read, but eight bytes of FF are not
    // a number as a double, so the speed becomes 0.
    Store(1'002'204, Record(60, {{44, "\x07"}, {48, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"}}));
    // The older form has its text at offset 44. The marker 1, 0, FF, FF at that offset in the next
    // record announces the form with a length and the text at 52, where 260 bytes leave room for
    // 259 characters and the zero.
    Store(1'003'201, Record(172, {{44, "An older comment"}}));
    Store(1'004'201, Record(312, {{44, "\1\0\xFF\xFF"sv}, {48, "\xFF\xFF\xFF\xFF"}, {52, std::string(260, 'c')}}));
    // It claims another place, and a field of it asks not to be applied.
    Store(1'005'000, Record(28, {{0, "\x0E"}, {16, "\xFF\xFF"}, {20, "\x09"}, {24, "\1"}}));
    Store(1'005'205, Record(48, {{38, "\1"}, {44, "\3"}}));
    // Without its event record c is not loaded, although its field records are still in the file.
    // The outline ends with b.
    ASSERT_TRUE(DbDelete(g_hJobDb, 1'006'000));

    Reload();
    const CRollEvent& first = *FindEvent(1, 2);
    EXPECT_EQ(Outline(), std::string(179, 'n') + "%%b");
    EXPECT_EQ(first.NameField()->GetPathName().size(), 255U);
    EXPECT_EQ(first.NameField()->GetRenderName(), std::to_string(first.NameField()->m_nId));
    EXPECT_EQ(first.FramesField()->m_nFrames, 7);
    EXPECT_EQ(first.FramesField()->m_dSpeed, 0);
    EXPECT_EQ(FindEvent(1, 3)->Label(), "An older comment");
    EXPECT_EQ(FindEvent(1, 4)->Label(), std::string(259, 'c'));
    // The size is neither the 4 that was saved nor the 3 written over it, as the record asked not
    // to be applied. The wait beside it is read as usual, and b stays at the place its key gives,
    // not the one it claims.
    EXPECT_EQ(Page('b')->Value(FIELD_SIZE), 1);
    EXPECT_EQ(Page('b')->Value(FIELD_WAIT), 9);
}

TEST_F(Storage, AWriteThatFailsAtAnyRecordFailsTheSave)
{
    BuildEveryKind();
    ASSERT_TRUE(Save());
    std::vector<DbKey> keys;
    // Collects every key of a good save, so that each record gets its turn to fail, whatever kind
    // it is.
    for (auto key = DbFirst(g_hJobDb, 0); key; key = DbNext(g_hJobDb, *key))
        keys.push_back(*key);
    ASSERT_GT(keys.size(), 90U);

    for (const DbKey key : keys) {
        const std::string name = Format("REFUSES%u.TLJ", key);
        sqlite3* file = nullptr;
        sqlite3_open(ToUtf8(folder.File(name)).c_str(), &file);
        // The same table as in a job file, but its CHECK refuses exactly one key. The save gets
        // through every record before that one and then fails.
        const std::string schema = Format("PRAGMA synchronous=OFF; CREATE TABLE records(key INTEGER PRIMARY KEY, "
                                          "name BLOB, data BLOB NOT NULL, crc INTEGER NOT NULL, CHECK(key <> %u))",
                                          key);
        EXPECT_EQ(sqlite3_exec(file, schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(file);
        OpenFile(name);
        EXPECT_FALSE(Save()) << key;
        // The records written before the refused one must be gone as well, or a part of a job
        // would be left in the file.
        EXPECT_EQ(DbCount(g_hJobDb), 0) << key;
    }
    // The last file takes another record without trouble, so it was the refused key that made the
    // save fail, and no broken write is left open.
    EXPECT_TRUE(DbWrite(g_hJobDb, 1, Text("the file itself takes writes")));
    EXPECT_EQ(GetJobModifiedState(), JOB_CHANGED);
}

// A save writes a new file beside the job, and other tools write jobs that are not open: the room that counts is
// that of the file being written, wherever the open job lies.
TEST_F(Storage, RoomIsMeasuredOnTheFileBeingWritten)
{
    BuildEveryKind();
    for (const std::string& elsewhere : {""s, "Q:\\NO\\SUCH\\DRIVE\\NEWS.TLJ"s}) {
        // Only the path of the job changes. The handle still leads to the real file, and the room
        // there is what the save needs.
        const ScopedValue job{g_szJobPath, elsewhere};
        EXPECT_TRUE(Save()) << elsewhere;
    }
}

TEST_F(Storage, APassOfChangesWritesOnlyWhatIsMarked)
{
    Build("ab");
    ASSERT_TRUE(Save());
    Page('a')->SetValue(FIELD_WAIT, 5);
    // Written past SetValue, so the field has no mark. MarkChanged below marks the event and not
    // its fields: the render time is saved, but the 6 is lost and the wait loads as 0.
    Page('b')->ValueField(FIELD_WAIT)->m_nValue = 6;
    Page('b')->m_timeRendered = 77;
    Page('b')->MarkChanged();
    ASSERT_TRUE(SaveJobRecords(SaveScope::Changes, {}));
    Reload();
    EXPECT_EQ(Page('a')->Value(FIELD_WAIT), 5);
    EXPECT_EQ(Page('b')->Value(FIELD_WAIT), 0);
    EXPECT_EQ(Page('b')->m_timeRendered, 77);
}

// A save serves messages between its events. What is edited meanwhile stays marked after it, and a save that fails puts
// the marks that it took off back.
TEST_F(Storage, WhatChangesWhileTheJobIsWrittenStaysMarked)
{
    Build("abc|d");
    Page('a')->MarkChanged();
    Page('c')->FindField(FIELD_WAIT)->SetModified();
    Page('d')->m_bOnlineStale = true;
    // Takes all marks off the job and remembers them, so any mark found after the save must have
    // been made during it.
    const SetAsideMarks marks;
    EXPECT_EQ(GetJobModifiedState(), JOB_UNCHANGED);
    int steps = 0;
    ASSERT_TRUE(SaveJobRecords(SaveScope::Everything, [&] {
        // Just after the page was written.
        if (++steps == 4)
            Page('b')->SetValue(FIELD_WAIT, 4);
    }));
    EXPECT_EQ(GetJobModifiedState(), JOB_CHANGED);
    EXPECT_TRUE(Page('b')->IsModified());
    EXPECT_FALSE(Page('a')->IsModified() || Page('c')->IsModified());

    // The old marks are added to those made meanwhile: b keeps its new one, and c gets back the
    // mark on its field without one on the event itself.
    marks.PutBack();
    EXPECT_EQ(GetJobModifiedState(), JOB_ONLINE_FILES_CHANGED);
    EXPECT_TRUE(Page('a')->m_bChanged && Page('a')->m_pGroup->m_bChanged);
    EXPECT_TRUE(Page('b')->IsModified());
    EXPECT_TRUE(Page('c')->FindField(FIELD_WAIT)->IsModified());
    EXPECT_FALSE(Page('c')->m_bChanged);
}

// Events that come or go while the job is written would leave a file that is half the old job and half the new.
TEST_F(Storage, EventsThatComeOrGoDuringTheWriteFailIt)
{
    struct Change {
        int step;
        std::function<void()> make;
    };
    // The first change takes away c before it is written, the second a after it was written, and
    // the third adds an event to a group that the save has not reached. Each of them has to fail
    // the save.
    const Change changes[] = {
        {2, [] { UnlinkEvent(Page('c')); }},
        {6, [] { UnlinkEvent(Page('a')); }},
        {3, [] { Page('d')->m_pGroup->InsertAt(2, MakeEvent(EVENT_LAYOUT, "x")); }},
    };
    for (const Change& change : changes) {
        Build("abc|d");
        int steps = 0;
        EXPECT_FALSE(SaveJobRecords(SaveScope::Everything, [&] {
            if (++steps == change.step)
                change.make();
        })) << change.step;
    }
    // The same job saves well when the callback changes nothing, so the failures above come from
    // the changes alone.
    Build("abc|d");
    EXPECT_TRUE(SaveJobRecords(SaveScope::Everything, [] {}));
}

TEST_F(Storage, NamedRecordsFollowTheirNamesIntoTheNextGeneration)
{
    Build("abc");
    AddScrap("first", SCRAP_PICTURE, "one");
    AddScrap("second", SCRAP_FILE, "two");
    AddScrap("paint", SCRAP_PAINT, "layer 0");
    AddScrap(SB_BuildTmpName(SCRAP_PAINT, 7), SCRAP_PAINT, "layer 1");
    // Three forms of the list: properly ended, followed by 256 stray bytes, and without any zero
    // at its end. From the last two only "second" may be read.
    Page('a')->m_hPaintList = Text("first\0\0"sv);
    Page('b')->m_hPaintList = Text("second\0"s + std::string(256, 'x'));
    Page('c')->m_hPaintList = Text("second");
    Page('c')->m_szPaintEntry = "paint";
    Page('c')->m_anPaintEntries[1] = 7;
    ASSERT_TRUE(Save());
    // The directory of names has 256 bytes for each slot, and the bytes of slot n lie under
    // 100'000 + n. Two pages name "second", but it gets only one slot, number 1.
    EXPECT_EQ(Stored(99'999), Record(1024, {{0, "first"}, {256, "second"}, {512, "Paint<3,0>"}, {768, "Paint<3,1>"}}));
    EXPECT_EQ(Stored(100'001), Text("two"));

    // Without the first page every name gets another slot.
    SB_TagAsSaved();
    Reload();
    // Nothing names "first" any more, so it is left out and "second" moves from slot 1 to slot 0.
    // Its bytes must be fetched from the old file by name, since the old slot number now belongs
    // to something else.
    UnlinkEvent(Page('a'));
    SaveNextGeneration("NEXT.TLJ");
    EXPECT_EQ(LoadNamedRecord("second"), Text("two"));
    EXPECT_EQ(LoadNamedRecord("first"), Bytes{});
    EXPECT_EQ(Page('c')->ReadPaintRecord(1), Text("layer 1"));
}

TEST_F(Storage, OnlyPicturesUnderPictureKeysAreReduced)
{
    const CDib holder{EncodeDib(TwoColours(), 24)};
    // The part 100 and the group's own key are picture keys and get 8 bits a pixel. The part 110
    // is a layout block, which must keep its 24 even if it holds a picture.
    for (const auto& [key, depth] : {std::pair{2'003'100U, 8}, {2'000'000U, 8}, {2'003'110U, 24}}) {
        ASSERT_TRUE(holder.SaveToJobDatabase(key));
        // A bitmap file has 14 bytes of file header, and the bits per pixel stand 14 bytes into
        // the info header after it, which makes offset 28.
        EXPECT_EQ(Stored(key).at(28), depth);
        EXPECT_EQ(DecodeDib(Stored(key)), TwoColours());
    }
    // One byte is missing at the end. Such a picture is left out of the file, but that does not
    // count as a failed save.
    const CDib cut{CopyBytes(ByteView{holder.m_hDib}.first(holder.m_hDib.size() - 1))};
    EXPECT_TRUE(cut.SaveToJobDatabase(1'002'100));
    EXPECT_FALSE(DbExists(g_hJobDb, 1'002'100));
}

TEST_F(Storage, ANewJobGetsItsOwnRecords)
{
    // Left over from a job before. Nothing has been saved in this test, so Reload finds no job in
    // the file and has to start one: a single page with id 1, not 41, and no time code offset.
    g_nEventCounter = 40;
    g_nTimeCodeOffset = 9;
    Reload();
    EXPECT_EQ(Outline(), "_");
    EXPECT_EQ(FindEvent(1, 2)->NameField()->m_nId, 1);
    EXPECT_EQ(Stored(3), Record(4, {{0, "\1"}}));
    EXPECT_EQ(g_nTimeCodeOffset, 0);
    // The first call changes what the second one answers, so the order of these two lines matters.
    EXPECT_EQ(g_pRecordStore->ReadJobSettings(), 1);
    EXPECT_EQ(g_pRecordStore->ReadJobSettings(), 0);
}

} // namespace
