/*
 * Boots the game with a chosen loadout, loads one sample level and checks how the equipped workers
 * enter, use their abilities, celebrate and leave. The fixture's setup writes the save data first,
 * then loads the scene and steps until play has started, so each test begins in a running level.
 * Session, workers, views and spirits are reached through handles, which turn false once their
 * object is gone; the restart test relies on that. Spirits, abilities and new scenes arrive over
 * several steps, so tests wait for a condition before they index into a list or read a view.
 */
#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/InLevel/Tools/ToolTimer.h"
#include "FW2/Core/InLevel/Workers/LevelWorkers.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Session/LevelSessionFinder.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// The sample level with the player's loadout of the first chapter, which was visited last.
template <class Fixture>
class LevelWorkersFixture : public WithGame<Fixture> {
protected:
    // Returns void because the ASSERT macros need it. The order matters: the worker is acquired
    // and the loadout written before the scene loads, since the level takes its workers from them
    // as it starts.
    void Open(const std::vector<std::string>& loadout, bool ownEmber = true) {
        this->BootGame();
        const Ref<IChapterSaveData> chapterData = this->ChapterSave();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        // Without this step Ember can still be named in the loadout but is not owned, the case
        // that the last test covers.
        if (ownEmber) {
            Ref<WorkerDefinition> ember;
            ASSERT_TRUE(this->Config()->Content()->Workers()->TryGetDefinition("ember", ember));
            Ref<IWorkerSaveData> record;
            this->Save()->Inventory()->TryAcquireWorker(this->Config()->Progression(), ember,
                                                        &IAcquisitionChannel::Default, record);
        }
        // The position in the list is the position in the loadout, blanks included: {"stranger",
        // "", "ember"} equips Ember at index 2.
        for (int index = 0; index < static_cast<int>(loadout.size()); ++index) {
            chapterData->Loadout()->EquipWorker(loadout[static_cast<size_t>(index)], index);
        }
        const Ref<ISeasonDefinition> season = this->Config()->Content()->Seasons()->GetSeason(1);
        // The first level's second variant, which has no lesson to hold the level's clocks.
        const Ref<ILevelDefinition> level = this->Chapter()->Config()->GetLevel("l01");
        const Ref<ILevelVariant> variant =
            level->Config()->GetVariant(Constants::LevelVariantType::VariantForKey("v2"));
        // Kept in a field so that a later LoadLevel can start the same level again beside the
        // first.
        options = New<VenueGameplayOptions>(season, this->Chapter(), level, variant);
        LoadLevel();
        // Loading goes on after LoadLevel returns, so the controller has to be awaited before it
        // can be taken.
        ASSERT_TRUE(this->StepUntil([] { return FindAll<VenueGameplayController>().size() == 1; }));
        gameplay = FindAll<VenueGameplayController>()[0];
        animator = this->template Find<LevelWorkerAnimator>("HUD/WorkerPlaces");
        // Subscribed before play starts, and counted rather than flagged, so that a test can tell
        // no completion from one, and one from two.
        animator->OnSpiritsFlyOutCompleteAsObservable().Subscribe(
            this, [this](const Handle<LevelWorkerAnimator>&) { ++flownOut; });
        ASSERT_TRUE(this->StepUntil([this] { return gameplay->State() == GameplayState::Started; }))
            << static_cast<int>(gameplay->State());
    }

    /// Another gameplay scene of the level, beside those already loaded.
    void LoadLevel() {
        // Additive loading keeps the scenes already there, which the test with two levels side by
        // side depends on.
        GameSceneManager::Instance()->LoadGameScene(GameScene::VenueGameplay, GameSceneLoadMode::Additive,
                                                    {{std::string(VenueGameplayOptions::ParamKey), AnyValue(options)}});
    }

    template <class T>
    static std::vector<Handle<T>> FindAll() {
        // Components on inactive objects are found as well, so an empty result means that none
        // exists, not merely that none is showing.
        return Global<SceneManager>().FindComponents<T>(Inactive::Include);
    }

