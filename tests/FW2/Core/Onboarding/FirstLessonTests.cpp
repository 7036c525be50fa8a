#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Format.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"

namespace Quill::FW2 {

namespace {

/// A new player's first level under its scripted lesson, in the game's own scenes.
class FirstLessonTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01", "v1")->IsInitialized());
        const Handle<VenueGameplayController> gameplay = Find<VenueGameplayController>("Gameplay");
        ASSERT_TRUE(StepUntil([&] { return gameplay->State() == GameplayState::Started; }, 400));
        // The lesson's scene comes as play begins.
        ASSERT_TRUE(StepUntil([] { return TutorialActiveState::IsTutorialActive(); }, 400));
    }

    /// Waits for Veska's line, and for her box to come to its place.
    void AwaitLine(const std::string& line) {
        ASSERT_TRUE(StepUntil([&] { return Find<Text>("Screen/Box/Panel/Line")->GetText() == line; }, 600))
            << Find<Text>("Screen/Box/Panel/Line")->GetText();
        StepSeconds(1.0f);
    }

    /// Whether Veska's box covers the middle of the left patron's order bubble, on the screen.
    bool BoxCoversTheOrder() const {
        const auto corners = Find("Screen/Box/Panel")->GetRectTransform()->WorldCorners();
        const Vec2 order = Testing::Hand::Target("Left/Bubble").ScreenPoint();
        return order.x > corners[0].x && order.x < corners[2].x && order.y > corners[0].y && order.y < corners[2].y;
    }
};

TEST_F(FirstLessonTest, VeskasBoxLeavesTheFirstPatronsOrderInSightWhileSheTeachesIt) {
    // The box's own middle is where a press on it lands, so its corners are on the screen's scale.
    const auto corners = [this] { return Find("Screen/Box/Panel")->GetRectTransform()->WorldCorners(); };
    AwaitLine("A patron is coming! Tap the herb basket to put a herb on the table.");
    const Vec2 middle = Testing::Hand::Target("Screen/Box/Panel").ScreenPoint();
    EXPECT_NEAR(middle.x, (corners()[0].x + corners()[2].x) / 2, 1.0f);
    EXPECT_NEAR(middle.y, (corners()[0].y + corners()[2].y) / 2, 1.0f);
    EXPECT_FALSE(BoxCoversTheOrder());

    Testing::Hand(*this).Tap("Table/Herbs");
    AwaitLine("Now tap the water jug: water poured on a herb makes a tonic.");
    EXPECT_FALSE(BoxCoversTheOrder());

    Testing::Hand(*this).Tap("Table/Water");
    AwaitLine("Maple wants a tonic. Drag it onto her, or tap it to hand it over.");
    EXPECT_FALSE(BoxCoversTheOrder()) << "the tonic in her bubble is the one to hand over";
}

using TutorialContentTest = Testing::GameTest;

// The hand of a scripted lesson goes only to a screen's element: nothing on the shop floor can take one, so a step
// about the floor that names a hand shows its line with no hand at all.
TEST_F(TutorialContentTest, NoScriptedStepAboutTheFloorNamesAHand) {
    std::string hands;
    for (const std::string& id : Global<AssetStore>().Ids("config/tutorials/")) {
        const auto* asset = dynamic_cast<TutorialSequenceConfigAsset*>(&Global<AssetStore>().Require(id));
        if (!asset || !asset->Data()->TutorialSequence()) {
            continue;
        }
        const std::vector<Ref<Tutorial::TutorialStep>>& steps = asset->Data()->TutorialSequence()->tutorialSteps;
        for (std::size_t index = 0; index < steps.size(); ++index) {
            for (const TutorialItem& item : steps[index]->Actions()) {
                const TutorialItemAction action = item.Action();
                const bool hand = action == TutorialItemAction::HandTap || action == TutorialItemAction::HandPoint;
                if (hand && !steps[index]->HighlightsUIObject()) {
                    hands += Format("{0} step {1}: {2}; ", id, index, item.ObjectKey());
                }
            }
        }
    }
    EXPECT_EQ(hands, "");
}

} // namespace

} // namespace Quill::FW2
