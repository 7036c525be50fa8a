/*
 * Checks how a combo meter counts serves, pays coins and changes its look. One fixture builds the
 * meter from small scene parts and feeds it served-item events, recording the coin and maximum
 * signals that come back on the same broadcaster. Its tests read the count from the component and
 * the look from the scene objects, once the bar has had time to move. The second fixture loads the
 * meter's template instead, to check the colours it really has.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/InLevel/Hud/ShopHUDCombo.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// A combo meter under the sample game's balance: two serves make the maximum, and every serve pays from the first.
class ShopHUDComboTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // MaxBar and Glow start hidden, so a test that finds either one shown knows that the combo
        // turned it on. The background image is the Combo object's own, named by the dot.
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Combo": {
            "ShopHUDCombo": {"comboMeter": "Meter", "comboFXs": ["One", "Two"], "barImage": "Bar",
                             "maxBarImage": "MaxBar", "semiGlow": "Glow", "backgroundImages": ["."],
                             "baseBackground": "#202020", "maxBackground": "#ffd35c",
                             "semiBarForeground": "#ff0000", "baseBarForeground": "#00ff00"},
            "Image": {},
            "/Meter": {"ProgressBar": {"foreground": "Fill", "increaseDuration": 0.1, "decreaseDuration": 0.1},
                       "/Fill": {}},
            "/One": {}, "/Two": {}, "/Bar": {"Image": {}}, "/MaxBar": {"active": false}, "/Glow": {"active": false}
          },
          "/Potion": {"ItemDescriptor": {"itemConfig": "@config/items/herb"}, "ItemBehaviourBridge": {"itemDescriptor": ".", "price": 10}}
        })");
        combo = Find<ShopHUDCombo>("Combo");
        potion = Find<ItemBehaviourBridge>("Potion");
        potion->AddState(New<PreparedItemState>());
        potion->AddState(New<ServedItemState>());
        GameSessionEventBroadcaster::Subscribe<OnComboCoinsEarned>(
            this, [this](const OnComboCoinsEarned& signal) { coins.push_back(signal.coinsEarned); });
        // Despite the signal's name it comes at the configured maximum, which is the second serve
        // here.
        GameSessionEventBroadcaster::Subscribe<On5xCombo>(this, [this](const On5xCombo&) { ++maxima; });
    }

    // Half a second passes after the event, longer than the 0.1 seconds the bar takes to move, so
    // its progress can be read at rest.
    void Serve() {
        GameSessionEventBroadcaster::Publish(OnItemServed(potion));
        Step(2, 0.25f);
    }

    bool Shown(const std::string& path) const { return Find(path)->IsActiveSelf(); }

    Handle<ShopHUDCombo> combo;
    Handle<ItemBehaviourBridge> potion;
    std::vector<int> coins;
    int maxima = 0;
};

TEST_F(ShopHUDComboTest, EachServeRaisesTheComboPaysItsTierAndTheMaximumStartsAgainAtOne) {
    Serve();
    EXPECT_EQ(combo->CurrentCombo(), 1);
    EXPECT_TRUE(Shown("One"));
    EXPECT_FALSE(Shown("Glow")) << "The semi look waits for the starting count, the second serve in a row.";
    // The bar empties as the combo grows: one serve of two leaves 1 - 1/2 = 0.5, and the second
    // leaves 0.
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Meter")->Progress(), 0.5f);

    Serve();
    EXPECT_EQ(combo->CurrentCombo(), 2);
    EXPECT_EQ(maxima, 1);
    EXPECT_TRUE(Shown("MaxBar"));
    EXPECT_FALSE(Shown("Bar"));
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Meter")->Progress(), 0.0f);

    // The count goes from the maximum to 1, not to 3 or 0: this serve is itself the first of the
    // next combo, so the first effect shows again.
    Serve();
    EXPECT_EQ(combo->CurrentCombo(), 1);
    EXPECT_FALSE(Shown("MaxBar"));
    EXPECT_TRUE(Shown("One"));
    EXPECT_FALSE(Shown("Two"));
    // Combo coins start from the second serve in a row, whose tier pays one coin.
    EXPECT_THAT(coins, ElementsAre(1));
}

TEST_F(ShopHUDComboTest, TheEndOfTheWindowEmptiesTheComboAndAServeWithoutAnItemPaysNothing) {
    Serve();
    // Called directly, so the test need not wait for the window to run out. The bar then refills
    // to 1, its state with no combo.
    combo->ResetState();
    Step(2, 0.25f);
    EXPECT_EQ(combo->CurrentCombo(), 0);
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Meter")->Progress(), 1.0f);
    EXPECT_FALSE(Shown("One"));
    // Raises the count without a served item behind it, unlike Serve.
    combo->AddCombo();
    EXPECT_EQ(combo->CurrentCombo(), 1);
    EXPECT_THAT(coins, testing::IsEmpty()) << "A lone serve is no combo yet.";
}

/// The combo meter of the level's display, as its template builds it.
class ShopHUDComboLookTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"({"/Combo": {"template": "@templates/hud/ComboMeter"}})");
        Step(2);
    }
};

// Before the first serve the meter is full, in the colour that it has between combos: a full bar in the white of the
// panel behind it looked empty.
TEST_F(ShopHUDComboLookTest, BeforeTheFirstServeTheMeterIsFullInItsOwnColour) {
    EXPECT_FLOAT_EQ(Find<ProgressBar>("Combo/Meter")->Progress(), 1.0f);
    const Color before = Find<Image>("Combo/Meter/Fill")->Color();
    EXPECT_NE(before, Find<Image>("Combo")->Color());
    // No step follows, so the colour has to be right as soon as the reset returns.
    Find<ShopHUDCombo>("Combo")->ResetState();
    EXPECT_EQ(Find<Image>("Combo/Meter/Fill")->Color(), before) << "the look of an ended combo";
}

} // namespace

} // namespace Quill::Testing