    // Looked up on each call because a restart gives the controller another root session. Tests
    // keep the old handle and compare it with this one to see that the new attempt has come.
    Handle<LevelSession> Session() const { return gameplay->LevelDirector()->RootSession(); }
    /// Enough for a retry to pay for the workers again.
    void GiveMana(int amount) const {
        // Sets the amount instead of adding to it, so a test knows its balance whatever the player
        // held before.
        this->Save()->Inventory()->SetResource(this->Config()->Content()->UniversalMana(), amount);
    }
    // The animation on track 0, or an empty string when nothing plays there, so a comparison with
    // a name simply fails instead of reaching through null.
    static std::string Playing(const Handle<WorkerView>& view) {
        const Ref<TrackEntry> current = view->SkeletonAnimation()->Tracks()->Current(0);
        return current ? current->AnimationName() : "";
    }

    Ref<VenueGameplayOptions> options;
    Handle<VenueGameplayController> gameplay;
    Handle<LevelWorkerAnimator> animator;
    int flownOut = 0;
};

using LevelWorkersTest = LevelWorkersFixture<EngineTest>;

/// The same, drawn.
class LevelWorkersLookTest : public LevelWorkersFixture<DrawingTest> {};

// Needs the drawing fixture because it looks at pixels; the other tests read only the state of the
// objects.
TEST_F(LevelWorkersLookTest, EmbersFigureStandsInItsPlaceAndItsSpiritInTheBar) {
    Screen::SetSize(540, 960);
    Open({"ember"});
    const Handle<WorkerBehaviour> ember = FindAll<WorkerBehaviour>().at(0);
    // Before it has settled the spirit may still be on its way, and the picture would not show it
    // in its place in the bar.
    ASSERT_TRUE(StepUntil([&] { return ember->SpiritView()->IsSettled(); }));
    const Frame frame = Frame::Draw();
    frame.Save("workers_in_play");
    // Only the presence of the colour is checked, not its position: a width above zero means that
    // some of it was drawn.
    EXPECT_GT(frame.BoundsOf(Hex("#ff8a2a"), 12).Width(), 0.0f) << "The spirit's flame shows in the bar.";
}

// Two counts are told apart here. Ember's number counts the workers that really come, which makes
// it 0, while the row of places is sized by the keys in the loadout that are not empty, which
// makes it 2.
TEST_F(LevelWorkersTest, EmberComesInAtTheFirstFreeNumberAndTakesItsPlacesBesideTheCounterAndInTheBar) {
    // A key that no worker has, and an empty place, before Ember.
    Open({"stranger", "", "ember"});
    const std::vector<Handle<WorkerBehaviour>> workers = FindAll<WorkerBehaviour>();
    ASSERT_EQ(workers.size(), 1u);
    const Handle<WorkerBehaviour> ember = workers[0];
    EXPECT_EQ(ember->GetObject()->Parent(), Find("Gameplay/Workers"));
    EXPECT_EQ(ember->EquipIndex(), 0) << "A skipped key takes no number.";
    EXPECT_THAT(Session()->ActiveWorkers(), ElementsAre(ember));

    // Two keys that are not empty: the second row of places.
    ASSERT_EQ(animator->SlotGroup().Slots.size(), 2u);
    EXPECT_THAT(animator->Workers(), ElementsAre(ember));
    ASSERT_TRUE(ember->View());
    // Number 0 stands in the first place of the row, although Ember sits at index 2 of the
    // loadout.
    EXPECT_EQ(ember->View()->GetObject()->Parent(), Find("WorkerPlaces/Two/A"));
    EXPECT_EQ(ember->View()->GetTransform()->LocalScale(), Vec3(240.0f));

    ASSERT_TRUE(ember->SpiritView());
    EXPECT_EQ(ember->SpiritView()->GetObject()->Parent(), Find("Spirits/Spirit0"));
    // The lock goes from the place that is taken and stays on the next one, even though the
    // loadout named two keys.
    EXPECT_FALSE(Find("Spirits/Spirit0/Lock")->IsActiveSelf());
    EXPECT_TRUE(Find("Spirits/Spirit1/Lock")->IsActiveSelf());

    // The figure greeted while the sign was up; once it has gone, the spirit flies to the bar.
    EXPECT_TRUE(ember->View()->GetObject()->IsActiveSelf());
    EXPECT_TRUE(ember->SpiritView()->GetObject()->IsActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return ember->SpiritView()->IsSettled(); }));
    EXPECT_EQ(Playing(ember->View()), "vanish") << "The figure leaves its place as its spirit takes to the bar.";

    // Its ability's cooldown shows in the bar once it goes off in play.
    ASSERT_TRUE(StepUntil([&] { return !ember->Abilities().empty(); }));
    const Handle<SceneObject> ring = Find("Spirits/Spirit0/Timer");
    EXPECT_TRUE(ring->IsActiveSelf());
    EXPECT_FALSE(Find("Spirits/Spirit1/Timer")->IsActiveSelf());
    ember->Abilities()[0]->Activate();
    EXPECT_TRUE(ember->Abilities()[0]->IsActive());
    // Three seconds of a cooldown of 30 are enough for its progress to leave zero.
    StepSeconds(3.0f);
    const Handle<WorkerAbilityTimer> cooldown = ember->Abilities()[0]->GetComponent<WorkerAbilityTimer>();
    EXPECT_GT(cooldown->Progress(), 0.0f);
}

