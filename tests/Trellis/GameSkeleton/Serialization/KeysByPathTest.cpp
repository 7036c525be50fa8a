#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Serialization/SaveIsNeverLostTest.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"

namespace Quill::Testing {

/// With keys named after the file's path, a file and its keys change in two steps, and every one between them is swept.
INSTANTIATE_TEST_SUITE_P(KeysByPath, SaveIsNeverLostTest,
                         testing::Combine(testing::ValuesIn(WiringsWith(true)), testing::ValuesIn(AllFileFaults)),
                         NameOfWiringAndFault);

namespace {

using KeysByPathTest = SaveSlotsTest;

TEST_F(KeysByPathTest, ARealFileIsReplacedOnlyOnceItsKeysAreStored) {
    BootWithStreamKeys("TempStream");
    Find<UniversalFileBackupProvider>("Files")->SetEnabled(false);
    Save(OldCoins);
    // The real file's new key cannot be stored, since its unfinished form cannot be written.
    RefusingFileSystem refusing;
    refusing.Refuse(UserFolder() + "/Keys/aes_" + PathOf("save_0.dat") + ".key.partial");
    EXPECT_EQ(Save(NewCoins), SaveFileResultCode::IOException);
    TakeErrors();
    EXPECT_EQ(LoadCoins(), OldCoins) << "the old file stands, with the keys that open it";
}

} // namespace
} // namespace Quill::Testing
