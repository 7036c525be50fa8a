#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

class ResourceIndicatorTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        Ref<CountableResourceData> gems;
        ASSERT_TRUE(Save()->Inventory()->TryInitializeResourceIfNotExists(
            Config()->Content()->Resources()->GetResource("gem"), gems));
        gems->SetQuantity(20);
        LoadGameScene(GameScene::Market,
                      R"json({"/Gems": {"ResourceIndicator": {"resourceDefTypeKey": "gem", "defaultIcon": "Icon",
            "resourceAmountPlayer": "Amount", "onValueChanged": "Amount:Text.SetText"},
          "/Icon": {}, "/Amount": {"Text": {}, "FeedbackPlayer": {"effects": [{"$type": "CountToEffect"}]}}}})json");
        Step();
    }

    Handle<ResourceIndicator> Gems() const { return Find<ResourceIndicator>("Gems"); }
    std::string Shown() const { return Find<Text>("Amount")->GetText(); }
};

TEST_F(ResourceIndicatorTest, ShowsTheOwnedAmountWithAModifier) {
    EXPECT_EQ(Shown(), "20");
    Gems()->SetValueFromSaveData("gem", -5);
    EXPECT_EQ(Shown(), "15");
    EXPECT_TRUE(Find("Gems/Icon")->IsActiveSelf()) << "only a coin has an icon of its own";

    Gems()->SetValueFromSaveData("no_such_thing", 0);
    Gems()->UpdateResourceDefTypeKey("   ");
    Gems()->UpdateTextValue();
    EXPECT_EQ(Gems()->CurrentValue(), 15);
}

TEST_F(ResourceIndicatorTest, AResourceNeverUsedShowsItsStartingQuantity) {
    Save()->Inventory()->TryRemoveResource("gem");
    Gems()->UpdateTextValue();
    EXPECT_EQ(Shown(), "25") << "what spending would count, before the record is made";
}

TEST_F(ResourceIndicatorTest, CountsToTheTargetAndTakesItAtTheFirstArrival) {
    Gems()->SetValue(100);
    Gems()->PrepareTargetAddValue(30);
    Gems()->OnStartAnimateValue(2.0f);
    StepSeconds(1.0f);
    const int halfway = std::stoi(Shown());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 130);
    EXPECT_EQ(Gems()->CurrentValue(), 100);
    StepSeconds(1.2f);
    EXPECT_EQ(Shown(), "130");
    Gems()->OnFirstResourceReachAnimateValue(nullptr);
    EXPECT_EQ(Gems()->CurrentValue(), 130);
}

TEST_F(ResourceIndicatorTest, AScreenClosedOverItThatChangedTheAmountHasItReadAgain) {
    const auto closeOver = [this](int gems) {
        const Handle<GameSceneController> over = LoadGameScene(GameScene::VenueQuest);
        Save()->Inventory()->SetResource(Config()->Content()->Resources()->GetResource("gem"), gems);
        GameSceneManager::Instance()->UnloadGameScene(over->GetGameSceneInstance());
        ASSERT_TRUE(StepUntil([over] { return !over; }));
    };
    closeOver(35);
    EXPECT_EQ(Shown(), "35") << "the gems claimed over it";

    // A count still to come from a reward keeps its start while nothing else changes the amount, whether the caller
    // read it less the reward or set it.
    Gems()->SetValueFromSaveData("gem", -5);
    closeOver(35);
    EXPECT_EQ(Shown(), "30");
    Save()->Inventory()->SetResource(Config()->Content()->Resources()->GetResource("gem"), 45);
    Gems()->SetValue(35);
    closeOver(45);
    EXPECT_EQ(Shown(), "35");
}

TEST_F(ResourceIndicatorTest, ShowsAfterOnlyWhenAskedAndOnce) {
    Gems()->GetObject()->SetActive(false);
    Gems()->ShowAfter();
    EXPECT_FALSE(Gems()->GetObject()->IsActiveSelf());
    Gems()->canPlayerAfter = true;
    Gems()->ShowAfter();
    EXPECT_TRUE(Gems()->GetObject()->IsActiveSelf());
    EXPECT_FALSE(Gems()->canPlayerAfter);
}

} // namespace

} // namespace Quill::Testing
