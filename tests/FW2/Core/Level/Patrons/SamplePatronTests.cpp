/*
 * Plays the sample game's first level with a scripted visit and follows one patron from the door
 * to the exit, through her phase, her place, her animation and the drawn picture. SetUp boots the
 * game with its own timeline and waits for the attempt to start; the tests then step in quarter
 * seconds with RunUntil and ask Playing what the figure shows. One test serves the order, one lets
 * patience run out, and the last works on a patron's view alone, with no patron behind it.
 */
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Animation/Skeleton/SkeletonSkin.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/Patrons/PatronAnimator.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/SampleShop.h"
#include "Host/Support/DrawingTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Testing {

namespace {

using Constants::PatronPhase;

/// The sample game's shop on its first level, whose script here sends Maple to the left counter at one second for a
/// tonic, seen by a camera that looks at the counter.
class SamplePatronTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        // The picture test reads fixed pixels, such as x 240 for the middle of a 480 wide screen,
        // so its coordinates depend on this size.
        Screen::SetSize(480, 270);
        // Has to come before BootGame, so that the level opens with this timeline and Maple
        // arrives as the tests expect.
        AddFile(FirstLevelTimelineFile, MapleForATonicTimeline);
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01", "v2")->IsInitialized());
        // The attempt begins once the opening sign has gone.
        ASSERT_TRUE(
            StepUntil([this] { return Find<VenueGameplayController>("Gameplay")->State() == GameplayState::Started; }));
        AddShopCamera(Vec3(-2.0f, 1.0f, -10.0f), 2.7f);
        _session = Find<LevelDirector>("Director")->RootSession();
    }

    // Looked up afresh on each call, and empty until she has been spawned, which is why Playing
    // and RunUntil test it first.
    Handle<PatronBehaviour> Maple() const { return SpawnedPatron(_session, "maple"); }

    /// What the patron's figure plays on its first track.
    std::string Playing() const {
        // Each link can be missing: no patron yet, no view, a figure not yet built, or an empty
        // track. They all end in "nothing", so a caller can compare names without checks of its
        // own.
        const Handle<PatronView> view = Maple() ? Maple()->View() : nullptr;
        const Handle<WorldSkeleton> figure =
            view ? view->PatronAnimator()->SkeletonAnimation().As<WorldSkeleton>() : nullptr;
        const Ref<TrackEntry> entry = figure && figure->IsBuilt() ? figure->Tracks()->Current(0) : nullptr;
        return entry && !entry->IsEmpty() ? entry->AnimationName() : "nothing";
    }

    /// Steps a quarter second at a time until the patron is in that phase.
    bool RunUntil(PatronPhase phase, int maxFrames = 80) {
        // Looks before it steps, so a patron already in the phase costs no time. With maxFrames 4
        // it looks at 0, 0.25, 0.5 and 0.75 seconds; the default of 80 covers 20 seconds. A phase
        // that begins and ends within one step goes unseen.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (Maple() && Maple()->Phase() == phase) {
                return true;
            }
            Step(1, 0.25f);
        }
        return false;
    }

    Handle<LevelSession> _session;
};

