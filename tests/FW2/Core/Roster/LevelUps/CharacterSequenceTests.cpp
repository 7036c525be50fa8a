/*
 * Plays the level-up sequence in its real scene and checks which window shows, in what order, and
 * when the callbacks fire. A test fills an options object with player, patron and worker entries,
 * opens the scene with it and steps through the entries. Callbacks and the reward-claimed event
 * append words to one shared transcript, so a single string comparison covers both their number
 * and their order. Window contents are read from the scene by object path.
 */
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceController.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/Placement.h"

#include <string>

namespace Quill::Testing {

namespace {

/// The character sequence as the game ships it, opened over nothing for a player who knows Maple and Ember.
class CharacterSequenceTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The call hands the acquired record back through this reference; the fixture has no
        // further use for it.
        Ref<IPatronSaveData> patron;
        PatronDataUtility::TryAcquirePatronIfNotAcquired(Config()->Progression(), Save()->Inventory(), Maple(),
                                                         &Constants::AcquisitionChannel::Party, patron);
        AcquireSampleWorker("ember");
        // The claim goes into the same transcript as the scene's callbacks, which lets a test see
        // that it comes before "close".
        _subscriptions += GameSessionEventBroadcaster::Subscribe<OnLevelUpRewardClaimed>(
            this, [this](const OnLevelUpRewardClaimed&) { _transcript += "claimed "; });
    }

    void TearDown() override {
        // The handler captures this fixture, so the subscription ends before the base class takes
        // the game down.
        _subscriptions.Clear();
        GameTest::TearDown();
    }

    static Ref<PatronDefinition> Maple() { return Config()->Content()->Patrons()->GetPatron("maple"); }
    static Ref<WorkerDefinition> Ember() { return Config()->Content()->Workers()->GetWorker("ember"); }

    /// Opens the sequence and returns once it is up; the callbacks write into the transcript.
    void Open(const Ref<LevelUpUISceneOptions>& options) {
        // The callbacks are set before loading starts, because "open" is expected ahead of
        // "loaded".
        options->SetOpenSceneCallback([this] { _transcript += "open "; });
        options->SetCloseSceneCallback([this] { _transcript += "close "; });
        CharacterSequenceSceneController::LoadScene(options, [this] { _transcript += "loaded "; });
        // Loading takes a varying number of frames, so the wait is for the word "loaded" in the
        // transcript and not for a fixed count.
        EXPECT_TRUE(StepUntil([this] { return _transcript.find("loaded") != std::string::npos; }))
            << "The sequence did not come up: " << _transcript;
        Step(3);
    }

    /// The window that shows, by its object's name.
    std::string Showing() const {
        // Windows active together are joined with a plus, for example "Player+Worker". A
        // comparison with a single name thus also proves that the other four are hidden.
        std::string shown;
        for (const char* window : {"Player", "Worker", "Patron", "PatronSkin", "WorkerSkin"}) {
            if (Find(std::string("Screen/") + window)->IsActiveSelf()) {
                shown += shown.empty() ? window : std::string("+") + window;
            }
        }
        return shown;
    }

    void Continue() {
        // The controller is looked up afresh on each call, since it goes away with the scene after
        // the last entry.
        Global<SceneManager>().FindComponent<CharacterSequenceSceneController>()->DoCloseWindow();
        Step(3);
    }

    // Each event adds one word and a trailing space, so expected strings end with a space too.
    std::string _transcript;
    Subscriptions _subscriptions;
};

TEST_F(CharacterSequenceTest, PlaysPatronsFirstThenWorkersThenThePlayerAndClaimsOnceAtTheEnd) {
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    // The lists are set as player, worker, patron, the reverse of the expected playing order. The
    // order shown therefore can't come from the order of these calls.
    options->SetPlayerLevelUps({{.level = 2}, {.level = 3}});
    options->SetWorkerUnlocks({{.worker = Ember()}});
    options->SetPatronLevelUps({{.patron = Maple()}});
    Open(options);
    // The name is taken before continuing, as the next step replaces the window. The three
    // readings add up to "Patron Worker Player".
    std::string order = Showing();
    Continue();
    order += " " + Showing();
    EXPECT_EQ(Find<Text>("Screen/Worker/Panel/Level/Level")->GetText(), "1") << "a worker who joins is at level 1";
    EXPECT_TRUE(Find("Screen/Worker/Panel/Joined")->IsActiveSelf());
    EXPECT_FALSE(Find("Screen/Worker/Panel/Banner")->IsActiveSelf());
    Continue();
    order += " " + Showing();
    EXPECT_EQ(Find<Text>("Screen/Player/Panel/Level")->GetText(), "2");
    // Both player entries use the same window, so only the level text tells them apart: 2 before
    // this step, 3 after it.
    Continue();
    EXPECT_EQ(Find<Text>("Screen/Player/Panel/Level")->GetText(), "3");
    EXPECT_EQ(order, "Patron Worker Player");
    // All four entries have been shown by now, yet nothing is claimed until the last one is
    // dismissed.
    EXPECT_EQ(_transcript, "open loaded ");
    Continue();
    EXPECT_EQ(_transcript, "open loaded claimed close ")
        << "the claim is announced, then the scene goes, then the callback";
    EXPECT_FALSE(Global<SceneManager>().FindComponent<CharacterSequenceSceneController>());
}

