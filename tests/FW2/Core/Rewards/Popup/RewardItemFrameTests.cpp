#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class RewardItemFrameTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::Market, R"({"/Canvas": {"Canvas": {},
          "/Frame": {"template": "@templates/rewards/RewardFrame"},
          "/Chest": {"template": "@templates/rewards/ChestFigure"}}})");
        Step();
    }

    static Ref<IRewardable> Resource(const std::string& key) {
        return Config()->Content()->Resources()->GetDefinition(key)->Config().As<IRewardable>();
    }

    /// The label that the frame shows.
    std::string Shown() const {
        const Handle<SceneObject> amount = Find("Frame/Amount");
        return (amount->IsActiveSelf() ? amount : Find("Frame/Name"))->GetComponent<Text>()->GetText();
    }
};

TEST_F(RewardItemFrameTest, AResourceShowsItsAmountAndATimedPowerUpItsMinutesAndName) {
    const Handle<RewardItemFrame> frame = Find<RewardItemFrame>("Frame");
    const auto timed = [](float minutes) {
        return ReadJson<Ref<InfiniteManaConfig>>(
            Json::Parse(Format(R"({{"key": "spring", "fullName": "resource.gem", "duration": {0}}})", minutes)));
    };
    const struct {
        Ref<IRewardable> reward;
        float amount;
        std::string shown;
    } cases[] = {
        {Resource("gem"), 3.0f, "3x"},
        {Resource("gem"), 1.0f, "1x"},
        {timed(30.0f), 1.0f, "30m Gems"},
        {timed(1.5f), 1.0f, "1.5m Gems"},
    };
    for (const auto& [reward, amount, shown] : cases) {
        frame->Initialize(reward, amount, nullptr, false);
        EXPECT_EQ(Shown(), shown);
    }
    Step(3);
    EXPECT_EQ(Find("Frame/Icon")->ChildCount(), 1) << "Only the latest icon stays.";
    EXPECT_EQ(Find<Text>("Frame/Tooltip")->GetText(), "Gems");
}

TEST_F(RewardItemFrameTest, ALockChestWearsTheLevelListsSkin) {
    const Handle<RewardChestAnimator> chest = Find<RewardChestAnimator>("Chest");
    chest->SetSkin("lock");
    EXPECT_EQ(Find<CanvasSkeleton>("Chest/Figure")->GetSkeleton()->Skin()->Name(), "level_list");
    chest->SetSkin("wood");
    EXPECT_EQ(Find<CanvasSkeleton>("Chest/Figure")->GetSkeleton()->Skin()->Name(), "wood");
    chest->TapSequence(true);
    EXPECT_EQ(Find<CanvasSkeleton>("Chest/Figure")->AnimationName(), "jump");
}

} // namespace

} // namespace Quill::Testing
