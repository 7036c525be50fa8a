/*
 * Checks the counter that shows how much of a resource the player owns: reading the save,
 * animating towards a target, and following later changes. The fixture grants 20 gems and loads a
 * market scene whose counter passes its value on to a text. Some tests drive the counter by direct
 * calls, while others change the save and watch the text, opening windows and screens over the
 * counter to see when a change is held back. The shown text and CurrentValue can differ while a
 * count runs, so the tests look at both.
 */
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
        // The gem record is set up before the scene loads, so the indicator's first reading is
        // already 20.
        ASSERT_TRUE(Save()->Inventory()->TryInitializeResourceIfNotExists(
            Config()->Content()->Resources()->GetResource("gem"), gems));
        gems->SetQuantity(20);
        LoadGameScene(GameScene::Market,
                      R"json({"/Gems": {"ResourceIndicator": {"resourceDefTypeKey": "gem", "defaultIcon": "Icon",
            "resourceAmountPlayer": "Amount", "onValueChanged": "Amount:Text.SetText"},
          "/Icon": {}, "/Amount": {"Text": {}, "FeedbackPlayer": {"effects": [{"$type": "CountToEffect"}]}}}})json");
        // One frame passes before a test reads the text.
        Step();
    }

    Handle<ResourceIndicator> Gems() const { return Find<ResourceIndicator>("Gems"); }
    std::string Shown() const { return Find<Text>("Amount")->GetText(); }
};

TEST_F(ResourceIndicatorTest, ShowsTheOwnedAmountWithAModifier) {
    EXPECT_EQ(Shown(), "20");
    // The modifier is added to the saved amount for display: 20 - 5 = 15, with the save left at
    // 20.
    Gems()->SetValueFromSaveData("gem", -5);
    EXPECT_EQ(Shown(), "15");
    EXPECT_TRUE(Find("Gems/Icon")->IsActiveSelf()) << "only a coin has an icon of its own";

    // An unknown key and a blank one are both ignored, so the value stays at 15.
    Gems()->SetValueFromSaveData("no_such_thing", 0);
    Gems()->UpdateResourceDefTypeKey("   ");
    Gems()->UpdateTextValue();
    EXPECT_EQ(Gems()->CurrentValue(), 15);
}

TEST_F(ResourceIndicatorTest, AResourceNeverUsedShowsItsStartingQuantity) {
    // With the record gone, the amount comes from the resource's own definition, 25, and not from
    // the 20 that SetUp stored.
    Save()->Inventory()->TryRemoveResource("gem");
    Gems()->UpdateTextValue();
    EXPECT_EQ(Shown(), "25") << "what spending would count, before the record is made";
}

TEST_F(ResourceIndicatorTest, CountsToTheTargetAndTakesItAtTheFirstArrival) {
    Gems()->SetValue(100);
    // The target is 100 + 30 = 130, and the count towards it is given two seconds.
    Gems()->PrepareTargetAddValue(30);
    Gems()->OnStartAnimateValue(2.0f);
    StepSeconds(1.0f);
    const int halfway = std::stoi(Shown());
    EXPECT_GT(halfway, 100);
    EXPECT_LT(halfway, 130);
    // Halfway through, the text has moved on but the value itself is still the old one.
    EXPECT_EQ(Gems()->CurrentValue(), 100);
    StepSeconds(1.2f);
    EXPECT_EQ(Shown(), "130");
    // The arrival, not the end of the animation, is what makes 130 the current value.
    Gems()->OnFirstResourceReachAnimateValue(nullptr);
    EXPECT_EQ(Gems()->CurrentValue(), 130);
}

TEST_F(ResourceIndicatorTest, AScreenClosedOverItThatChangedTheAmountHasItReadAgain) {
    // Loads a screen over the market, changes the gems while it is open, then unloads it. The wait
    // lasts until the handle goes empty, because the unload takes time and the counter is to be
    // read after it.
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
    // The save already holds 35, so nothing changes and the shown 35 - 5 = 30 is kept.
    closeOver(35);
    EXPECT_EQ(Shown(), "30");
    // The save moves to 45 first and the counter is then set to 35, ten short. Closing a screen
    // that leaves 45 in place must not overwrite that.
    Save()->Inventory()->SetResource(Config()->Content()->Resources()->GetResource("gem"), 45);
    Gems()->SetValue(35);
    closeOver(45);
    EXPECT_EQ(Shown(), "35");
}