// Follows one cooldown from tap to rest and measures the tools' pace before, during and after it,
// with a pause in the middle that must not use up any of it.
TEST_F(LevelWorkersTest, ATapOnEmbersSpiritFansTheToolsByTheBonusAtHerLevelUntilTheCooldownIsOver) {
    Open({"ember"});
    const Handle<WorkerBehaviour> ember = FindAll<WorkerBehaviour>().at(0);
    ASSERT_TRUE(StepUntil([&] { return ember->SpiritView()->IsSettled() && !ember->Abilities().empty(); }));
    const Handle<WorkerAbilityBehaviour> bellows = ember->Abilities()[0];
    const Handle<WorkerAbilityTimer> cooldown = bellows->GetComponent<WorkerAbilityTimer>();
    const Handle<ToolTimer> brew = Find<ToolTimer>("Cauldron/Ring");
    // Long enough that the cauldron cannot finish during the test: all the brewing below comes to
    // about 40 seconds, and a finished timer would spoil the later measurements.
    brew->SetDurationBase(100.0f);
    brew->Show();
    // Gives the time the cauldron gained while the level was stepped for the given seconds. At a
    // scale of 1.2, five seconds of steps should give 5 x 1.2 = 6.
    const auto brewed = [&](float seconds) {
        const float before = brew->ElapsedTime();
        StepSeconds(seconds);
        return brew->ElapsedTime() - before;
    };
    EXPECT_NEAR(brewed(2.0f), 2.0f, 0.05f) << "Before the bellows the cauldron brews at the level's pace.";

    // The tap on the spirit reaches the bellows through the level.
    ember->SpiritView()->GetComponent<LevelSessionFinder>()->FindLevelSession();
    ASSERT_TRUE(bellows->IsActive());
    EXPECT_FLOAT_EQ(Session()->ToolTimer()->TimeScale(), 1.2f) << "Ember at level 1 fans the tools by a fifth.";
    EXPECT_NEAR(brewed(5.0f), 6.0f, 0.05f);
    EXPECT_TRUE(Find("Spirits/Spirit0/Timer")->IsActiveSelf()) << "The bar shows the cooldown.";

    // The cooldown runs on the level's ability clock, and so stands still while the level is paused.
    const float rested = cooldown->ElapsedTime();
    gameplay->Pause(true);
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(cooldown->ElapsedTime(), rested);
    gameplay->Pause(false);

    // The cooldown has already run for 5 seconds while the brew was measured, and the 3 paused
    // seconds do not count. So 24.5 more bring it to 29.5, just short of 30, and the next second
    // takes it to 30.5.
    StepSeconds(24.5f);
    EXPECT_TRUE(bellows->IsActive()) << "Ember's level-1 cooldown is 30 seconds of the level's clock.";
    StepSeconds(1.0f);
    ASSERT_FALSE(bellows->IsActive());
    EXPECT_FLOAT_EQ(Session()->ToolTimer()->TimeScale(), 1.0f) << "The tools slow down again once the bellows rest.";
    EXPECT_NEAR(brewed(2.0f), 2.0f, 0.05f);

    // Set going again, they fan the tools by the same bonus, not twice it.
    ember->SpiritView()->GetComponent<LevelSessionFinder>()->FindLevelSession();
    // A bonus left over from the first time would show here: the scale would read 1.4 if the two
    // were added, or 1.44 if they were multiplied.
    EXPECT_FLOAT_EQ(Session()->ToolTimer()->TimeScale(), 1.2f);
}

