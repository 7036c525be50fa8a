#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The game itself, as shipped, for a player past the first session: the achievement list opens from the profile's
/// epics tab, reached from the hub.
class ProgramAchievementListTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }
};

TEST_F(ProgramAchievementListTest, TheListOpensFromTheProfilesEpicsTabAndCloses) {
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                          SourcePath("tests/plays/program/achievement-list.play"), "--headless"},
                         UserFolder() + "/output");
    EXPECT_EQ(process.Wait(), 0) << process.Output();
}

} // namespace

} // namespace Quill::Testing