// The purse of the hub and the level list counts each grant and spend as it happens, but for a gain that a window over
// it shows on its own counters: that it counts once the window has gone.
TEST_F(ResourceIndicatorTest, OneThatFollowsTheSaveCountsEachChangeButWaitsForTheWindowsItNames) {
    // This purse follows the save by itself. It names one window and one screen that hold its
    // count back, and the window starts hidden.
    const Handle<GameSceneController> screen = LoadGameScene(GameScene::VenueQuest, R"json({
      "/Window": {"active": false},
      "/Purse": {"ResourceIndicator": {"resourceDefTypeKey": "gem", "followsSaveData": true, "waitsWhileShown": ["/Window"],
                                       "waitsForScreens": ["VenueProgress"],
                                       "resourceAmountPlayer": "Amount", "onValueChanged": "Amount:Text.SetText"},
                 "/Amount": {"Text": {}, "FeedbackPlayer": {"effects": [{"$type": "CountToEffect"}]}}}})json");
    Step();
    const auto shown = [this] { return Find<Text>("Purse/Amount")->GetText(); };
    EXPECT_EQ(shown(), "20");
    const Ref<IResourceDefinition> gem = Config()->Content()->Resources()->GetResource("gem");

    Save()->Inventory()->SetResource(gem, 35);
    // Half a second in, the count is under way between 20 and 35; at 1.2 seconds it has arrived.
    StepSeconds(0.5f);
    const int halfway = std::stoi(shown());
    EXPECT_GT(halfway, 20) << "it counts as the gems are granted";
    EXPECT_LT(halfway, 35);
    StepSeconds(0.7f);
    EXPECT_EQ(shown(), "35");
    EXPECT_EQ(Find<ResourceIndicator>("Purse")->CurrentValue(), 35);
    Save()->Inventory()->SetResource(gem, 10);
    StepSeconds(1.2f);
    EXPECT_EQ(shown(), "10") << "and as they are spent";

    // The window opens before the grant, so the count has to wait however long it stays open.
    Find("Window")->SetActive(true);
    Save()->Inventory()->SetResource(gem, 50);
    StepSeconds(2.0f);
    EXPECT_EQ(shown(), "10") << "a window that shows the gain itself is open";
    Find("Window")->SetActive(false);
    // Hiding the window is enough to start the count that was held, from 10 to 50.
    StepSeconds(1.2f);
    EXPECT_EQ(shown(), "50");

    const Handle<GameSceneController> ranks = LoadGameScene(GameScene::VenueProgress);
    Save()->Inventory()->SetResource(gem, 40);
    StepSeconds(2.0f);
    EXPECT_EQ(shown(), "50") << "a screen that shows the gain itself is open over it";
    GameSceneManager::Instance()->UnloadGameScene(ranks->GetGameSceneInstance());
    // The purse may count again once the screen is really gone, so the test waits for its handle
    // to go empty.
    ASSERT_TRUE(StepUntil([ranks] { return !ranks; }));
    StepSeconds(1.2f);
    EXPECT_EQ(shown(), "40");

    // A reward that a caller counts in itself keeps its count: what it shows stands for what is held.
    Save()->Inventory()->SetResource(gem, 45);
    const Handle<ResourceIndicator> purse = Find<ResourceIndicator>("Purse");
    purse->SetValueFromSaveData("gem", -5);
    StepSeconds(1.2f);
    EXPECT_EQ(shown(), "40");
    static_cast<void>(screen);
}

TEST_F(ResourceIndicatorTest, ShowsAfterOnlyWhenAskedAndOnce) {
    // A hidden indicator stays hidden when ShowAfter is called without the flag. With the flag set
    // the call shows it and clears the flag, so one request is good for one showing.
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