// The end runs in a fixed order: the spirit returns and is hidden, the figure cheers, and only
// then is completion announced and the figure vanishes.
TEST_F(LevelWorkersTest, AtAWonEndEmbersSpiritReturnsAndItCelebratesBeforeTheSequenceEnds) {
    Open({"ember"});
    const Handle<WorkerBehaviour> ember = FindAll<WorkerBehaviour>().at(0);
    ASSERT_TRUE(StepUntil([&] { return ember->SpiritView()->IsSettled(); }));
    // One key in the loadout gives the row of one place.
    EXPECT_EQ(animator->SlotGroup().Slots.size(), 1u);

    // The end is announced to the animator directly, so the level need not really be won; true
    // stands for a win.
    animator->OnLevelEnded(true);
    // The spirit's object going inactive is the sign that it has returned. The cheer is awaited
    // after that, so the timing below starts from the cheer and not from the end of the level.
    ASSERT_TRUE(StepUntil([&] { return !ember->SpiritView()->GetObject()->IsActiveSelf(); }));
    ASSERT_TRUE(StepUntil([&] { return Playing(ember->View()) == "cheer"; }));
    // The two waits bracket the celebration: 2.0 seconds fall short of 2.3, and 2.5 in all go past
    // it.
    StepSeconds(2.0f);
    EXPECT_EQ(flownOut, 0) << "It celebrates for 2.3 seconds.";
    StepSeconds(0.5f);
    EXPECT_EQ(flownOut, 1);
    EXPECT_EQ(Playing(ember->View()), "vanish") << "It leaves its place once it has celebrated.";
}

// Keeps handles to everything the first attempt made, so that it can check both that the old
// objects are gone and that exactly one new set has replaced them.
TEST_F(LevelWorkersTest, ARestartTakesEmberOutWithItsFigureAndSpiritAndBringsItInAfresh) {
    Open({"ember"});
    const Handle<WorkerBehaviour> first = FindAll<WorkerBehaviour>().at(0);
    const Handle<WorkerView> firstLook = first->View();
    const Handle<WorkerSpiritView> firstSpirit = first->SpiritView();
    const Handle<LevelSession> firstSession = Session();
    // A retry charges for its workers, so without mana nobody might come back and the test would
    // fail for another reason.
    GiveMana(10);

    gameplay->Restart(true);
    // The state alone is not enough, as it could still be the Started of the attempt being left; a
    // different session shows that the new one is meant.
    ASSERT_TRUE(StepUntil([&] { return Session() != firstSession && gameplay->State() == GameplayState::Started; }));
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstLook);
    EXPECT_FALSE(firstSpirit);
    const std::vector<Handle<WorkerBehaviour>> workers = FindAll<WorkerBehaviour>();
    ASSERT_EQ(workers.size(), 1u);
    // The animator is the same one as before the restart, so its list must have dropped the old
    // worker as well as gained the new.
    EXPECT_THAT(animator->Workers(), ElementsAre(workers[0]));
    EXPECT_THAT(Session()->ActiveWorkers(), ElementsAre(workers[0]));
    // Inactive views are included, so an old spirit left hidden in the bar would make this 2.
    EXPECT_EQ(Find("Spirits/Spirit0")->GetComponentsInChildren<WorkerSpiritView>(Inactive::Include).size(), 1u);
}

