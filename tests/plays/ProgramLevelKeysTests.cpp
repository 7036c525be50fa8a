/*
 * Plays one sitting inside the test's own process, from the title through the list, a level and
 * its results and back to the list, and checks that a key which would not count is shown nowhere
 * and added nowhere. The save is laid out first, with the first lock already open and no keys
 * held. The count of keys is then read both on the results and after the list has opened again,
 * since either place could change it.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/LevelPlayer.h"
#include "FW2/Support/OneSittingTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

/// A player who has won the first two levels once and opened the first lock with their keys wins the second level's
/// second star, whose variant pays a key, in one sitting on a phone's screen.
class LevelKeysInOneSittingTest : public OneSittingTest {
protected:
    LevelKeysInOneSittingTest() : OneSittingTest(1.0f) {}

    static int Keys() { return ChapterSave()->CountResource(Chapter()->Config()->UnlockKey()); }
};

TEST_F(LevelKeysInOneSittingTest, AStarWhoseKeyWouldNotCountShowsNoKeyOnTheResultsOrTheList) {
    // A fatal assertion inside a helper returns from that helper alone; the wrapper makes the test
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(AsAPlayerWhoHasWon({"l01", "l02"}));
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    // Starting at zero makes the later checks exact: a key granted at any point before them would
    // show as 1.
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 0);
    ASSERT_NO_FATAL_FAILURE(FromTheTitleToTheHub());
    ASSERT_NO_FATAL_FAILURE(OpenTheList());
    ASSERT_NO_FATAL_FAILURE(SelectLevel("l02"));
    EXPECT_FALSE(Shown("List/Frame/Panel/Stars/Row/Key2")) << "the star panel draws no key on the second star\n"
                                                           << Screen();
    for (const char* bubble : {"Level/Keys/Key1", "Level/Keys/Key2", "Level/Keys/Key3"}) {
        const Handle<SceneObject> key = CellOf("l02")->GetObject()->FindChild(bubble);
        // A cell may lack the bubble altogether or hold it switched off; both count as not shown.
        EXPECT_TRUE(!key || !key->IsActiveInHierarchy()) << bubble << " on the cell of a level before the open lock";
    }

    const Handle<LevelSession> session = PlayTheOfferedLevel();
    ASSERT_TRUE(session) << Screen();
    // Guards the test's meaning: with a variant that pays no key, the missing key card below would
    // prove nothing.
    ASSERT_EQ(session->LevelVariant()->Key(), "h2") << "the second star's variant, which pays a key";
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd()) << player.Log();
    ASSERT_TRUE(session->Result()->IsSuccess()) << player.Log();

    ASSERT_TRUE(WaitFor("Buttons/Continue", 40.0f)) << Screen();
    // The card is given time to appear, since a check made at once could pass merely because the
    // results were still coming in.
    StepSeconds(2.0f);
    EXPECT_FALSE(Shown("KeyCard(Clone)")) << "the results promise no key that the list would take back\n" << Screen();
    EXPECT_EQ(Keys(), 0);
    ASSERT_TRUE(TapWhenShown("Buttons/Continue")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ClearHub();
    ASSERT_NO_FATAL_FAILURE(OpenTheList());
    // The cell may not exist yet when the list has just opened, so the test waits for it, up to a
    // limit, and then lets the list settle before counting again.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(CellOf("l02")); }, 15 * 60)) << Screen();
    StepSeconds(1.0f);
    EXPECT_EQ(Keys(), 0) << "what the results said is what the list keeps";
}

} // namespace

} // namespace Quill::Testing
