/*
 * Drives the record file through its handle calls and checks the results both through a second
 * handle and through plain SQLite. Handles sit in UniqueDb, so the end of a scope or of a full
 * expression closes the file before the next step reopens it. The path lies in a scratch folder
 * that belongs to one test. Several tests prepare or damage the file behind the library's back,
 * with SQL or by rewriting its bytes, and such steps have to happen while no handle is open.
 */
#include "platform/recorddb/RecordDb.h"

#include "platform/base/Files.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <thread>

namespace {

const Bytes HELLO = CopyBytes(AsBytes("hello, record"));

class RecordDbTest : public testing::Test {
protected:
    // Runs SQL on the file as another tool would, and gives the first value of its answer.
    std::string Sql(const char* sql) const
    {
        // A connection of its own per call, so the answer shows what is committed and not what an
        // open transaction still holds.
        sqlite3* connection = nullptr;
        sqlite3_open(m_path.c_str(), &connection);
        std::string answer;
        // SQLite calls this once per row, so a query with several rows leaves the first column of
        // the last one. A query without rows leaves the answer empty.
        const auto keep = [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0] ? values[0] : "null";
            return 0;
        };
        // A locked file and a wrong statement both end as "error".
        if (sqlite3_exec(connection, sql, keep, &answer, nullptr) != SQLITE_OK)
            answer = "error";
        sqlite3_close(connection);
        return answer;
    }

    // Has to stay above m_path, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    ScratchFolder m_folder;
    std::string m_path = m_folder.File("records.dat");
};

TEST_F(RecordDbTest, KeepsRecordsInUnsignedKeyOrderWithTheirNames)
{
    DbName name{};
    // The first character stays zero and the last is 0xFF, so a name handled as a zero-terminated
    // string would come back empty.
    name[1] = 'x';
    name.back() = '\xFF';
    {
        const UniqueDb db{DbOpen(m_path)};
        // The largest key goes in first. Read as a signed 32-bit number it would be -1 and sort
        // before 7.
        ASSERT_TRUE(DbWrite(db.get(), 0xFFFFFFFF, HELLO, &name));
        ASSERT_TRUE(DbWrite(db.get(), 7, HELLO));
        // Writing to a key in use replaces its record, which is why the count below is 2 and not
        // 3.
        ASSERT_TRUE(DbWrite(db.get(), 7, {}));
        ASSERT_TRUE(DbWrite(db.get(), 9, HELLO));
        EXPECT_TRUE(DbDelete(db.get(), 9));
        EXPECT_FALSE(DbDelete(db.get(), 9));
    }
    // Once the handle is closed, no journal or other helper file may remain beside the records.
    EXPECT_EQ(ListFiles(m_folder.Path(), "*").size(), 1U);

    const UniqueDb db{DbOpen(m_path)};
    DbName found{};
    EXPECT_TRUE(DbVerify(db.get()));
    EXPECT_EQ(DbCount(db.get()), 2);
    // An empty record and a missing one are different answers: empty bytes for 7, no value for the
    // deleted 9.
    EXPECT_EQ(DbRead(db.get(), 7), Bytes{});
    EXPECT_EQ(DbRead(db.get(), 9), std::nullopt);
    // DbFirst includes the key it starts from, while DbNext looks strictly beyond it.
    EXPECT_EQ(DbFirst(db.get(), 7), 7U);
    EXPECT_EQ(DbNext(db.get(), 7, &found), 0xFFFFFFFF);
    EXPECT_EQ(found, name);
    // Nothing follows the largest key; a search from key + 1 in 32 bits would wrap to 0 and find 7
    // again.
    EXPECT_EQ(DbNext(db.get(), 0xFFFFFFFF), std::nullopt);
}

TEST_F(RecordDbTest, ChecksumCoversKeyAndData)
{
    // The key's bytes and the data spell "123456789", the standard check text of CRC-32.
    ASSERT_TRUE(DbWrite(UniqueDb{DbOpen(m_path)}.get(), 0x34333231, AsBytes("56789")));
    // Laid out lowest byte first, 0x34333231 is 31 32 33 34, the digits "1234"; the data adds
    // "56789".
    EXPECT_EQ(Sql("SELECT printf('%X', crc) FROM records"), "CBF43926");
}

TEST_F(RecordDbTest, NamedTablesAreApartFromTheFileAndEachOther)
{
    const UniqueDb db{DbOpen(m_path)};
    // Without the third argument a missing table is not created, and the open fails.
    EXPECT_EQ(DbOpenTable(db.get(), "Frames"), DB_NO_HANDLE);
    ASSERT_TRUE(DbWrite(UniqueDb{DbOpenTable(db.get(), "Frames", true)}.get(), 1, HELLO));

    EXPECT_EQ(DbRead(UniqueDb{DbOpenTable(db.get(), "Frames")}.get(), 1), HELLO);
    // Pasted unchecked into a quoted SQL string, this name would turn the condition into one that
    // is true for any table.
    EXPECT_EQ(DbOpenTable(db.get(), "x' OR '1"), DB_NO_HANDLE);
    EXPECT_EQ(DbCount(db.get()), 0);
}

