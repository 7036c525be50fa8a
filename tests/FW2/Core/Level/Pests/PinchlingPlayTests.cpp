/*
 * Plays thefts in a running sample level and checks what a player would notice: the coins, the
 * reported events, the health bar and the drawn picture. The fixture writes a timeline that sends
 * one pinchling in, lays ten coins on the counter and steps until the thief stands in the
 * auxiliary slot, so a test begins with a thief already at its lurk. From there a test lets time
 * run, ends the level, taps the pest or draws a frame. Level events are gathered in one list,
 * which the tests compare with the order they expect.
 */
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"
#include "FW2/Core/Level/Payment/PaymentHandler.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/PestHealthBarView.h"
#include "FW2/Core/Level/Pests/StatusEffects.h"
#include "FW2/Core/Level/Pests/StealerKinds.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The sample game's pinchling, brought by the level's script to wait beside the left counter of a shop with a
/// camera and fingers. A patron has just left ten coins there.
class PinchlingPlayTest : public WithGame<DrawingTest> {
protected:
    // A quarter second is exact in binary floating point, so adding ticks up or dividing by one
    // leaves no rounding error.
    static constexpr float Tick = 0.25f;

    void SetUp() override {
        Screen::SetSize(480, 320);
        // The single marker calls for a pinchling half a second into the level. Its queue and slot
        // numbers are both 0, and the map in the scene below lists just one payment-targeted queue
        // and one visitor slot.
        AddFile("config/chapters/c01/l04_timeline.json", R"({"$type": "LevelTimeline", "tracks": [
          {"$type": "PestQueueTrack", "queueId": 0, "pestCatalog": "@config/pests/all",
           "markers": [{"$type": "QueuePestMarker", "time": 0.5, "setPest": true, "pestKey": "pinchling",
                        "setSlot": true, "slotId": 0}]}]})");
        // A worried patron's perk shows over the thief's place as a little amber star.
        AddFile("templates/WorryIcon.json", R"({"StatusEffectIcon": {},
          "DiscShape": {"radius": 0.16, "color": "#f2b233", "order": 30}})");
        AddFile("config/test/worry.json", R"({"$type": "PatronPerkConfigAsset", "key": "worry",
          "skins": [{"key": "default", "isDefault": true, "assets": {"GameplayVFX": "@templates/WorryIcon"}}]})");
        BootGame();
        // Booting starts the application afresh, without the windowless drawing.
        Host::ProvideDrawingPorts();
        // The patron pays at Left. Beside is the auxiliary slot that names Left as its main slot
        // and takes the thief, fed by a dispatcher with two queues, its own Ahead for priority and
        // Thieves.
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Camera": {"position": [0, 0, -10], "Camera": {"main": true, "size": 2, "background": "#f3e6d0"}},
          "/Input": {"InputController": {"touchProcessors": [{"$type": "TapProcessor",
                                                             "raycaster": {"$type": "TouchableRaycaster2D"}}]}},
          "/Counter": {"position": [0, -1.4], "RectangleShape": {"size": [6, 0.8], "color": "#3f8f6b", "order": 10}},
          "/Level": {"LevelDirector": {"map": "/Shop"}},
          "/Thieves": {"VisitorQueueBehaviour": {}},
          "/Spot": {"position": [-1, 0], "WaypointBehaviour": {}},
          "/Shop": {
            "LevelMap": {"visitorSlots": ["Left"], "auxiliarySlots": ["Beside"], "paymentTargetedQueues": ["/Thieves"],
                         "countertopSortingLayer": 10},
            "/Left": {"position": [1, 0], "VisitorSlotBehaviour": {"paymentHandler": "Coins", "preferredEntryPoint": "/Spot"},
                      "/Coins": {"PaymentHandler": {}}},
            "/Beside": {"position": [-1, 0], "AuxiliarySlotBehaviour": {"mainSlot": "../Left"},
                        "StatusEffectController": {"rootTransform": "Icons"}, "/Icons": {"position": [0, 1.5]},
                        "PaymentTargetedVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Ahead",
                                                             "preferredQueues": ["/Thieves"]},
                        "/Ahead": {"VisitorQueueBehaviour": {}}}},
          "/Maple": {"FakePatron": {}},
          "/Worry": {"PatronPerkBehaviour": {"identifier": "@config/test/worry"}}})");
        director = Find<LevelDirector>("Level");
        // These subscriptions come before the level is initialised and started, so the list holds
        // the events from then on in the order they were published.
        GameSessionEventBroadcaster::Subscribe<TriggerFailFlagEventData>(
            this, [this](const TriggerFailFlagEventData& e) { heard.push_back(EnumName(e.failFlag)); });
        GameSessionEventBroadcaster::Subscribe<OnPestEliminatedEventData>(this,
                                                                          [this] { heard.push_back("eliminated"); });
        GameSessionEventBroadcaster::Subscribe<OnPestEscapedEventData>(this, [this] { heard.push_back("escaped"); });
        director->InitLevel(LevelFixture::PathTo("l04", "h3"));
        director->StartLevel();
        const Handle<FakePatron> maple = Find<FakePatron>("Maple");
        // The coins are laid before the started level takes its first step, ahead of the marker at
        // 0.5 s, so the thief finds a payment waiting when it arrives.
        maple->OnAssignedToSlot(Find<VisitorSlotBehaviour>("Left"));
        Find<PaymentHandler>("Coins")->SetPayments(10.0f);
        Find<PaymentHandler>("Coins")->Pay(maple);
        // A failed ASSERT in SetUp keeps GoogleTest from running the test body, so no test goes on
        // to call through an empty pest handle.
        ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(Pest()); }, 60)) << "No pinchling came.";
        // This half second already counts towards the lurk, and the times in the tests allow for
        // it.
        Step(2, Tick);
    }

    // The handle is false while the slot is empty, which SetUp's wait relies on. Tests that
    // outlast the pest keep their own copy and see it turn false.
    Handle<PestBehaviour> Pest() const {
        const Handle<IVisitor> occupant = Find<AuxiliarySlotBehaviour>("Beside")->Occupant();
        return occupant.As<PestBehaviour>();
    }

    // The cast drops a part of a tick: 0.6 s would take two steps and advance 0.5 s, so pass
    // multiples of Tick.
    void Run(float seconds) { Step(static_cast<int>(seconds / Tick), Tick); }

    Handle<LevelDirector> director;
    std::vector<std::string> heard;
};

