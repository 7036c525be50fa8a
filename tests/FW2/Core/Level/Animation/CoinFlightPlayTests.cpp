#include "Engine/UI/Image.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/InLevel/Combo/ShopHUDComboTimer.h"
#include "FW2/Core/Level/Animation/HeartAnimatorHandler.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "FW2/Support/GameTest.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

namespace Quill::Testing {

namespace {

/// The sample level's shop as the player sees it, where the first patron of the script has come to the left counter and
/// is served.
class CoinFlightPlayTest : public WithGame<DrawingTest> {
protected:
    static constexpr float Tick = 0.05f;

    void SetUp() override {
        Screen::SetSize(480, 320);
        BootGame();
        Host::ProvideDrawingPorts();
        ASSERT_TRUE(OpenSampleLevel("l02")->IsInitialized());
        // What the test adds: a camera, the counter top, and the spot on the patron that takes the hearts.
        LoadGameScene(GameScene::DialogueTester, R"({
          "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 4, "background": "#f3e6d0"}},
          "/CounterTop": {"position": [0, -1.3], "RectangleShape": {"size": [12, 1.2], "color": "#8a5a3b", "order": 5}},
          "/MapleHeart": {"position": [-2, 1.2], "ResourceAnimatorTarget": {"targetGroupIds": ["Hearts"]}}})");
        Step(4, Tick);
    }

    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / Tick)), Tick); }

    int Flying(const std::string& animator) const {
        int count = 0;
        for (const Handle<SceneObject>& copy : Find(animator)->Children()) {
            count += copy->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }
};

TEST_F(CoinFlightPlayTest, CoinsFlyFromTheCounterToThePurseAndHeartsBurstUpToThePatron) {
    const Handle<PaymentView> pile = Find<PaymentView>("Left/Coins");
    const Handle<PaymentHandler> counter = Find<PaymentHandler>("Left/Coins");
    const Handle<ShopHUDComboTimer> combo = Find<ShopHUDComboTimer>("ComboTimer");
    const Handle<HeartAnimatorHandler> hearts = Find<HeartAnimatorHandler>("Left/Coins/Hearts");

    // The script's first patron walks up to the counter; its large order is served with three hearts left, as its
    // patience display reports.
    Run(1.5f);
    combo->Show();
    hearts->SetHeartsToAnimate(3);
    hearts->PlayHearts();
    Run(0.45f);
    Frame::Draw().Save("hearts_burst");
    EXPECT_GT(Flying("Left/Coins/Hearts/Third"), 0) << "the last heart flies first";
    Run(0.4f);
    Frame::Draw().Save("hearts_rising");
    Run(1.2f);
    EXPECT_EQ(Flying("Left/Coins/Hearts/Third") + Flying("Left/Coins/Hearts/Second"), 0);
    EXPECT_EQ(Flying("Left/Coins/Hearts/Fourth"), 0) << "only three hearts were left";

    // The next serve follows within the window, and starts it afresh.
    EXPECT_TRUE(combo->IsRunning());
    combo->Show();
    pile->OnPay(Constants::PaymentGroup::Large, 3);
    counter->SetPayments(10.0f);
    counter->Collect();
    Run(0.5f);
    EXPECT_GT(Flying("Left/Coins/Gold"), 3);
    Frame::Draw().Save("coins_in_flight");
    Run(0.6f);
    Frame::Draw().Save("coins_landing");
    EXPECT_NEAR(Find<Image>("ComboTimer/Bar")->FillAmount(), 1.0f - 1.1f / 3.0f, 0.05f);
    Run(3.0f);
    EXPECT_EQ(Flying("Left/Coins/Gold") + Flying("Left/Coins/Silver"), 0);
    EXPECT_FALSE(combo->IsRunning()) << "no serve followed within the window";
}

TEST_F(CoinFlightPlayTest, AHitBurstsIntoAStarWhereItLands) {
    VFXPoolEventData hit;
    hit.vfxID = "Hit";
    hit.originTransform = Find<Transform>("MapleHeart");
    GameSessionEventBroadcaster::Publish(hit);
    Run(0.15f);
    Frame::Draw().Save("hit_star");
    EXPECT_EQ(Flying("Effects"), 1);
    EXPECT_EQ(Find("Effects")->ChildAt(0)->GetTransform()->Position(), Vec3(-2.0f, 1.2f, 0.0f));
    Run(0.5f);
    EXPECT_EQ(Flying("Effects"), 0);
}

} // namespace

} // namespace Quill::Testing