TEST_F(RecordDbTest, OthersSeeOnlyCommittedWritesAndCannotWrite)
{
    const UniqueDb db{DbOpen(m_path)};
    ASSERT_TRUE(DbWrite(db.get(), 1, HELLO));
    {
        // Destroyed without a Commit, the transaction takes its write back, so key 2 is missing
        // from the lists below.
        const DbTransaction dropped{db.get()};
        ASSERT_TRUE(DbWrite(db.get(), 2, HELLO));
    }
    DbTransaction outer{db.get()};
    DbTransaction inner{db.get()};
    ASSERT_TRUE(DbWrite(db.get(), 3, HELLO));
    // An inner commit succeeds but publishes nothing; record 3 becomes visible to others with the
    // outer commit.
    ASSERT_TRUE(inner.Commit());
    EXPECT_EQ(Sql("SELECT group_concat(key) FROM records"), "1");
    ASSERT_TRUE(outer.Commit());
    EXPECT_EQ(Sql("SELECT group_concat(key) FROM records"), "1,3");

    // No transaction is pending here: the open handle by itself keeps other writers out, whether
    // they come through SQLite or through DbOpen.
    EXPECT_EQ(Sql("DELETE FROM records"), "error");
    EXPECT_EQ(DbOpen(m_path), DB_NO_HANDLE);
    const UniqueDb reader{DbOpenToRead(m_path)};
    EXPECT_EQ(DbRead(reader.get(), 3), HELLO);
    EXPECT_FALSE(DbWrite(reader.get(), 4, HELLO));
}

TEST_F(RecordDbTest, AReaderWaitsOutAnotherWritersCommit)
{
    ASSERT_TRUE(DbWrite(UniqueDb{DbOpen(m_path)}.get(), 1, HELLO));
    sqlite3* writer = nullptr;
    sqlite3_open(m_path.c_str(), &writer);
    // An exclusive lock shuts out readers too, so the file cannot be read until the thread
    // commits.
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread committer{[writer] {
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
    }};
    // The read comes after the join, so it is the opening that can meet the lock. It has to wait
    // rather than fail.
    const UniqueDb reader{DbOpenToRead(m_path)};
    // The thread uses the connection, so it must have ended before the connection is closed.
    committer.join();
    sqlite3_close(writer);
    EXPECT_EQ(DbRead(reader.get(), 1), HELLO);
}

TEST_F(RecordDbTest, AFailedWriteFailsItsTransaction)
{
    // The constraint makes the write of key 2 fail inside SQLite while keys 1 and 3 pass.
    Sql("CREATE TABLE records(key INTEGER PRIMARY KEY CHECK(key <> 2), name, data, crc)");
    const UniqueDb db{DbOpen(m_path)};
    DbTransaction transaction{db.get()};
    EXPECT_TRUE(DbWrite(db.get(), 1, HELLO));
    EXPECT_FALSE(DbWrite(db.get(), 2, HELLO));
    // One failed write spoils the whole transaction: the commit reports failure and record 1 is
    // rolled back as well.
    EXPECT_FALSE(transaction.Commit());
    EXPECT_EQ(DbCount(db.get()), 0);
    // The transaction object still exists, but after its failed commit the handle takes writes
    // again.
    EXPECT_TRUE(DbWrite(db.get(), 3, HELLO));
}

