/*
 * Runs the shipped venue hub through its main paths: opening the level list, starting a level over
 * the hub and coming back, and trying decorations. A test builds scene options, loads the hub
 * additively with them, taps buttons by their scene path or calls the hub directly, and steps
 * frames until a scene has come or gone. Loading is spread over frames, so results are awaited
 * with StepUntil, and a handle that turns false tells that its scene has gone. The decoration
 * tests share a fixture that opens the hub already in decoration mode.
 */
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "FW2/Core/Hub/VenueHubController.h"
#include "FW2/Core/Hub/VenueHubDecorationPicker.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::Testing {

namespace {

/// The hub as the game ships it, opened on the first venue.
class VenueHubTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The hub of a player past the first session, which sends a new player down its road.
        PassFirstSession();
        // A new save's first visit to the hub also brings up the login calendar, which these tests
        // have no part in.
        PassTodaysLoginCalendar();
    }

    // Options travel in the scene's parameter map under ParamKey. A failed wait is reported with
    // EXPECT because googletest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a handle.
    Handle<GameSceneInstance> OpenHub(const Ref<VenueHubSceneOptions>& options) {
        const Handle<GameSceneInstance> hub =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive,
                                {{std::string(VenueHubSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        EXPECT_TRUE(StepUntil([&] { return hub->IsInitialized(); })) << "The hub did not load.";
        return hub;
    }

    // Builds the options from the top down: season, chapter, level, variant. The variant is looked
    // up through the level already set on the options, so SetLevel has to come before
    // SetLevelVariant.
    static Ref<VenueHubSceneOptions> FirstLevel() {
        const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
        options->SetSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
        options->SetChapter(Chapter());
        options->SetLevel(Chapter()->Config()->GetLevel("l01"));
        options->SetLevelVariant(
            options->Level()->Config()->GetVariant(Constants::LevelVariantType::VariantForKey("v1")));
        return options;
    }
};

TEST_F(VenueHubTest, PlayOpensTheLevelListWhosePlayOpensTheLevelOverTheHubWhichComesBackWhenTheLevelGoes) {
    ChapterSave();
    const Ref<VenueHubSceneOptions> options = FirstLevel();
    OpenHub(options);
    // The hub counts as initialised before its venue need be there, so the venue's one instance is
    // awaited separately.
    ASSERT_TRUE(StepUntil([&] {
        return Find("Hub/View/Venue")->GetComponent<VenueHubViewInstantiator>()->Instances().size() == 1;
    })) << "the venue of the chapter's default look is shown";

    Hand(*this).Tap("Hub/View/Buttons/Play");
    Handle<LevelListSceneController> list;
    ASSERT_TRUE(StepUntil([&] {
        // The search is repeated at each step because the list does not exist when the tap is
        // made, and a list found may still be initialising.
        list = Global<SceneManager>().FindComponent<LevelListSceneController>();
        return list && list->IsInitialized();
    })) << "the hub's Play opens the level list";
    // The list grows into view, so its buttons are given half a second to settle before a tap is
    // aimed at them.
    StepSeconds(0.5f);
    EXPECT_TRUE(Find<CanvasGroup>("Hub")->IsInteractable()) << "the hub answered the click once the list was there";
    // The loader takes its options while the list is open, before its Play is tapped, so the level
    // and variant can be compared here with those that the hub was opened with.
    const Handle<VenueGameplaySceneLoader> loader = Find<VenueGameplaySceneLoader>("Loaders/Gameplay");
    ASSERT_TRUE(loader->Options()) << "the list's selection presets the level";
    EXPECT_EQ(loader->Options()->Level(), options->Level());
    EXPECT_EQ(loader->Options()->LevelVariant(), options->LevelVariant());
    EXPECT_FALSE(Global<SceneManager>().FindComponent<VenueGameplaySceneController>()) << "nothing plays before Play";

    Hand(*this).Tap("List/Frame/Panel/Stars/Play");
    Handle<VenueGameplaySceneController> level;
    ASSERT_TRUE(StepUntil([&] {
        level = Global<SceneManager>().FindComponent<VenueGameplaySceneController>();
        return level && level->IsInitialized();
    }));
    // The handle was filled while the list lived, so a false value here means that the list was
    // destroyed, not that it was never found.
    EXPECT_FALSE(list) << "the list has gone";
    EXPECT_EQ(level->GetOptions()->Level(), options->Level());
    EXPECT_FALSE(Find("Hub/View")->IsActiveSelf()) << "the hub hides while the level plays";

    // OnHome asks the level to leave, and the scene goes some steps later. The hub's view may be
    // checked only once the handle has turned false.
    level->OnHome();
    ASSERT_TRUE(StepUntil([&] { return !level; }));
    EXPECT_TRUE(Find("Hub/View")->IsActiveSelf());
}

TEST_F(VenueHubTest, ALevelListClosedWithoutPlayLoadsNothing) {
    ChapterSave();
    OpenHub(FirstLevel());
    Hand(*this).Tap("Hub/View/Buttons/Play");
    Handle<LevelListSceneController> list;
    ASSERT_TRUE(StepUntil([&] {
        list = Global<SceneManager>().FindComponent<LevelListSceneController>();
        return list && list->IsInitialized();
    }));
    StepSeconds(0.5f);
    Hand(*this).Tap("List/Frame/Panel/Back");
    ASSERT_TRUE(StepUntil([&] { return !list; }));
    // A few more steps give a level started by mistake the time to appear before its absence is
    // checked.
    Step(5);
    EXPECT_FALSE(Global<SceneManager>().FindComponent<VenueGameplaySceneController>());
    EXPECT_FALSE(Find<VenueGameplaySceneLoader>("Loaders/Gameplay")->LevelEventData());
}

TEST_F(VenueHubTest, AfterPlayOnItsOwnLevelListTheHubTakesNoTapsUntilTheLevelPlays) {
    ChapterSave();
    OpenHub(FirstLevel());
    Hand(*this).Tap("Hub/View/Buttons/Play");
    Handle<LevelListSceneController> list;
    ASSERT_TRUE(StepUntil([&] {
        list = Global<SceneManager>().FindComponent<LevelListSceneController>();
        return list && list->IsInitialized();
    }));
    StepSeconds(0.5f);
    Hand(*this).Tap("List/Frame/Panel/Stars/Play");
    // The stretch under test begins here, with the list gone and the level not yet initialised.
    ASSERT_TRUE(StepUntil([&] { return !list; })) << "the list goes after Play";
    Handle<VenueGameplaySceneController> level;
    // The condition also does the tapping: each step that finds no initialised level taps the
    // hub's Play once more, so the whole wait is covered and not one chosen moment.
    ASSERT_TRUE(StepUntil([&] {
        level = Global<SceneManager>().FindComponent<VenueGameplaySceneController>();
        if (level && level->IsInitialized()) {
            return true;
        }
        Hand(*this).Tap("Hub/View/Buttons/Play");
        return false;
    }));
    // A list opened by one of the last taps would need time to load, so a second passes before the
    // search for it.
    StepSeconds(1.0f);
    EXPECT_FALSE(Global<SceneManager>().FindComponent<LevelListSceneController>()) << "no second list over the level";
}

// The map's Play opens the venue's hub to start the level there: until the level plays, a tap on the hub's own Play
// opened its level list over the level on its way, and that list's Play started a second level beside it.
TEST_F(VenueHubTest, AHubOpenedToStartALevelTakesNoTapsUntilTheLevelPlaysAndAnswersAgainOnceItHasGone) {
    ChapterSave();
    const Ref<VenueHubSceneOptions> options = FirstLevel();
    // This flag makes the hub start the level by itself, with no level list in between.
    options->SetLoadLevel(true);
    OpenHub(options);
    Handle<VenueGameplaySceneController> level;
    int taps = 0;
    ASSERT_TRUE(StepUntil([&] {
        level = Global<SceneManager>().FindComponent<VenueGameplaySceneController>();
        if (level && level->IsInitialized()) {
            return true;
        }
        Hand(*this).Tap("Hub/View/Buttons/Play");
        ++taps;
        return false;
    })) << "the hub starts the level that it was opened for";
    // A person's taps wait to see each screen that comes as the level loads.
    EXPECT_GT(taps, 5) << "the hub's Play was tapped all the while the level was on its way";
    StepSeconds(1.0f);
    EXPECT_FALSE(Global<SceneManager>().FindComponent<LevelListSceneController>()) << "no level list opened over it";
    // The count catches a second level started beside the first, which FindComponent alone would
    // hide by returning a single one.
    EXPECT_EQ(Global<SceneManager>().FindComponents<VenueGameplaySceneController>().size(), 1u);
    EXPECT_EQ(level->GetOptions()->Level(), options->Level());

    level->OnHome();
    ASSERT_TRUE(StepUntil([&] { return !level; }));
    // Taps were refused while the level loaded, so the hub's canvas group has to be made
    // interactable again on the return.
    EXPECT_TRUE(Find<CanvasGroup>("Hub")->IsInteractable()) << "back from the level, the hub answers again";
}

TEST_F(VenueHubTest, AChapterWhoseLookHasNoHubPictureShowsNone) {
    // Level and variant stay unset, since this test needs no more than a season and a chapter.
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    // The sealed third venue, which is not open yet.
    options->SetChapter(Chapter("c03"));
    OpenHub(options);
    // An empty list of instances is also what a venue still loading would show, so some steps pass
    // first.
    Step(5);
    EXPECT_TRUE(Find("Hub/View/Venue")->GetComponent<VenueHubViewInstantiator>()->Instances().empty());
}

TEST_F(VenueHubTest, AHubRestoredFromTheSaveNamesNoLevelAndLeavesTheChoiceToTheLevelList) {
    // These options carry nothing set by the test. The hub must come up with the chapter by itself
    // and pass it to the gameplay loader, with level and variant left null.
    OpenHub(New<RestoreVenueHubSceneOptions>());
    const Handle<VenueGameplaySceneLoader> loader = Find<VenueGameplaySceneLoader>("Loaders/Gameplay");
    ASSERT_TRUE(loader->Options());
    EXPECT_EQ(loader->Options()->Chapter(), Chapter());
    EXPECT_FALSE(loader->Options()->Level());
    EXPECT_FALSE(loader->Options()->LevelVariant());
}

// Hands the hub two levels directly and hides its view by hand before each one leaves. Whether the
// view comes back tells whether the hub was still following that level.
TEST_F(VenueHubTest, TheFirstLevelToUnloadEndsTheTrackingOfEveryLevelTheHubFollows) {
    OpenHub(FirstLevel());
    const Handle<VenueHubController> hub = Find<VenueHubController>("Hub");
    const Handle<SceneObject> view = Find("Hub/View");
    std::vector<Handle<VenueGameplaySceneController>> levels;
    for (int index = 0; index < 2; ++index) {
        const Handle<GameSceneInstance> level = OpenSampleLevel("l01");
        levels.push_back(level->GetGameSceneController().Cast<VenueGameplaySceneController>());
        // Stands in for the loader's report of a loaded scene. The level is already initialised at
        // this point, so the hub does not hide its view for it.
        hub->OnSceneLoaded({level, levels.back(), nullptr});
    }
    // Both were initialised before the hub followed them: nothing entered play mode.
    EXPECT_TRUE(view->IsActiveSelf());

    // Hidden by hand, so that the view can be active again below only because the hub reacted to
    // the level's unloading.
    view->SetActive(false);
    levels[0]->OnHome();
    ASSERT_TRUE(StepUntil([&] { return !levels[0]; }));
    EXPECT_TRUE(view->IsActiveSelf()) << "the first level to go leaves play mode";

    // Hidden once more for the second level. The first unload dropped the tracking of both, so
    // this time nothing shows the view again and it stays hidden.
    view->SetActive(false);
    levels[1]->OnHome();
    ASSERT_TRUE(StepUntil([&] { return !levels[1]; }));
    EXPECT_FALSE(view->IsActiveSelf()) << "the second was no longer followed";
}

TEST_F(VenueHubTest, DecorateEntersDecorationModeAndAnswersItsClickAFrameLater) {
    OpenHub(FirstLevel());
    const Handle<VenueHubController> hub = Find<VenueHubController>("Hub");
    const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(Find<UIButton>("Buttons/Decorate"));
    // The event names the hub as one that it waits for, and it counts as resolved after the hub
    // has answered. Without this list there is nothing to resolve, as the second event below
    // shows.
    click->SetResolvers({Handle<IUIResolver>(hub)});
    hub->OnDecorateButtonPressed(click);
    EXPECT_TRUE(Find("Hub/View/Picker")->IsActiveSelf());
    EXPECT_FALSE(Find("Hub/View/Buttons")->IsActiveSelf());
    // The mode changes within the call, but the answer to the click comes later, so the event must
    // still be open here.
    EXPECT_FALSE(click->IsResolved());
    Step(2);
    EXPECT_TRUE(click->IsResolved());

    // A click that waits for nobody is left alone, and one with no event at all too.
    const Ref<UIButtonClickEvent> unresolvable = New<UIButtonClickEvent>(Find<UIButton>("Buttons/Decorate"));
    hub->ResolveClicks(unresolvable);
    hub->OpenBetaFeedback(nullptr);
    Step(2);
    EXPECT_FALSE(unresolvable->IsResolved());
}

/// The hub's decoration picker, with the venue's banner and carpet.
class DecorationPickerTest : public VenueHubTest {
protected:
    void SetUp() override {
        VenueHubTest::SetUp();
        OpenHub(FirstLevel());
        // The handler accepts a null event: decoration mode is entered with no click to answer.
        Find<VenueHubController>("Hub")->OnDecorateButtonPressed(nullptr);
        // Carpet() finds its object by a path that starts at the venue's instance, so the venue
        // has to be there before a test uses it.
        ASSERT_TRUE(StepUntil(
            [&] { return Find("Hub/View/Venue")->GetComponent<VenueHubViewInstantiator>()->Instances().size() == 1; }));
    }

    // The helpers search the scene anew at each call. The carpet's path runs through the venue
    // instance, whose name carries the suffix given to cloned objects.
    Handle<VenueHubDecoration> Carpet() { return Find<VenueHubDecoration>("c01_venue(Clone)/Carpet"); }
    Handle<VenueHubSelectButton> Button(std::string_view name) { return Find<VenueHubSelectButton>(name); }
    Handle<VenueHubConfirmationGroup> Group() { return Find<VenueHubConfirmationGroup>("View/Confirm"); }
    Handle<SceneObject> Panel() { return Find("View/Confirm/Panel"); }
    static int Pictures(const Handle<SceneObject>& parent) { return static_cast<int>(parent->Children().size()); }

    /// Tries the first look of the carpet, and steps until its pictures are there.
    void TryCarpet() {
        Button("Picker/Carpet")->OnClick();
        ASSERT_TRUE(
            StepUntil([&] { return Pictures(Carpet()->GetObject()) == 1 && Pictures(Find("Panel/Picture")) == 1; }));
    }
};

TEST_F(DecorationPickerTest, AKeptLookStaysAndItsButtonIsGreyedHalfSizeAndDeaf) {
    // An index of -1 stands for no look, while 0 is the first one.
    EXPECT_EQ(Carpet()->DecorationSkinIndex(), -1);
    EXPECT_EQ(Pictures(Carpet()->GetObject()), 0) << "a fresh place shows no look";

    TryCarpet();
    EXPECT_TRUE(Panel()->IsActiveSelf());
    EXPECT_EQ(Carpet()->DecorationSkinIndex(), 0);
    for (const char* name : {"Picker/Carpet", "Picker/Banner"}) {
        EXPECT_EQ(Find<Image>(name)->Color().a, 0.0f) << name << " hides while a look is tried";
    }

    // True keeps the look being tried and false takes it back. Either way the panel closes and the
    // buttons, hidden during the trial, show again.
    Group()->Confirm(true);
    Step(2);
    EXPECT_FALSE(Panel()->IsActiveSelf());
    EXPECT_EQ(Pictures(Find("Panel/Picture")), 1) << "the picture stays until the next look is asked";
    EXPECT_EQ(Carpet()->DecorationSkinIndex(), 0);
    // Grey is 128 of 255 in each colour channel, about 0.5, with full alpha, so the decided button
    // is visible again but dimmed. The banner's button, not decided yet, returns to plain white.
    EXPECT_EQ(Find<Image>("Picker/Carpet")->Color(), Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f));
    EXPECT_EQ(Find("Picker/Carpet")->GetTransform()->LocalScale(), Vec3(0.5f));
    // The icon carries a scale of its own on top of its parent's, so it ends at 0.5 x 0.5 = 0.25
    // of its unscaled size.
    EXPECT_EQ(Find("Picker/Carpet/Icon")->GetTransform()->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(Find<Image>("Picker/Banner")->Color(), Color(1.0f, 1.0f, 1.0f, 1.0f));

    Button("Picker/Carpet")->OnClick();
    Step(2);
    EXPECT_FALSE(Panel()->IsActiveSelf()) << "a decided kind ignores its button";

    // Enabled again, the button listens again, but nothing restores its size.
    Find("Picker/Carpet")->SetActive(false);
    // Turning the object off and on runs its enabling again, which brings the listening back. The
    // half scale set when the look was kept is not undone by it.
    Find("Picker/Carpet")->SetActive(true);
    Button("Picker/Carpet")->OnClick();
    EXPECT_TRUE(Panel()->IsActiveSelf());
    EXPECT_EQ(Find("Picker/Carpet")->GetTransform()->LocalScale(), Vec3(0.5f));
}

TEST_F(DecorationPickerTest, CancelGoesBackToTheLookBeforeEvenNone) {
    TryCarpet();
    Group()->Confirm(false);
    // With no earlier look, cancelling has to empty the place: the picture is removed over some
    // steps and the index returns to -1.
    ASSERT_TRUE(StepUntil([&] { return Pictures(Carpet()->GetObject()) == 0; }));
    EXPECT_EQ(Carpet()->DecorationSkinIndex(), -1);
    EXPECT_EQ(Find<Image>("Picker/Carpet")->Color(), Color(1.0f, 1.0f, 1.0f, 1.0f)) << "all show normally";

    // Now there is an earlier look. The carpet starts at 1, the trial moves it to 0, and
    // cancelling must bring back 1 rather than -1 or 0.
    Carpet()->SetSkin(1);
    TryCarpet();
    EXPECT_EQ(Carpet()->DecorationSkinIndex(), 0);
    Group()->Confirm(false);
    ASSERT_TRUE(
        StepUntil([&] { return Carpet()->DecorationSkinIndex() == 1 && Pictures(Carpet()->GetObject()) == 1; }));

    // Another kind's look leaves the carpet alone; a skin that does not exist keeps the one it has.
    Button("Picker/Banner")->OnClick();
    // Index 7 names no look of the carpet, so the request is dropped and the index stays at 1,
    // with the banner's trial still open.
    Carpet()->SetSkin(7);
    Step(3);
    EXPECT_EQ(Carpet()->DecorationSkinIndex(), 1);
}

TEST_F(DecorationPickerTest, APlaceTurnedOffWhileTryingStartsAfreshWithNoLook) {
    TryCarpet();
    Carpet()->GetObject()->SetActive(false);
    // The lookup finds the carpet although its object is inactive, and this one handle then serves
    // for the rest of the test.
    const Handle<VenueHubDecoration> carpet = Carpet();
    carpet->GetObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(carpet->DecorationSkinIndex(), -1);
    EXPECT_EQ(Pictures(carpet->GetObject()), 0);
    // Turning the place off ended its trial, so this cancel has no earlier look to put back and
    // must leave the index at -1.
    Group()->Confirm(false);
    Step(2);
    EXPECT_EQ(carpet->DecorationSkinIndex(), -1) << "no preview was open any more";
}

} // namespace

} // namespace Quill::Testing
