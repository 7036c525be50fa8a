/*
 * Checks how prices are drawn, in a booted game whose market scene holds one price group and one
 * lone indicator, both made from templates. Prices are built from JSON text and handed to
 * SetPrice, and the tests read the result back from the scene: the amount texts, the active flags
 * and the icon pictures. Amounts can be read at once, while icons come from spawns that need a few
 * Steps to finish.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Rewards/Prices/PriceGroupIndicator.h"
#include "FW2/Core/Rewards/Prices/PriceIconLoader.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class PriceIndicatorTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::Market, R"({"/Canvas": {"Canvas": {},
          "/Group": {"template": "@templates/rewards/PriceGroup"},
          "/Single": {"template": "@templates/rewards/PriceIndicator"}}})");
        Step();
    }

    static Ref<IPriceDefinition> Price(const std::string& kind, const std::string& resource, int quantity) {
        // The kind becomes the JSON key and the resource a reference under it, so a call with
        // GemPriceConfig, gem and 3 parses {"GemPriceConfig": "@config/resources/gem", "quantity":
        // 3}.
        return ReadJson<Ref<MainPriceDefinition>>(Json::Parse("{\"" + kind + "\": \"@config/resources/" + resource +
                                                              "\", \"quantity\": " + std::to_string(quantity) + "}"));
    }

    /// The amounts that the group shows, in order, of its active indicators.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Handle<PriceIndicator>& indicator : Find<PriceGroupIndicator>("Group")->PriceIndicators()) {
            // The group keeps the indicators it does not need and only switches them off. Without
            // this check, four amounts would still be listed after the group is cut down to one
            // price.
            if (indicator->GetObject()->IsActiveSelf()) {
                shown.push_back(indicator->GetObject()->FindChild("Amount")->GetComponent<Text>()->GetText());
            }
        }
        return shown;
    }

    /// The pictures of the icons under one indicator.
    static std::vector<std::string> Icons(const Handle<SceneObject>& indicator) {
        std::vector<std::string> icons;
        // Every child is listed, not just the first, so an icon left over from an earlier spawn
        // appears as an extra entry and fails the comparison.
        for (const Handle<SceneObject>& icon : indicator->FindChild("Icon")->Children()) {
            icons.push_back(Global<AssetStore>().IdOf(*icon->GetComponent<Image>()->Sprite()));
        }
        return icons;
    }
};

TEST_F(PriceIndicatorTest, AGroupMakesIndicatorsAsNeededAndHidesThoseBeyondAShorterList) {
    const Handle<PriceGroupIndicator> group = Find<PriceGroupIndicator>("Group");
    group->SetPrice({Price("CoinPriceConfig", "coin", 1500), Price("GemPriceConfig", "gem", 3)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1500", "3"})) << "Plain digits, without separators.";

    // Both kept places change kind and amount here, from 1500 coins and 3 gems to 4 gems and 20
    // coins, so an indicator that was not refreshed would show its old text.
    group->SetPrice({Price("GemPriceConfig", "gem", 4), Price("CoinPriceConfig", "coin", 20),
                     Price("GemPriceConfig", "gem", 6), Price("CoinPriceConfig", "coin", 8)});
    EXPECT_EQ(group->PriceIndicators().size(), 4u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"4", "20", "6", "8"}));

    group->SetPrice({Price("CoinPriceConfig", "coin", 75)});
    EXPECT_EQ(Shown(), std::vector<std::string>{"75"}) << "No old price may stay beside the new one.";
    EXPECT_EQ(group->PriceIndicators().size(), 4u) << "The indicators are kept for a longer list.";
}

TEST_F(PriceIndicatorTest, TheIconFollowsTheCurrencyAndOnlyTheLatestOfTwoSpawnsStays) {
    const Handle<PriceIndicator> single = Find<PriceIndicator>("Single");
    single->SetPrice(Price("GemPriceConfig", "gem", 2));
    Step(3);
    EXPECT_EQ(Icons(single->GetObject()), std::vector<std::string>{"art/screens/gem.svg"});

    // The direct form tells the companions a second time, so two spawns are in flight at once.
    single->SetPrice(Price("CoinPriceConfig", "coin", 1)->Config()->Content(), 90);
    // No Step runs between the two calls. The amount comes from the second argument, so 7 is shown
    // although the definition was built with a quantity of 1.
    single->SetPrice(Price("GemPriceConfig", "gem", 1)->Config()->Content(), 7);
    Step(3);
    EXPECT_EQ(Icons(single->GetObject()), std::vector<std::string>{"art/screens/gem.svg"});
    EXPECT_EQ(single->GetObject()->FindChild("Amount")->GetComponent<Text>()->GetText(), "7");

    // No season has been visited: the universal coin is shown as the first season's.
    single->SetPrice(Price("CoinPriceConfig", "coin", 5));
    Step(3);
    EXPECT_EQ(Icons(single->GetObject()), std::vector<std::string>{"art/screens/coin.svg"});
}

TEST_F(PriceIndicatorTest, ACurrencyWithoutAPriceIconLeavesTheOldIcon) {
    const Handle<PriceIndicator> single = Find<PriceIndicator>("Single");
    single->SetPrice(Price("GemPriceConfig", "gem", 2));
    Step(3);
    // The amount still changes when the icon does not: 2 gems become 1 key, and the value reads 1
    // beside the gem picture.
    single->SetPrice(Price("KeyPriceConfig", "key", 1));
    Step(3);
    EXPECT_EQ(Icons(single->GetObject()), std::vector<std::string>{"art/screens/gem.svg"});
    EXPECT_EQ(single->Value(), "1");
}

} // namespace

} // namespace Quill::Testing