TEST_F(RecordDbTest, DamagedAndForeignFilesFailVerificationAndStayUntouched)
{
    ASSERT_TRUE(DbWrite(UniqueDb{DbOpen(m_path)}.get(), 1, HELLO));
    const Bytes sound = ReadWholeFile(m_path).value();
    // A failed assertion in here leaves just the lambda; the test itself goes on.
    const auto store = [&](ByteView bytes) { ASSERT_TRUE(WriteWholeFile(m_path, bytes)); };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"a bit of the data",
         [&] {
             // Works on a copy, because the later cases start from the same sound bytes. Flipping
             // the lowest bit turns the 'h' of the data into an 'i'.
             Bytes bytes = sound;
             *std::ranges::search(bytes, HELLO).begin() ^= 1;
             store(bytes);
         }},
        {"a bit of the key", [&] { Sql("UPDATE records SET key = 3"); }},
        {"half cut off", [&] { store(ByteView{sound}.first(sound.size() / 2)); }},
        {"one byte cut off", [&] { store(ByteView{sound}.first(sound.size() - 1)); }},
        {"a text file", [&] { store(AsBytes("Dear diary, this is not a record file.")); }},
        {"another database", [&] { Sql("ALTER TABLE records RENAME TO other"); }},
        {"an endless view",
         [&] {
             // The view has the right name and columns but its rows never end, so a check that
             // simply walked them would not return.
             Sql("DROP TABLE records; CREATE VIEW records AS WITH RECURSIVE r(key, name, data, crc) AS "
                 "(SELECT 0, 0, 0, 0 UNION ALL SELECT * FROM r) SELECT * FROM r");
         }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        store(sound);
        damage();
        // Taken after the damage and before the opening, so that any repair or write by the
        // library shows up as a difference.
        const auto before = ReadWholeFile(m_path);
        UniqueDb db{DbOpen(m_path)};
        ASSERT_TRUE(db);
        EXPECT_FALSE(DbVerify(db.get()));
        EXPECT_EQ(DbRead(db.get(), 1), std::nullopt);
        // The case that changes the key moves the record from 1 to 3. Its checksum was made with
        // key 1, so it must not be readable there either.
        EXPECT_EQ(DbRead(db.get(), 3), std::nullopt);
        EXPECT_FALSE(DbWrite(db.get(), 5, HELLO));
        // Closing could write as well, so it comes before the comparison.
        db.reset();
        EXPECT_EQ(ReadWholeFile(m_path), before);
    }
}

// A file whose record 1 was deleted by a write that was cut short: its journal still lies beside it.
TEST_F(RecordDbTest, AJournalIsPlayedBackOrKeptAsideUnplayed)
{
    const std::string journal = m_path + "-journal";
    {
        const UniqueDb written{DbOpen(m_path)};
        ASSERT_TRUE(DbWrite(written.get(), 1, HELLO) && DbWrite(written.get(), 2, HELLO));
    }
    const auto sql = [](sqlite3* connection, const char* text) {
        return sqlite3_exec(connection, text, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    sqlite3* writer = nullptr;
    sqlite3_open(m_path.c_str(), &writer);
    // Unsynchronised, SQLite writes a journal that it would play back as soon as its header is written.
    ASSERT_TRUE(sql(writer, "PRAGMA synchronous=OFF; BEGIN; DELETE FROM records WHERE key = 1"));
    // The journal has to be copied while the transaction is open, since the commit removes it. It
    // holds the pages as they were before the deletion.
    const Bytes cutShort = ReadWholeFile(journal).value();
    // The journal of a writer that is still at work is not moved.
    EXPECT_EQ(DbOpen(m_path, DbJournal::KeepAside), DB_NO_HANDLE);
    EXPECT_EQ(ReadWholeFile(journal), cutShort);
    ASSERT_TRUE(sql(writer, "COMMIT"));
    sqlite3_close(writer);

    const Bytes deleted = ReadWholeFile(m_path).value();
    // Together these two files are what an interrupted deletion leaves: the changed database and
    // the journal that would undo it.
    const auto restore = [&] { ASSERT_TRUE(WriteWholeFile(m_path, deleted) && WriteWholeFile(journal, cutShort)); };
    restore();
    // An ordinary open plays the journal back, which brings record 1 back.
    EXPECT_EQ(DbRead(UniqueDb{DbOpen(m_path)}.get(), 1), HELLO);

    // The second round finds the first name taken, so the journal goes to a numbered one and the
    // earlier copy survives.
    for (const char* kept : {"records.dat.JOURNAL", "records.dat.1.JOURNAL"}) {
        SCOPED_TRACE(kept);
        restore();
        const UniqueDb db{DbOpen(m_path, DbJournal::KeepAside)};
        ASSERT_TRUE(db);
        EXPECT_TRUE(DbVerify(db.get()));
        // The journal was moved and not applied, so the deletion stands.
        EXPECT_EQ(DbRead(db.get(), 1), std::nullopt);
        EXPECT_EQ(DbRead(db.get(), 2), HELLO);
        EXPECT_EQ(ReadWholeFile(m_folder.File(kept)), cutShort);
        EXPECT_FALSE(FileExists(journal));
    }
}

TEST_F(RecordDbTest, PathsThatNameNothing)
{
    // Free space is answered even where the folders of the path do not exist.
    EXPECT_GT(DbFreeSpace(m_folder.File("no\\such\\file.dat")), 0U);
    EXPECT_EQ(DbOpen(m_folder.File("no\\such\\file.dat")), DB_NO_HANDLE);
    EXPECT_EQ(DbOpen(""), DB_NO_HANDLE);
    EXPECT_EQ(DbPathOf(DB_NO_HANDLE), "");
    // Opening to read does not create the file, as the last check confirms.
    EXPECT_EQ(DbOpenToRead(m_path), DB_NO_HANDLE);
    EXPECT_FALSE(FileExists(m_path));
}

} // namespace
