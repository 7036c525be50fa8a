#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Slots/ItemSlotBridge.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/SampleShop.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Testing {

namespace {

using Constants::PatronPhase;

/// The sample game's first level as it ships, played by hand: its script, its counter and its worktable, seen by a
/// camera that takes in the whole shop.
class FirstLevelPlayTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        // Upright, as the game is played.
        Screen::SetSize(270, 480);
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01")->IsInitialized());
        AddShopCamera(Vec3(0.0f, 0.5f, -10.0f), 6.5f);
        _session = Find<LevelDirector>("Director")->RootSession();
    }

    /// The first patron of the script, whom it sends to the left counter.
    Handle<PatronBehaviour> Maple() const { return SpawnedPatron(_session, "maple"); }

    /// Steps until the lesson's hand is up, having gone with the step before.
    bool AwaitHand(const char* hand) {
        Step(1);
        return StepUntil([hand] { return static_cast<bool>(Global<SceneManager>().FindObject(hand)); }, 120);
    }

    /// Steps a quarter second at a time until the patron is in that phase.
    bool RunUntil(PatronPhase phase, int maxFrames = 80) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (Maple() && Maple()->Phase() == phase) {
                return true;
            }
            Step(1, 0.25f);
        }
        return false;
    }

    /// The worktable's item of that kind, wherever it lies.
    Handle<IItem> OnTable(const std::string& key) const {
        for (int number = 1; number <= 3; ++number) {
            const Handle<IItem> item = Find<ItemSlotBridge>("Table/Slot" + std::to_string(number))->Item();
            if (item && item->Definition()->Key() == key) {
                return item;
            }
        }
        return nullptr;
    }

    Handle<LevelSession> _session;
    Hand _finger{*this};
};

TEST_F(FirstLevelPlayTest, APatronOrdersATonicIsServedByDragAndPaysCoinsThatATapCollects) {
    ASSERT_TRUE(RunUntil(PatronPhase::Waiting));
    ASSERT_TRUE(StepUntil([this] { return Maple()->Order() && Maple()->Order()->IsPlaced(); }, 20));
    std::vector<std::string> ordered;
    for (const Handle<IItem>& item : Maple()->Order()->Items()) {
        ordered.push_back(item->Definition()->Key());
    }
    EXPECT_THAT(ordered, testing::ElementsAre("tonic")) << "the script orders from the chapter's items";
    const Handle<VisitorSlotBehaviour> left = Find<VisitorSlotBehaviour>("Shop/Left");
    EXPECT_EQ(left->Occupant(), Maple());
    Step(4);
    const Frame waiting = Frame::Draw();
    waiting.Save("first-level-patron-orders");
    EXPECT_TRUE(Find<SceneObject>("Shop/Left/Bubble/Root/Back")->IsActiveSelf()) << "the bubble shows the order";
    EXPECT_TRUE(Find<OrderItemView>("Shop/Left/Bubble/Root/One/A")->ItemView()) << "with the tonic's look";

    // A herb from the crate, then water from the jar, which the herb takes in to become a tonic; each once the lesson
    // has shown its line and put its hand on it, which brings it within reach.
    ASSERT_TRUE(AwaitHand("TutorialHands/Tap"));
    _finger.Tap("Table/Herbs");
    Step(3);
    ASSERT_TRUE(OnTable("herb"));
    ASSERT_TRUE(AwaitHand("TutorialHands/Tap"));
    _finger.Tap("Table/Water");
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(OnTable("tonic")); }, 10));
    ASSERT_TRUE(AwaitHand("TutorialHands/Drag"));
    const Handle<IItem> tonic = OnTable("tonic");
    _finger.Drag(tonic, Maple());
    ASSERT_TRUE(RunUntil(PatronPhase::Exiting, 8));
    EXPECT_EQ(_session->Progress()->PatronsFulfilled(), 1);

    const Handle<PaymentHandler> coins = Find<PaymentHandler>("Shop/Left/Coins");
    EXPECT_FLOAT_EQ(coins->Payments(), 4.0f) << "a tonic's price";
    EXPECT_TRUE(left->IsBlocked()) << "the coins hold the counter";
    EXPECT_TRUE(Find<SceneObject>("Shop/Left/Coins/Pile")->IsActiveSelf());
    Step(2);
    Frame::Draw().Save("first-level-coins-on-counter");

    _finger.Tap("Shop/Left/Coins");
    Step(2);
    EXPECT_FLOAT_EQ(coins->Payments(), 0.0f);
    EXPECT_TRUE(left->IsFree());
    EXPECT_FALSE(Find<SceneObject>("Shop/Left/Coins/Pile")->IsActiveSelf());
    EXPECT_EQ(_session->Progress()->Earnings()->PaymentsCollectedWhole(), 4);
}