TEST_F(PinchlingPlayTest, ItSnatchesTheCoinsThatNobodyCollectsAndMakesOff) {
    const Handle<PestBehaviour> pinchling = Pest();
    const Handle<PaymentStealerBehaviour> stealer = pinchling->GetComponent<PaymentStealerBehaviour>();
    EXPECT_EQ(pinchling->Phase(), Constants::PestPhase::Vulnerable);
    EXPECT_EQ(stealer->Phase(), Constants::TheftPhase::Lurk);
    EXPECT_TRUE(pinchling->View()) << "Its look was loaded and assigned.";
    float stolen = 0.0f;
    // The amount is copied out at each phase change because the stealer is gone soon after it
    // succeeds.
    stealer->OnPhaseChangedAsObservable().Subscribe(this, [&stolen](const Handle<StealerBehaviour>& thief) {
        stolen = thief.Cast<PaymentStealerBehaviour>()->PaymentsStolen();
    });
    // Two seconds each to lurk, sneak and snatch, from when it arrived.
    Run(4.75f);
    // SetUp's 0.5 s and 4.75 s here make 5.25 s, between the end of the sneak at 4 s and the end
    // of the snatch at 6 s.
    EXPECT_EQ(stealer->Phase(), Constants::TheftPhase::Snatch);
    // This reaches 7 s, a second past the snatch, which leaves time for the escape to be reported.
    Run(1.75f);
    EXPECT_EQ(stolen, 10.0f);
    EXPECT_EQ(Find<PaymentHandler>("Coins")->Payments(), 0.0f);
    EXPECT_THAT(heard, ElementsAre("StolenCoins", "escaped"));
    Step();
    EXPECT_FALSE(pinchling);
}

