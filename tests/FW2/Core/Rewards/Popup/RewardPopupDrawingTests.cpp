#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Rewards/Popup/RewardPopup.h"
#include "FW2/Core/Roster/PatronCardCellContainer.h"
#include "FW2/Core/Roster/PatronTokenCardList.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::Testing {

namespace {

/// The popup as the player sees it, on a phone's screen.
class RewardPopupDrawingTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        Screen::SetSize(360, 640);
        BootGame();
        LoadGameScene(GameScene::Market, R"({"/Events": {"EventSystem": {}},
          "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "background": "#6b4f7a"}},
          "/Screen": {"Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 1920]}, "GraphicRaycaster": {},
            "UICanvasView": {}, "UINavigationStack": {"viewStack": ["."]},
            "/Popup": {"template": "@templates/rewards/RewardPopup"}}})");
        Step();
        Find<UINavigationStack>("Screen")->Push(Find<UIStackableContainer>("Popup"));
        Step();
    }

    static void Hold(const Ref<IRuntimeDefinition>& definition) {
        Ref<IUnpackableAssetData> held;
        ASSERT_TRUE(Save()->Inventory()->TryAddAsset(definition, held));
    }
};

TEST_F(RewardPopupDrawingTest, AChestItsRewardsAndTheList) {
    Hold(Config()->Content()->RewardPacks()->GetDefinition("chest_wood"));
    RewardAmounts given;
    AddReward(given, Config()->Content()->Resources()->GetDefinition("gem")->Config().As<IRewardable>(), 5.0f);
    Ref<PatronDefinition> maple;
    ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron("maple", maple));
    AddReward(given, maple->Config().As<IRewardable>(), 1.0f);
    Find<RewardPopup>("Popup")->InitializePresentRewards(given, &IAcquisitionChannel::Default, nullptr, true);
    StepSeconds(1.0f);
    Frame::Draw().Save("reward-popup-chest");
    Hand(*this).Tap("Popup/Content/Chest/Button");
    StepSeconds(2.4f);
    Frame::Draw().Save("reward-popup-chest-open");
    StepSeconds(5.0f);
    Frame::Draw().Save("reward-popup-list");
    EXPECT_TRUE(Find("Popup/Content/Collect")->IsActiveInHierarchy());
}

TEST_F(RewardPopupDrawingTest, TheFriendshipTokensAndThePicker) {
    for (const std::string key : {"maple", "tobin", "corvin"}) {
        Ref<PatronDefinition> patron;
        ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron(key, patron));
        ASSERT_TRUE(RewardUtility::TryClaim(patron->Config().As<IRewardable>(), 1, &IAcquisitionChannel::Default));
    }
    Hold(Config()->Content()->ResourcePacks()->GetDefinition("keepsake"));
    Find<RewardPopup>("Popup")->InitializePresentRewards({}, &IAcquisitionChannel::Default, nullptr, true);
    StepSeconds(0.5f);
    Frame::Draw().Save("reward-popup-tokens");
    Hand(*this).Tap("Popup/GiveTokens/Panel/Choose");
    StepSeconds(0.5f);
    const Handle<PatronTokenCardList> cards = Find<PatronTokenCardList>("PatronTokenPicker(Clone)/Panel/Cards");
    ASSERT_EQ(cards->Cards().size(), 3u);
    Hand(*this).Tap(cards->Cards().front()->GetObject()->Path());
    StepSeconds(0.5f);
    Frame::Draw().Save("reward-popup-picker");
    EXPECT_TRUE(Find("PatronTokenPicker(Clone)/Panel/Give")->IsActiveInHierarchy());
    Hand(*this).Tap("PatronTokenPicker(Clone)/Panel/Give");
    StepSeconds(0.6f);
    Frame::Draw().Save("reward-popup-picker-flight");
    StepSeconds(2.5f);
    Frame::Draw().Save("reward-popup-picker-given");
    EXPECT_TRUE(Find("PatronTokenPicker(Clone)/TapAnywhere")->IsActiveInHierarchy());
}

} // namespace

} // namespace Quill::Testing
