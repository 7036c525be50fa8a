/*
 * Runs a level whose timeline mixes pest, patron and ordering pest tracks, and checks where each
 * pest ends up and what it orders. The fixture builds the definitions as JSON text, loads a scene
 * with a door, a queue of thieves and two slots, and records the announced pests in _spawned. Both
 * tests call InitLevel, StartLevel and Run in that order, and then read the slots, the queues and
 * the fakes. The first follows the routing by slot and queue type, the second the decisions of the
 * pests that place orders.
 */
#include "FW2/Core/Config/Pests/PestCatalog.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Queues/PestMarkers.h"
#include "FW2/Core/Level/Queues/VisitorQueueBehaviour.h"
#include "FW2/Core/Level/Session/LevelTimeline.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

// Builds one catalog entry with a single default skin. The look is the name of a template file, so
// passing TestOrderingPest gives the pest a FakeOrderPlacer next to its FakePest, while the
// default look leaves it without one.
std::string Pest(const std::string& key, const std::string& slotType, const std::string& queueType,
                 const std::string& look = "TestPest") {
    return R"({"config": {"key": ")" + key + R"(", "slotType": ")" + slotType + R"(", "queueType": ")" + queueType +
           R"(", "skins": [{"key": "default", "isDefault": true, "assets": {"Gameplay": "@templates/)" + look +
           R"("}}]}})";
}

/// The sample level's script with a track of pests: a thief for the first slot's counter, one who waits for the
/// second slot's payment, one that is only spawned, and one that names no pest. A marker on the patrons' track is out
/// of place. Beetles order, from their own track's items or, on a track without items, not at all.
class PestMarkerTest : public GameTest {
protected:
    void SetUp() override {
        AddFile("templates/TestPest.json", R"({"FakePest": {}})");
        AddFile("templates/TestOrderingPest.json", R"({"FakePest": {}, "FakeOrderPlacer": {}})");
        const std::string beetles = Pest("beetle", "Main", "Standard", "TestOrderingPest");
        const std::string pests =
            Pest("rat", "Main", "Standard") + "," + Pest("pinchling", "Auxiliary", "PaymentTargeted");
        // The first track must stay first and keep its marker order, since a test reaches the
        // spawning marker as track 0, marker 2. Catalogs are written both as an object with
        // definitions and as a bare array.
        AddFile("config/chapters/c01/l02_timeline.json", R"({
          "$type": "LevelTimeline",
          "tracks": [
            {"$type": "PestQueueTrack", "queueId": 0, "pestCatalog": {"definitions": [)" +
                                                             pests + R"(]},
             "markers": [
               {"$type": "QueuePestMarker", "time": 1, "setPest": true, "pestKey": "rat", "setSlot": true, "slotId": 0},
               {"$type": "QueuePestMarker", "time": 1, "setPest": true, "pestKey": "pinchling", "setSlot": true,
                "slotId": 1},
               {"$type": "SpawnPestMarker", "time": 2, "setPest": true, "pestKey": "rat"},
               {"$type": "QueuePestMarker", "time": 2}]},
            {"$type": "PatronQueueTrack", "markers": [{"$type": "QueuePestMarker", "time": 3}]},
            {"$type": "OrderingPestQueueTrack", "pestCatalog": [)" +
                                                             beetles + R"(],
             "itemCatalog": [{"key": "tonic"}, {"key": "ale"}],
             "markers": [
               {"$type": "QueueOrderingPestMarker", "time": 3, "setPest": true, "pestKey": "beetle"},
               {"$type": "QueueOrderingPestMarker", "time": 3, "setPest": true, "pestKey": "beetle", "setOrder": true,
                "itemOverrideStyle": "Replace", "itemKeys": ["ale", "nope", "tonic"]}]},
            {"$type": "PestQueueTrack", "pestCatalog": [)" + beetles +
                                                             R"(],
             "markers": [{"$type": "QueueOrderingPestMarker", "time": 3, "setPest": true, "pestKey": "beetle"}]}]})");
        BootGame();
        // Only S0 has a dispatcher, so nothing can take a visitor to S1. Once the rat stands at
        // S0, later arrivals at the door stay there, and the tests can inspect them.
        LoadGameScene(GameScene::VenueGameplay, R"({
          "/Level": {"LevelDirector": {"map": "/Map"}},
          "/Map": {"LevelMap": {"visitorSlots": ["/S0", "/S1"], "visitorQueues": ["/Door"],
                                "paymentTargetedQueues": ["/Thieves"]}},
          "/Door": {"VisitorQueueBehaviour": {}}, "/Thieves": {"VisitorQueueBehaviour": {}},
          "/S0": {"VisitorSlotBehaviour": {},
                  "StandardVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own", "preferredQueues": ["/Door"]},
                  "/Own": {"VisitorQueueBehaviour": {}}},
          "/S1": {"VisitorSlotBehaviour": {}}})");
        _director = Find<LevelDirector>("Level");
        GameSessionEventBroadcaster::Subscribe<OnPestSpawnedEventData>(
            this, [this](const OnPestSpawnedEventData& e) { _spawned.push_back(e.definition->Key()); });
    }

    void Run(float seconds) { Step(static_cast<int>(seconds * 4.0f), 0.25f); }

    Handle<LevelDirector> _director;
    std::vector<std::string> _spawned;
};

