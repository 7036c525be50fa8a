#include "Trellis/GameSkeleton/Serialization/SaveIsNeverLostTest.h"

namespace Quill::Testing {

TEST_P(SaveIsNeverLostTest, WhenTheFirstSaveOfAllFails) {
    ASSERT_TRUE(ReadDisk().empty());
    SweepSave(NoSave);
}

TEST_P(SaveIsNeverLostTest, WhenALaterSaveFails) {
    Start();
    Save(OlderCoins);
    // No backup is ever needed here, so one that is out of date shows when it is used.
    LoadCoins();
    Save(OldCoins);
    SweepSave(OldCoins);
}

TEST_P(SaveIsNeverLostTest, WhenALoadFails) {
    Start();
    Save(OldCoins);
    Sweep([this] { return LoadCoins() == OldCoins; }, [this](bool) { EXPECT_EQ(LoadCoins(), OldCoins); });
}

TEST_P(SaveIsNeverLostTest, WhenTheDiskAnswersAgainTheSameRunSavesWhole) {
    if (Fault() == FileFault::Death) {
        GTEST_SKIP() << "nothing goes on after a death";
    }
    Start();
    Save(OldCoins);
    const Disk before = ReadDisk();
    int operation = 0;
    for (bool hasStruck = true; hasStruck && !HasFailure(); ++operation) {
        SCOPED_TRACE(Format("failing file operation {0}", operation));
        StartOn(before);
        hasStruck = FaultyFileSystem::Run(Fault(), operation, [this] { Save(NewCoins); });
        TakeErrors();
        // The game runs on, and its next save, with nothing in between, is written whole.
        EXPECT_EQ(Save(NewerCoins), SaveFileResultCode::Success);
        EXPECT_EQ(LoadCoins(), NewerCoins);
        StartAgain();
        EXPECT_EQ(LoadCoins(), NewerCoins);
        EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, NewerCoins);
    }
    RecordProperty("operations", operation - 1);
    EXPECT_GT(operation, 5);
}

// The keys by path have a file of their own.
INSTANTIATE_TEST_SUITE_P(, SaveIsNeverLostTest,
                         testing::Combine(testing::ValuesIn(WiringsWith(false)), testing::ValuesIn(AllFileFaults)),
                         NameOfWiringAndFault);

} // namespace Quill::Testing