// Walks the balance down from 2 to 1 to 0, one mana for each retry, whether it starts from the
// results or from the pause window. The third retry finds nothing to pay with: the level still
// starts, but without workers.
TEST_F(LevelWorkersTest, EachRetryPaysItsWorkersManaAndOneThatTheManaDoesNotCoverGoesWithoutThem) {
    Open({"ember"});
    const auto mana = [] { return Save()->Inventory()->CountResource(Config()->Content()->UniversalMana()); };
    GiveMana(2);
    // The chapter's own mana is emptied so that the retries have to draw on the universal mana,
    // the only balance counted here.
    ChapterSave()->SetResource(Chapter()->Config()->Mana(), 0);
    // True only if the new attempt has started and a worker has come to it. The second wait has a
    // limit of its own because the last retry expects it to run out.
    const auto retry = [this](bool fromThePause) {
        const Handle<LevelSession> before = Session();
        gameplay->Restart(fromThePause);
        return StepUntil([&] { return Session() != before && gameplay->State() == GameplayState::Started; }) &&
               StepUntil([] { return !FindAll<WorkerBehaviour>().empty(); }, 20);
    };
    // Ember costs 1, which the level list's Play took for the first attempt.
    ASSERT_EQ(Session()->ActiveWorkers().size(), 1u);
    EXPECT_EQ(mana(), 2);
    ASSERT_TRUE(retry(false)) << "from the results";
    EXPECT_EQ(mana(), 1);
    EXPECT_EQ(Session()->ActiveWorkers().size(), 1u);
    ASSERT_TRUE(retry(true)) << "from the pause window";
    EXPECT_EQ(mana(), 0);
    EXPECT_EQ(Session()->ActiveWorkers().size(), 1u);

    EXPECT_FALSE(retry(false)) << "No mana is left to pay her: nobody comes.";
    EXPECT_EQ(mana(), 0);
    // Checked apart from the result of the retry: the new session itself must hold no worker.
    EXPECT_TRUE(Session()->ActiveWorkers().empty());
    EXPECT_THAT(ChapterSave()->Loadout()->EquippedWorkers(), ElementsAre("ember")) << "She stays chosen.";
}

// The row of places is chosen anew at each start: it has one place in the first attempt and two
// after the restart.
TEST_F(LevelWorkersTest, AWorkerEquippedBeforeARetryTakesItsPlaceInTheRowOfTwo) {
    Open({"ember"});
    ASSERT_EQ(animator->SlotGroup().Slots.size(), 1u);
    const Handle<LevelSession> firstSession = Session();
    // Between the attempts a second worker joins the loadout.
    Ref<WorkerDefinition> bram;
    ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition("bram", bram));
    Ref<IWorkerSaveData> record;
    Save()->Inventory()->TryAcquireWorker(Config()->Progression(), bram, &IAcquisitionChannel::Default, record);
    // Index 1 puts Bram after Ember, who keeps index 0 and with it the first place.
    ChapterSave()->Loadout()->EquipWorker("bram", 1);
    // Two workers have to be paid for at the retry, and 10 leaves room for both.
    GiveMana(10);

    gameplay->Restart(true);
    ASSERT_TRUE(StepUntil([&] { return Session() != firstSession && gameplay->State() == GameplayState::Started; }));
    ASSERT_EQ(animator->SlotGroup().Slots.size(), 2u);
    const std::vector<Handle<WorkerBehaviour>> workers = FindAll<WorkerBehaviour>();
    ASSERT_EQ(workers.size(), 2u);
    // Each worker's place is worked out from its own number, so the test does not depend on the
    // order in which the search returns them.
    for (const Handle<WorkerBehaviour>& worker : workers) {
        ASSERT_TRUE(worker->View()) << worker->EquipIndex();
        EXPECT_EQ(worker->View()->GetObject()->Parent(),
                  Find(worker->EquipIndex() == 0 ? "WorkerPlaces/Two/A" : "WorkerPlaces/Two/B"));
    }
}

