/*
 * Checks that DiskUtility answers a failing disk with false and a logged error, and a merely
 * missing file with false alone. The tests first work on files in the test's own folders, then
 * create an object that makes file operations fail for as long as it lives. Where a copy or a move
 * fails, the source must keep its content and no target may appear.
 */
#include "Trellis/IO/DiskUtility.h"
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/FailingOpenings.h"
#include "Support/FaultyFileSystem.h"

#include <cstring>

namespace Quill::Trellis {
namespace {

using namespace Testing;

using DiskUtilityTest = EngineTest;
using enum DirectoryType;

TEST_F(DiskUtilityTest, APathStaysUnderItsDirectory) {
    const std::string expected = DirectoryTypeExtensions::ToDirectoryPath(PersistentData) + "/Data/a";
    for (const char* path : {"Data/a", "//Data/a", "\\Data/a"}) {
        EXPECT_EQ(DiskUtility::CombinePath(PersistentData, path), expected);
    }
    // The value 7 leads to no directory, so only the path without its leading slash is left.
    EXPECT_EQ(DiskUtility::CombinePath(static_cast<DirectoryType>(7), "/Data/a"), "Data/a");
    // A bare file name has no folder part that could be created, and this is reported as a bad
    // argument, not passed over.
    EXPECT_THROW(DiskUtility::CreateDirectoryFromFilePathIfNotExists("bare.dat"), ArgumentError);
}

TEST_F(DiskUtilityTest, AMissingFileIsASilentNoAndAFailureALoggedOne) {
    const FileLocation source(PersistentData, "a");
    const FileLocation copy(TemporaryCache, "new/folder/b");
    EXPECT_FALSE(DiskUtility::CopyFile(source, copy));
    EXPECT_FALSE(DiskUtility::DeleteFile(source));
    Files::WriteText(source.Path(), "content");
    // Nothing has made new/folder before this, so the copy must create the folders of its target
    // itself.
    EXPECT_TRUE(Await(DiskUtility::CopyFileAsync(source, copy)));
    EXPECT_EQ(Files::ReadText(copy.Path()), "content");
    EXPECT_TRUE(Await(DiskUtility::DeleteFileAsync(copy)));
    EXPECT_TRUE(TakeErrors().empty());

    // The fault strikes from the first operation and lasts for both calls. Neither lets the
    // exception out: the caller sees only false, and the reason is in the log.
    const FaultyFileSystem disk(FileFault::Death, 0);
    EXPECT_FALSE(DiskUtility::CopyFile(source, copy));
    EXPECT_TRUE(TookError("Encountered an exception while copying file: The process has died"));
    EXPECT_FALSE(DiskUtility::DeleteFile(source));
    EXPECT_TRUE(TookError("Encountered an exception while deleting file: The process has died"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(DiskUtilityTest, ALookAtTheSourceThatTheSystemFailsIsALoggedNoAsAFailedReadIs) {
    const FileLocation source(PersistentData, "a");
    const FileLocation copy(PersistentData, "b");
    Files::WriteText(source.Path(), "content");
    for (const int error : PassingOpeningErrors) {
        SCOPED_TRACE(std::strerror(error));
        // Failing for good: a look that fails once is tried again, as an opening is.
        {
            // The fault ends with the block, so the move gets a fresh one and the checks after
            // both blocks read a working disk.
            FailingOpenings disk(UserFolder(), error, 0);
            disk.FailItsNameFromThenOn();
            EXPECT_FALSE(Await(DiskUtility::CopyFileAsync(source, copy)));
        }
        {
            FailingOpenings disk(UserFolder(), error, 0);
            disk.FailItsNameFromThenOn();
            EXPECT_FALSE(DiskUtility::MoveFile(source, copy));
        }
        EXPECT_EQ(TakeErrors().size(), 4u) << "each said, and the exception with it";
        EXPECT_EQ(Files::ReadText(source.Path()), "content");
        EXPECT_FALSE(Files::Exists(copy.Path()));
    }
}

TEST_F(DiskUtilityTest, TheWriteProbeLeavesNothingBehind) {
    EXPECT_TRUE(DiskUtility::CanWriteToFilePathDirectory({PersistentData, "a"}));
    EXPECT_FALSE(DiskUtility::CanWriteToDirectory(TemporaryCache));
    EXPECT_TRUE(Files::List(UserFolder()).empty());
    // A probe that cannot write must answer no and not throw.
    const FaultyFileSystem disk(FileFault::Error, 0);
    EXPECT_FALSE(DiskUtility::CanWriteToDirectory(PersistentData));
}

} // namespace
} // namespace Quill::Trellis
