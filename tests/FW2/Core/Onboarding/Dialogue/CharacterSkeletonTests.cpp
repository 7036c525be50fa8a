#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/Onboarding/Dialogue/CharacterSkeleton.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

/// Veska on a stage of two places, loaded.
class CharacterSkeletonTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::DialogueTester, R"({"/Screen": {"Canvas": {},
            "/Left": {"anchor": "bottom", "position": [-200, 400]}, "/Right": {"anchor": "bottom", "position": [200, 400]},
            "/Veska": {"active": false, "template": "@templates/dialogue/Veska"}}})");
        _veska = Find<CharacterSkeleton>("Veska");
        Await(_veska->Load("Veska"));
        _figure = _veska->GetObject()->GetComponentInChildren<CanvasSkeleton>(Inactive::Include);
    }

    Vec2 Position() const { return _veska->GetRectTransform()->AnchoredPosition(); }
    Handle<RectTransform> Place(std::string_view name) const { return Find<RectTransform>(name); }
    bool IsShown() const { return _veska->GetObject()->IsActiveSelf(); }

    Handle<CharacterSkeleton> _veska;
    Handle<CanvasSkeleton> _figure;
};

TEST_F(CharacterSkeletonTest, AnEntryFromTheRightTakesItsTimeAndEndsDimmedAtThePlace) {
    _veska->AnimateEnter("idle", Place("Right"), true, false);
    EXPECT_TRUE(IsShown());
    EXPECT_GT(Position().x, 3700.0f) << "It starts off screen on its side.";
    StepSeconds(0.4f);
    EXPECT_NEAR(Position().x, 1920.0f, 100.0f);
    StepSeconds(0.45f);
    EXPECT_EQ(Position(), Vec2(0.0f));
    EXPECT_EQ(_figure->Color(), _veska->DimColor());
    EXPECT_EQ(_veska->GetObject()->Parent()->Name(), "Right");
}

TEST_F(CharacterSkeletonTest, AFadeInEndsLitAndAnExitByDefaultLeavesOnItsSideAndHides) {
    _veska->AnimateEnterFadeIn("idle", Place("Left"), false, false);
    EXPECT_LT(_figure->Color().a, 0.05f) << "The first frame already shows one frame of the fade.";
    StepSeconds(0.85f);
    EXPECT_EQ(_figure->Color(), Color::White());

    _veska->AnimateExit();
    StepSeconds(0.4f);
    EXPECT_LT(Position().x, -1500.0f);
    StepSeconds(0.45f);
    EXPECT_FALSE(IsShown());
    _veska->AnimateExit();
    EXPECT_FALSE(IsShown()) << "A hidden character has nothing to leave.";
}

TEST_F(CharacterSkeletonTest, HighlightAndMirroringToggle) {
    _veska->SetHighlighted(true);
    _veska->ToggleHighlighted();
    EXPECT_EQ(_figure->Color(), _veska->DimColor());
    _veska->ToggleHighlighted();
    EXPECT_EQ(_figure->Color(), Color::White());

    _veska->ToggleFlipped();
    EXPECT_EQ(_figure->GetTransform()->LocalScale(), Vec3(-1.0f, 1.0f, 1.0f));
    _veska->ToggleFlipped();
    EXPECT_EQ(_figure->GetTransform()->LocalScale(), Vec3(1.0f));
}

TEST_F(CharacterSkeletonTest, AnAnimationTheFigureLacksLeavesTheOneThatPlays) {
    _veska->PlayAnimation("idle");
    _veska->PlayAnimation("no_such_dance");
    _veska->PlayAnimation("   ");
    EXPECT_EQ(_figure->Tracks()->Current(0)->AnimationName(), "idle");
}

TEST_F(CharacterSkeletonTest, AMoveToTheSamePlaceOnlyMirrorsAndAnotherPlaceIsReachedQuickly) {
    _veska->AnimateEnter("idle", Place("Left"), false, false);
    StepSeconds(0.85f);
    const Ref<TrackEntry> playing = _figure->Tracks()->Current(0);
    _veska->AnimateTransition("idle", Place("Left"), false, true);
    EXPECT_EQ(_figure->Tracks()->Current(0), playing) << "The same animation is not restarted.";
    EXPECT_EQ(_figure->GetTransform()->LocalScale().x, -1.0f);

    _veska->AnimateTransition("cheer", Place("Right"), true, false);
    EXPECT_NEAR(Position().x, -400.0f, 50.0f) << "It starts from where the old place is.";
    StepSeconds(0.2f);
    EXPECT_EQ(Position(), Vec2(0.0f));
    EXPECT_EQ(_figure->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(CharacterSkeletonTest, AnInterruptedExitHidesAtOnceButAnEntryPlaysInstead) {
    _veska->AnimateEnter("idle", Place("Left"), false, false);
    StepSeconds(0.85f);
    _veska->AnimateExit();
    StepSeconds(0.2f);
    _veska->AnimateExitFadeOut();
    EXPECT_FALSE(IsShown()) << "The exit that was running is cut short.";

    _veska->AnimateEnter("idle", Place("Left"), false, false);
    StepSeconds(0.1f);
    _veska->AnimateExit();
    StepSeconds(0.2f);
    _veska->AnimateEnter("idle", Place("Right"), true, false);
    EXPECT_TRUE(IsShown()) << "An entry clears the exit's mark before cutting it short.";
    StepSeconds(0.85f);
    EXPECT_EQ(Position(), Vec2(0.0f));
}

} // namespace

} // namespace Quill::FW2