// Two copies of the level are loaded at once, and each animator must serve only the workers of its
// own scene. A mix-up would show as extra workers in the first level's list, or as views and
// spirits hung in the wrong scene.
TEST_F(LevelWorkersTest, ALevelStartingBesideAnotherPlacesItsWorkersInItsOwnPlacesAndBarAlone) {
    // Ember alone in the first level: its row of one place.
    Open({"ember"});
    const Handle<WorkerBehaviour> ember = FindAll<WorkerBehaviour>().at(0);
    // The first level finishes placing Ember before the second one loads, so whatever changes
    // afterwards can only come from the newcomer.
    ASSERT_TRUE(StepUntil([&] { return ember->SpiritView() && ember->View(); }));
    // Bram joins the loadout, and a second level starts while the first is still loaded.
    Ref<WorkerDefinition> bram;
    ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition("bram", bram));
    Ref<IWorkerSaveData> record;
    Save()->Inventory()->TryAcquireWorker(Config()->Progression(), bram, &IAcquisitionChannel::Default, record);
    ChapterSave()->Loadout()->EquipWorker("bram", 1);
    // The options are those built before Bram joined, yet the second level brings him too, because
    // the loadout is read when a level starts.
    LoadLevel();
    // One worker in the first level and two in the second.
    ASSERT_TRUE(StepUntil([] { return FindAll<WorkerBehaviour>().size() == 3; }));
    // The last worker found is taken to belong to the new scene; the next line stops the test if
    // it does not.
    const Handle<Scene> second = FindAll<WorkerBehaviour>().back()->GetObject()->GetScene();
    ASSERT_NE(second, ember->GetObject()->GetScene());
    std::vector<Handle<WorkerBehaviour>> newcomers;
    // The search covers both scenes, so the newcomers have to be picked out by the scene they are
    // in.
    for (const Handle<WorkerBehaviour>& worker : FindAll<WorkerBehaviour>()) {
        if (worker->GetObject()->GetScene() == second) {
            newcomers.push_back(worker);
        }
    }
    ASSERT_EQ(newcomers.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return newcomers[0]->SpiritView() && newcomers[1]->SpiritView(); }));

    // This animator was found while only one level was loaded, so it is the first level's.
    EXPECT_THAT(animator->Workers(), ElementsAre(ember)) << "The first level's places keep to its own worker.";
    EXPECT_EQ(ember->View()->GetObject()->Parent(), animator->SlotGroup().Slots.at(0)->GetObject());
    Handle<LevelWorkerAnimator> secondAnimator;
    for (const Handle<LevelWorkerAnimator>& each : FindAll<LevelWorkerAnimator>()) {
        if (each->GetObject()->GetScene() == second) {
            secondAnimator = each;
        }
    }
    ASSERT_TRUE(secondAnimator);
    ASSERT_EQ(secondAnimator->SlotGroup().Slots.size(), 2u) << "The second level's row of two.";
    for (const Handle<WorkerBehaviour>& worker : newcomers) {
        ASSERT_TRUE(worker->View()) << worker->EquipIndex();
        // The worker's number is also its position in the row: 0 for Ember's place and 1 for
        // Bram's.
        EXPECT_EQ(worker->View()->GetObject()->Parent(),
                  secondAnimator->SlotGroup().Slots.at(static_cast<size_t>(worker->EquipIndex()))->GetObject());
        EXPECT_EQ(worker->SpiritView()->GetObject()->GetScene(), second) << worker->EquipIndex();
    }
}

// The loadout names Ember, but the player does not own it. Being chosen is not enough: no worker
// is made, and its place in the bar stays locked.
TEST_F(LevelWorkersTest, WithoutAnOwnedWorkerNobodyComesAndTheEndSequenceIsOverAtOnce) {
    Open({"ember"}, false);
    EXPECT_TRUE(FindAll<WorkerBehaviour>().empty());
    EXPECT_TRUE(Session()->ActiveWorkers().empty());
    EXPECT_TRUE(Find("Spirits/Spirit0/Lock")->IsActiveSelf());
    animator->OnLevelEnded(false);
    // No step lies between the call and this check, so with nobody to wait for, completion is
    // announced before OnLevelEnded returns. The count must be exactly one.
    EXPECT_EQ(flownOut, 1);
}

} // namespace

} // namespace Quill::Testing
