#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Shop/Market/MarketCellDataProvider.h"
#include "FW2/Core/Shop/Market/MarketListingCellContainer.h"
#include "FW2/Purchasing/PurchasingService.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {
namespace {

/// The market screen of the sample game, opened on its own.
class MarketSceneTest : public Testing::GameTest {
protected:
    void Open(const std::string& section) {
        BootGame();
        const Ref<MarketSceneOptions> options = New<MarketSceneOptions>();
        options->SetFocusedSection(section);
        const Handle<GameSceneInstance> market =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::Market, GameSceneLoadMode::Additive,
                                {{std::string(MarketSceneOptions::ParamKey), AnyValue(options)}})
                ->Owner();
        ASSERT_TRUE(StepUntil([&] { return market->IsInitialized(); }));
        StepSeconds(1.0f);
    }

    std::string Names(const std::string& page) const {
        std::string names;
        for (const Handle<IUICell>& cell : Find<MarketCellDataProvider>(page)->Cells()) {
            const Handle<MarketListingCell> listing = cell.As<MarketListingCell>();
            names += (names.empty() ? "" : " ") + (listing ? listing->Data()->GetContainerLabel() : "section");
        }
        return names;
    }
};

TEST_F(MarketSceneTest, BoughtGemsLandOnceAndFlyToTheirCounter) {
    Open("gems");
    ASSERT_TRUE(StepUntil([] { return PurchasingService::Instance()->IsStoreInitialized(); }));
    const int gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    Testing::Hand(*this).Tap("Gem.Pouch_Listing_50/Buy");
    StepSeconds(3.0f);
    EXPECT_EQ(Save()->Inventory()->CountResource(Config()->Content()->UniversalGem()), gems + 50);
    EXPECT_EQ(Find<Text>("Top/Gems/Amount")->GetText(), std::to_string(gems + 50));
}

TEST_F(MarketSceneTest, EachPageListsItsSectionsListings) {
    Open("gems");
    EXPECT_EQ(Names("Market/Logic/GemCells"), "Gem.Pouch_Listing_50 Gem.Casket_Listing_300 Starter_Listing_1");
    EXPECT_EQ(Names("Market/Logic/CoinCells"), "Coin.Purse_Listing_500");
    EXPECT_TRUE(Find<MarketListingCellContainer>("Pager/Content/Gems/Gem.Pouch_Listing_50"));
}

} // namespace
} // namespace Quill::FW2
