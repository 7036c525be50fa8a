/*
 * Holds one file's sync so that its write cannot finish, and checks that a notice appears over the
 * screen once the wait passes two seconds and goes after the disk answers. Game time is stepped by
 * hand while the job stays blocked.
 */
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Support/GameTest.h"
#include "Support/HangingFileSystem.h"
#include "Trellis/IO/DirectoryType.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

/// The game over a disk that holds the sync of one file for as long as the test likes.
class SlowDiskNoticeTest : public GameTest {
protected:
    static std::string Told() {
        // The band is looked up afresh on each call, so a missing band reads as "(nothing)" and
        // not as an error.
        const Handle<SceneObject> band = Global<SceneManager>().FindObject("SlowDiskNotice(Clone)/Band/Label");
        return band ? band->RequireComponent<Text>()->GetText() : std::string("(nothing)");
    }
};

TEST_F(SlowDiskNoticeTest, AFileJobThatWaitsPastTwoSecondsIsToldOverTheScreenUntilItIsDone) {
    BootGame();
    HangingFileSystem disk;
    const std::string path = FileLocation(DirectoryType::PersistentData, "slow.txt").Path();
    // The hold has to stand before the job starts, or the write could finish with no wait to tell
    // of.
    disk.Hold(DiskCall::Sync, "slow.txt.partial");
    WaitForTheDisk(false);
    const Task<bool> written = RunFileJob<bool>({path}, [path] {
        Files::WriteText(path, "late");
        return true;
    });
    StepSeconds(1.9f);
    EXPECT_EQ(Told(), "(nothing)") << "a wait within the bound is nothing to tell of";
    // 1.9 + 0.2 makes 2.1 seconds, just past the bound.
    StepSeconds(0.2f);
    EXPECT_EQ(Told(),
              "The device's storage is slow to answer: the game waits for it and goes on as soon as it answers.");
    EXPECT_FALSE(written.IsCompleted());

    disk.Release();
    WaitForTheDisk(true);
    Step(2);
    EXPECT_TRUE(written.IsCompleted());
    EXPECT_EQ(Told(), "(nothing)") << "and the band goes once the disk has answered";
}

} // namespace

} // namespace Quill::Testing