TEST_F(CharacterSequenceTest, AWorkerWhoJoinsShowsHerAbilityWithItsIconValueAndDescription) {
    // The fixture acquires only Ember, so Tansy has to be added before the sequence can present
    // her as a worker the player has.
    AcquireSampleWorker("tansy");
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    options->SetWorkerUnlocks({{.worker = Config()->Content()->Workers()->GetWorker("tansy")}});
    Open(options);
    ASSERT_EQ(Showing(), "Worker");
    // The icon arrives some frames after the window, so its row is polled until it has a child.
    EXPECT_TRUE(StepUntil([this] { return Find("Screen/Worker/Panel/Ability/Icon")->ChildCount() > 0; }))
        << "the ability's icon is loaded into its row";
    EXPECT_EQ(Find<Text>("Screen/Worker/Panel/Ability/Name")->GetText(), "Calming Hum");
    EXPECT_EQ(Find<Text>("Screen/Worker/Panel/Ability/Previous")->GetText(), "20%")
        << "a worker at level 1 shows the bonus at that level, as a percentage that says it is one";
    EXPECT_EQ(Find<Text>("Screen/Worker/Panel/Description")->GetText(), "Patrons wait more patiently for a while.");
}

TEST_F(CharacterSequenceTest, ThePlayersWindowShowsItsLevelAndRewardApartAndNoCharacterRows) {
    RewardList rewards;
    // A level without rewards would leave the reward row empty and the later wait for a child
    // without meaning, so the test stops here in that case.
    ASSERT_TRUE(Config()->Progression()->TryGetPlayerLevelRewards(2, rewards) && !rewards.empty());
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    options->SetPlayerLevelUps({{.level = 2, .rewards = rewards}});
    Open(options);
    ASSERT_EQ(Showing(), "Player");
    EXPECT_TRUE(StepUntil([this] { return Find("Screen/Player/Panel/Reward")->ChildCount() > 0; }));
    for (const char* row : {"Name", "Tags", "Ability", "Description"}) {
        // This asks that the rows don't exist under the panel at all; a row that was merely
        // inactive is a different matter from a missing one.
        EXPECT_FALSE(Find("Screen/Player/Panel")->FindChild(row)) << row;
    }
    // World rectangles are compared because the objects sit at different depths of the hierarchy,
    // the banner's label being a child of the banner.
    const Rect level = WorldRectOf(Find("Screen/Player/Panel/Level"));
    const Rect reward = WorldRectOf(Find("Screen/Player/Panel/Reward"));
    const Rect next = WorldRectOf(Find("Screen/Player/Panel/Continue"));
    EXPECT_FALSE(level.Overlaps(reward));
    EXPECT_FALSE(reward.Overlaps(next));
    const Rect banner = WorldRectOf(Find("Screen/Player/Panel/Banner"));
    const Rect label = WorldRectOf(Find("Screen/Player/Panel/Banner/Label"));
    EXPECT_TRUE(Encloses(banner, label));
    // The comparison is strict: a label starting exactly at the banner's left edge would fail.
    EXPECT_GT(label.Min().x, banner.Min().x) << "the banner's text keeps clear of its ends";
}

TEST_F(CharacterSequenceTest, OptionsWithoutAnEntryShowNothingAndNeverFinishLoading) {
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    options->SetWorkerUnlocks({});
    options->SetOpenSceneCallback([this] { _transcript += "open "; });
    options->SetCloseSceneCallback([this] { _transcript += "close "; });
    // LoadScene is called directly because the fixture's Open waits for "loaded", which is
    // expected not to come here.
    CharacterSequenceSceneController::LoadScene(options, [this] { _transcript += "loaded "; });
    // An absence can't be waited for, so a fixed 30 frames pass before the transcript is checked.
    // Even "open" must be missing from it.
    Step(30);
    EXPECT_EQ(_transcript, "");
}

TEST_F(CharacterSequenceTest, ASecondInitializeKeepsTheFirstQueue) {
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    options->SetPlayerLevelUps({{.level = 4}, {.level = 5}});
    Open(options);
    // Opening has taken level 4 off the queue and left level 5. This call moves on to level 5 and
    // leaves 0 entries, which shows that its own worker entry was not added.
    Find<CharacterSequenceController>("Screen")->Initialize({WorkerUnlockSequence{.worker = Ember()}});
    Step(3);
    EXPECT_EQ(Find<Text>("Screen/Player/Panel/Level")->GetText(), "5") << "it showed the first queue's next entry";
    EXPECT_EQ(Find<CharacterSequenceController>("Screen")->SequenceQueueCount(), 0);
}

} // namespace

} // namespace Quill::Testing
