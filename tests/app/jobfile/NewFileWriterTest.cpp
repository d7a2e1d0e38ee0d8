#include "app/jobfile/NewFileWriter.h"
#include "job/files/RecordStore.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

Bytes Text(std::string_view text)
{
    return CopyBytes(AsBytes(text));
}

NewFileOutcome AwaitOutcome(const NewFileWriter& writer)
{
    WaitForSingleObject(writer.Done(), INFINITE);
    return writer.Outcome();
}

class NewFile : public testing::Test {
protected:
    // The generation before holds one named record, and stays open for writing here, as the open job does.
    void SetUp() override
    {
        ASSERT_TRUE(previous);
        ASSERT_TRUE(DbWrite(previous.get(), KEY_NAME_TABLE, PackNameTable({"logo", "Paint<7,0>", "Paint<7,1>"})));
        for (const auto& [key, data] : {std::pair{100'000U, "pixels"}, {100'001U, "brush 0"}, {100'002U, "brush 1"}})
            ASSERT_TRUE(DbWrite(previous.get(), key, Text(data)));
    }

    const ScratchFolder folder;
    const std::string path = folder.File("NEWS.TLJ.SAVING");
    const UniqueDb previous{DbOpen(folder.File("NEWS.TLJ"))};
};

// The writes come in several hands while the writer is at work, as the events of a save are made.
TEST_F(NewFile, WhatIsHandedAndCarriedOverIsInTheFileOnceItIsDone)
{
    {
        NewFileWriter writer{path, DbPathOf(previous.get())};
        writer.Hand({SpooledRecord{1'001'000, Text("header"), true}, CarriedRecord{"logo"}}, 1);
        writer.Hand({CarriedPaintImages{7}, SpooledNamedRecord{"scrap", Text("dropped")}, CarriedRecord{"absent"}}, 1);
        writer.Hand({SpooledNameTable{}, SpooledRecord{KEY_VERSION, Text("110"), false}}, 0);
        writer.Finish();
        EXPECT_EQ(AwaitOutcome(writer), NewFileOutcome::Written);
        EXPECT_EQ(writer.EventsWritten(), 2);
    }
    const UniqueDb file{DbOpenToRead(path)};
    EXPECT_EQ(DbRead(file.get(), 1'001'000), Text("header"));
    EXPECT_EQ(UnpackNameTable(DbRead(file.get(), KEY_NAME_TABLE).value()),
              (std::vector<std::string>{"logo", "Paint<7,0>", "Paint<7,1>", "scrap"}));
    for (const auto& [key, data] : {std::pair{100'000U, "pixels"}, {100'002U, "brush 1"}, {100'003U, "dropped"}})
        EXPECT_EQ(DbRead(file.get(), key), Text(data)) << key;
    EXPECT_EQ(DbCount(file.get()), 7);
}

// A save that is given up leaves no records to be taken for a job, and one that can't make its file says so.
TEST_F(NewFile, AnAbandonedOrImpossibleFileIsNoJob)
{
    {
        NewFileWriter writer{path, {}};
        writer.Hand({SpooledRecord{1'001'000, Text("header"), true}}, 1);
        writer.Abandon();
        writer.Finish();
        EXPECT_EQ(AwaitOutcome(writer), NewFileOutcome::RecordsLost);
        EXPECT_TRUE(writer.HasFailed());
    }
    EXPECT_EQ(DbCount(UniqueDb{DbOpenToRead(path)}.get()), 0);

    NewFileWriter writer{folder.Path(), {}};
    writer.Finish();
    EXPECT_EQ(AwaitOutcome(writer), NewFileOutcome::NotCreated);
}

} // namespace