TEST_F(PestMarkerTest, PestsGoWhereTheirSlotAndQueueTypesSendThem) {
    _director->InitLevel(LevelFixture::PathTo("l02", "v1"));
    _director->StartLevel();
    // Fourteen steps of a quarter second, enough to pass the last markers at time 3.
    Run(3.5f);
    EXPECT_TRUE(TookError("Queue Pest Marker must be used with a Pest Queue Track. Got types: PatronQueueTrack and "
                          "PatronQueueSession"));
    // Rat and pinchling come at time 1, the second rat from the spawning marker at time 2, and the
    // three beetles at time 3. The marker at time 2 without a pest and the one on the patrons'
    // track announce nobody.
    EXPECT_THAT(_spawned, ElementsAre("rat", "pinchling", "rat", "beetle", "beetle", "beetle"));

    const Handle<FakePest> rat = Find<VisitorSlotBehaviour>("S0")->Occupant().As<FakePest>();
    ASSERT_TRUE(rat);
    EXPECT_THAT(rat->TakeCalls(), ElementsAre("queued Own", "assigned S0"));
    EXPECT_EQ(rat->LevelSession(), _director->RootSession());
    EXPECT_EQ(rat->Config()->Key(), "rat");

    // Without a payment-targeted dispatcher on its slot, the thief waits in the map's queue of thieves.
    const std::vector<Handle<IVisitor>>& thieves = Find<VisitorQueueBehaviour>("Thieves")->Visitors();
    ASSERT_EQ(thieves.size(), 1u);
    // The marker's slot is remembered as a preference even though the pest waits in a queue that
    // belongs to no slot.
    EXPECT_EQ(thieves[0].As<IPest>()->PreferredSlot(), Find<VisitorSlotBehaviour>("S1"));

    // The spawned one is kept by its marker, and queued nowhere.
    const Ref<SpawnPestMarker> spawner =
        _director->RootSession()->Timeline()->Tracks()[0]->Markers()[2].As<SpawnPestMarker>();
    const Handle<FakePest> spawned = spawner->SpawnedPest().As<FakePest>();
    ASSERT_TRUE(spawned);
    EXPECT_NE(spawned, rat);
    EXPECT_EQ(spawned->Queue(), nullptr);
    // It still knows the door as the queue it would join, so spawning settles the destination
    // without enqueueing.
    EXPECT_EQ(spawned->PreferredQueue(), Find<VisitorQueueBehaviour>("Door"));
}

TEST_F(PestMarkerTest, AnOrderingPestDecidesItsOrderFromItsTracksItems) {
    _director->InitLevel(LevelFixture::PathTo("l02", "v1"));
    _director->StartLevel();
    Run(3.5f);
    TakeErrors();
    std::vector<std::vector<std::string>> decisions;
    for (const Handle<IVisitor>& waiting : Find<VisitorQueueBehaviour>("Door")->Visitors()) {
        // The queue holds visitors, so the way to the order placer leads through the component to
        // its neighbour on the same object.
        const Handle<FakeOrderPlacer> placer = waiting.As<Component>()->GetComponent<FakeOrderPlacer>();
        ASSERT_TRUE(placer);
        for (const std::vector<Ref<IItemDefinition>>& decision : placer->decisions) {
            decisions.push_back(Select(decision, [](const Ref<IItemDefinition>& item) { return item->Key(); }));
        }
    }
    // Three beetles wait; the one on the track without items decided nothing.
    EXPECT_EQ(Find<VisitorQueueBehaviour>("Door")->Visitors().size(), 3u);
    // The beetle whose marker sets no order still decides once, on an empty list. The one with the
    // Replace order keeps the marker's sequence and loses the unknown key: ale, nope, tonic
    // becomes ale, tonic.
    EXPECT_THAT(decisions,
                testing::UnorderedElementsAre(std::vector<std::string>{}, std::vector<std::string>{"ale", "tonic"}));
}

} // namespace

} // namespace Quill::Testing
