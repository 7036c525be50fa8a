#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Tasks/TaskSaveData.h"
#include "FW2/Support/LevelPlayer.h"
#include "FW2/Support/OneSittingTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

/// A player who has won the first level goes on to the second, loses a try and taps its results away at once, wins
/// it, then wins the first level's second star, leaving each result as soon as it shows, in one sitting on a phone's
/// screen. The second
/// level's star opens "good_word" (win levels once it is open); the first level's opened "warm_hearts" (hearts).
class QuestWinsInOneSittingTest : public OneSittingTest {
protected:
    QuestWinsInOneSittingTest() : OneSittingTest(1.0f) {}

    /// As a player in a hurry: the moment the button shows, and again every tenth of a second until it goes, so that
    /// the first tap that the results take leaves them. False if it never came or never went.
    bool TapAtOnce(const std::string& path, float seconds = 40.0f) {
        if (!WaitFor(path, seconds)) {
            return false;
        }
        for (int tap = 0; tap < 30 && Shown(path); ++tap) {
            Hand::Mouse(*this).Tap(path);
            StepSeconds(0.1f);
        }
        return !Shown(path);
    }

    /// From the hub, the level list with `levelKey` chosen, and its session once it opens after `before`.
    Handle<LevelSession> StartFromTheHub(const std::string& levelKey, const Handle<LevelSession>& before) {
        if (!WaitFor("Hub/View/Buttons/Play")) {
            return nullptr;
        }
        ClearHub();
        OpenTheList();
        if (HasFatalFailure()) {
            return nullptr;
        }
        SelectLevel(levelKey);
        return HasFatalFailure() ? nullptr : PlayTheOfferedLevel(before);
    }

    static std::int64_t Progress(const char* quest) {
        Ref<IChapterQuestData> record;
        return ChapterSave()->TryGetQuest(quest, record) ? record->TotalProgress() : -1;
    }
};

TEST_F(QuestWinsInOneSittingTest, AWinCountsTowardsTheQuestsOpenBeforeItHoweverFastItsResultsAreLeft) {
    ASSERT_NO_FATAL_FAILURE(AsAPlayerWhoHasWon({"l01"}));
    // Their lessons would hold the shop; this player has had them.
    for (const char* lesson : {"first_elixir", "first_pest", "first_appetizer", "first_hearts", "first_worker",
                               "first_chest", "first_potions"}) {
        Save()->Onboarding()->TryCompleteTutorial(lesson);
    }
    ASSERT_NO_FATAL_FAILURE(FromTheTitleToTheHub());

    const Handle<LevelSession> lost = StartFromTheHub("l02", nullptr);
    ASSERT_TRUE(lost) << Screen();
    LevelPlayer idle(*this);
    ASSERT_TRUE(idle.IdleToEnd()) << idle.Log();
    ASSERT_FALSE(lost->Result()->IsSuccess());
    ASSERT_TRUE(TapAtOnce("Buttons/Retry")) << Screen();

    const Handle<LevelSession> won = AwaitLevelSession(20.0f, lost);
    ASSERT_TRUE(won) << Screen();
    LevelPlayer player(*this);
    ASSERT_TRUE(player.PlayToEnd()) << player.Log();
    ASSERT_TRUE(won->Result()->IsSuccess()) << player.Log();
    const int hearts = won->Progress()->Hearts();
    ASSERT_TRUE(TapAtOnce("Buttons/Continue")) << Screen();
    EXPECT_EQ(Progress("warm_hearts"), hearts) << "open since the first level, it counts the second's hearts";
    EXPECT_LE(Progress("good_word"), 0) << "opened by this very win, it counts the wins after it";

    const Handle<LevelSession> third = StartFromTheHub("l01", won);
    ASSERT_TRUE(third) << Screen();
    LevelPlayer again(*this);
    ASSERT_TRUE(again.PlayToEnd()) << again.Log();
    ASSERT_TRUE(third->Result()->IsSuccess()) << again.Log();
    ASSERT_TRUE(TapAtOnce("Buttons/Continue")) << Screen();
    EXPECT_EQ(Progress("good_word"), 1) << "the next win, the first level's second star, left as fast";
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    EXPECT_EQ(Progress("good_word"), 1) << "and no second count once back in the hub";
}

} // namespace

} // namespace Quill::Testing