TEST_F(SamplePatronTest, MapleWalksInOrdersIsServedCheersAndWalksOut) {
    ASSERT_TRUE(RunUntil(PatronPhase::Entering));
    Step(2, 0.25f);
    EXPECT_EQ(Playing(), "walk");

    ASSERT_TRUE(RunUntil(PatronPhase::Waiting));
    // The order may be placed some frames after the waiting begins, so it is waited for
    // separately, and checked for null before it is asked.
    ASSERT_TRUE(StepUntil([this] { return Maple()->Order() && Maple()->Order()->IsPlaced(); }, 20));
    Step(2, 0.25f);
    const Handle<VisitorSlotBehaviour> left = Find<VisitorSlotBehaviour>("Shop/Left");
    EXPECT_EQ(left->Occupant(), Maple());
    EXPECT_EQ(Maple()->GetTransform()->Position(), left->GetTransform()->Position());
    EXPECT_EQ(Playing(), "idle");
    const Frame atCounter = Frame::Draw();
    atCounter.Save("patron-at-counter");
    // The camera looks at the left counter: the patron stands in the middle of the picture, the shop's wall, in its
    // shade, around it.
    const Color32 wall = Hex("#614367");
    // The middle must differ from the wall by more than the tolerance of 12, while a point near
    // the left edge must match it within the same 12.
    EXPECT_FALSE(AreAlike(atCounter.At(240, 100), wall, 12));
    EXPECT_TRUE(AreAlike(atCounter.At(20, 135), wall, 12));

    // Marking each item as fulfilled stands in for serving it by hand.
    for (const Handle<IItem>& item : Maple()->Order()->Items()) {
        item->AddState(New<FulfilledItemState>());
    }
    // Four looks at quarter seconds: once the items are fulfilled, she has to start leaving in
    // under a second.
    ASSERT_TRUE(RunUntil(PatronPhase::Exiting, 4));
    Step(1, 0.25f);
    EXPECT_EQ(Playing(), "cheer");
    EXPECT_EQ(Maple()->GetTransform()->Position(), left->GetTransform()->Position()) << "it cheers before it goes";
    ASSERT_TRUE(RunUntil(PatronPhase::Exited, 40));
    // The patron can still be reached after her exit, but her view is gone.
    EXPECT_FALSE(Maple()->View());
    EXPECT_EQ(_session->Progress()->PatronsFulfilled(), 1);
}

TEST_F(SamplePatronTest, AnAngryPatronThatWasNotServedWalksOffAtOnce) {
    ASSERT_TRUE(RunUntil(PatronPhase::Waiting));
    // Up to 400 steps, or 100 seconds, leave room for her patience to run out with the order
    // untouched.
    ASSERT_TRUE(RunUntil(PatronPhase::Exiting, 400));
    EXPECT_EQ(Maple()->Mood(), Constants::PatronMood::Angry);
    Step(1, 0.25f);
    EXPECT_EQ(Playing(), "walk_angry") << "it walks off in its mood";
    // A single step into Exiting she has already left the counter, whereas a served patron is
    // still standing there to cheer.
    EXPECT_NE(Maple()->GetTransform()->Position(), Find("Shop/Left")->GetTransform()->Position());
    EXPECT_EQ(_session->Progress()->PatronsUnfulfilled(), 1);
}

TEST_F(SamplePatronTest, LooksAskedForBeforeTheFigureIsBuiltPlayOnceItIs) {
    // The view's template is loaded directly, so nothing but this test asks the figure for an
    // animation or a skin.
    const AssetOperationOf<SceneObject> loading = AssetReference("templates/patrons/PatronView").InstantiateAsync();
    ASSERT_TRUE(StepUntil([&loading] { return loading.IsDone(); }, 10));
    const Handle<PatronAnimator> animator = loading.Result()->GetComponent<PatronAnimator>();
    const Handle<WorldSkeleton> figure = animator->SkeletonAnimation().As<WorldSkeleton>();
    // The test means something only while the figure is unbuilt: both requests below have to be
    // kept until the build.
    ASSERT_FALSE(figure->IsBuilt());
    animator->PerformAnimation("settle_bored");
    animator->SetSkin("pink");
    ASSERT_TRUE(StepUntil([&figure] { return figure->IsBuilt(); }, 30));
    // The request was "settle_bored", but the track holds "bored": the animator takes the name of
    // a performance, which need not be that of the animation.
    EXPECT_EQ(figure->Tracks()->Current(0)->AnimationName(), "bored");
    EXPECT_EQ(figure->GetSkeleton()->Skin()->Name(), "pink") << "the skin was set after the animation, as asked";

    // The kept requests are used up by the first build, so after another one the track has no
    // entry or an empty one.
    figure->Rebuild();
    const Ref<TrackEntry> entry = figure->Tracks()->Current(0);
    EXPECT_TRUE(!entry || entry->IsEmpty()) << "a second build replays nothing";
}

} // namespace

} // namespace Quill::Testing