TEST_F(PinchlingPlayTest, AtTheLevelsEndItEscapes) {
    const Handle<PestBehaviour> pinchling = Pest();
    pinchling->OnLevelEnded();
    // The call itself publishes nothing: the escape is reported in the next frame, and the pest is
    // gone after one more.
    EXPECT_TRUE(heard.empty());
    Step();
    EXPECT_THAT(heard, ElementsAre("escaped"));
    Step();
    EXPECT_FALSE(pinchling);
    EXPECT_FALSE(Find<VisitorSlotBehaviour>("Left")->IsOccupied());
}

TEST_F(PinchlingPlayTest, ThreeTapsDriveItOffBeforeItSnatches) {
    const Handle<PestBehaviour> pinchling = Pest();
    std::vector<std::string> thefts;
    pinchling->GetComponent<PaymentStealerBehaviour>()->OnPhaseChangedAsObservable().Subscribe(
        this, [&thefts](const Handle<StealerBehaviour>& stealer) { thefts.push_back(EnumName(stealer->Phase())); });
    Hand finger(*this);
    finger.Tap(Hand::Target(pinchling->GetObject()));
    Step(2, Tick);
    EXPECT_EQ(pinchling->GetComponent<HittableBehaviour>()->HitCount(), 1);
    const Handle<SceneObject> health = pinchling->GetObject()->FindChild("Health");
    ASSERT_TRUE(health);
    EXPECT_TRUE(health->IsActiveSelf()) << "The first hit shows what health is left.";
    const Handle<StatusEffectController> icons = Find<StatusEffectController>("Beside");
    // The icon's template loads asynchronously, so the spawn is awaited before the list is read.
    // It gets no settings, and the test enables the icon by hand to have it in the saved picture.
    Await(icons->SpawnStatusIcon(Find<PatronPerkBehaviour>("Worry"), nullptr));
    ASSERT_EQ(icons->StatusIcons().size(), 1u);
    icons->StatusIcons().front()->EnableIcon();
    Testing::Frame::Draw().Save("pinchling_hit");

    finger.Tap(Hand::Target(pinchling->GetObject()));
    Step(2, Tick);
    EXPECT_TRUE(health->FindChild("Low")->IsActiveSelf());
    Testing::Frame::Draw().Save("pinchling_two_hits");
    // SetUp's 0.5 s and the 0.5 s after each of the first two taps make 1.5 s of the 2 s lurk, so
    // the third hit is meant to land before the sneak.
    finger.Tap(Hand::Target(pinchling->GetObject()));
    Step(2, Tick);
    // Foiled while it lurked: it had taken nothing, and it goes.
    EXPECT_THAT(thefts, ElementsAre("Foiled"));
    EXPECT_THAT(heard, ElementsAre("eliminated"));
    EXPECT_FALSE(pinchling);
    EXPECT_EQ(Find<PaymentHandler>("Coins")->Payments(), 10.0f) << "The coins are still there to collect.";
}

TEST_F(PinchlingPlayTest, ItStandsBeforeTheCounterWithItsEyesOnItsBody) {
    // It stands beside the counter, low enough that the counter would cover its lower half if it were behind it.
    Pest()->GetTransform()->SetPosition(Vec3(-1, -1, 0));
    // The counter is 0.8 high around y -1.4, so its top edge is at -1.0, level with the spot the
    // thief was just moved to.
    const Testing::Frame frame = Testing::Frame::Draw();
    const Rect body = frame.BoundsOf(Hex("#8f5bb8"));
    const Rect eyes = frame.BoundsOf(Hex("#ffffff"));
    const Rect pupils = frame.BoundsOf(Hex("#1c1424"));
    ASSERT_GT(body.Width(), 0);
    EXPECT_GT(eyes.Width(), 0) << "The eyes are drawn over the body.";
    EXPECT_GT(pupils.Width(), 0) << "The pupils are drawn over the eyes.";
    EXPECT_TRUE(body.Contains(eyes.Center()) && body.Contains(pupils.Center()));
    // The body has to reach more than 10 below the counter's top; one hidden behind the counter
    // would show no colour down there.
    EXPECT_LT(body.Min().y, frame.BoundsOf(Hex("#3f8f6b")).Max().y - 10) << "The body is drawn over the counter.";
}

} // namespace

} // namespace Quill::Testing