/// What a renderer draws on, in world space.
/// How many pixels within 12 of the point show the green of a tonic's brew.
int BrewPixelsNear(const Frame& frame, Vec2 point) {
    int count = 0;
    for (int dy = -12; dy <= 12; ++dy) {
        for (int dx = -12; dx <= 12; ++dx) {
            const Color32 pixel = frame.At(static_cast<int>(point.x) + dx, static_cast<int>(point.y) + dy);
            count += pixel.g > pixel.r + 80 && pixel.g > pixel.b + 20 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(FirstLevelPlayTest, ACarriedTonicIsDrawnUnderTheFingerAndBackInItsSlotWhenDroppedOnNothing) {
    ASSERT_TRUE(RunUntil(PatronPhase::Waiting));
    ASSERT_TRUE(AwaitHand("TutorialHands/Tap"));
    _finger.Tap("Table/Herbs");
    ASSERT_TRUE(AwaitHand("TutorialHands/Tap"));
    _finger.Tap("Table/Water");
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(OnTable("tonic")); }, 10));
    ASSERT_TRUE(AwaitHand("TutorialHands/Drag"));
    const Handle<IItem> tonic = OnTable("tonic");
    const Vec2 slot = Hand::Target(tonic).ScreenPoint();
    // Over the empty counter between the two patrons, where nothing is green.
    const Vec2 away = slot + Vec2(70.0f, 100.0f);
    ASSERT_GT(BrewPixelsNear(Frame::Draw(), slot), 40);
    ASSERT_EQ(BrewPixelsNear(Frame::Draw(), away), 0);

    _finger.Press(tonic).SlideTo(away);
    const Frame carried = Frame::Draw();
    carried.Save("first-level-tonic-carried");
    EXPECT_GT(BrewPixelsNear(carried, away), 40) << "drawn under the finger";
    EXPECT_EQ(BrewPixelsNear(carried, slot), 0) << "and gone from its slot";

    _finger.Release();
    Step(2);
    const Frame dropped = Frame::Draw();
    EXPECT_EQ(OnTable("tonic"), tonic) << "nothing took it";
    EXPECT_GT(BrewPixelsNear(dropped, slot), 40) << "back in its slot";
    EXPECT_EQ(BrewPixelsNear(dropped, away), 0);
}

Rect WorldBoundsOf(const Handle<Renderer>& renderer) {
    const Rect local = renderer->LocalBounds();
    const Vec2 min(renderer->GetTransform()->TransformPoint(Vec3(local.Min(), 0.0f)));
    const Vec2 max(renderer->GetTransform()->TransformPoint(Vec3(local.Max(), 0.0f)));
    return Rect::FromCorners(glm::min(min, max), glm::max(min, max));
}

TEST_F(FirstLevelPlayTest, EachCountersCoinsLieOnTheTrayInFrontOfIt) {
    // The counter's front holds three trays, one in each third; the outer two stand before the two places.
    const Rect counter = WorldBoundsOf(Find<Renderer>("Counter/Front"));
    const float third = counter.Width() / 3.0f;
    const std::pair<std::string, float> piles[] = {{"Shop/Left/Coins/Pile", counter.Min().x},
                                                   {"Shop/Right/Coins/Pile", counter.Max().x - third}};
    for (const auto& [pile, trayStart] : piles) {
        for (const Handle<Renderer>& coin : Find(pile)->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            const Rect drawn = WorldBoundsOf(coin);
            EXPECT_GE(drawn.Min().x, trayStart) << pile;
            EXPECT_LE(drawn.Max().x, trayStart + third) << pile;
        }
    }
}

} // namespace

} // namespace Quill::Testing
