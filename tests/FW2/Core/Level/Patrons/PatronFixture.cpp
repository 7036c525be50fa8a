/*
 * Builds a one-slot level out of JSON files and drives it frame by frame for the patron tests.
 * SetUp writes the files, boots the game, loads the scene and subscribes to the session's signals;
 * Begin starts the level and stores its session, which Patron, and through it Arrive, read. So a
 * test calls SetUp, then Begin, then the rest. Signals and phase changes land in one list in the
 * order they are raised.
 */
#include "FW2/Core/Level/Patrons/PatronFixture.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

namespace Quill::Testing {

namespace {

// Events are wired as strings that name an object and a method. The view takes the longest way:
// onInstantiateView starts LoadTemplate, the loader reports to OnTemplateLoaded, and
// onInstantiated passes the new view back to the patron's AssignView. Renaming an object or a
// method here breaks that chain.
constexpr const char* PatronTemplateJson = R"json({
  "PatronBehaviour": {
    "waypointMover": ".", "viewRoot": "View", "perkRoot": "Perks",
    "onInitialized": [".:PatienceBehaviour.AttachToPatron", ".:OrderBehaviourBridge.AttachToPatron"],
    "onInstantiateView": "View:PatronViewInstantiator.LoadTemplate"
  },
  "WaypointMover": {"movement": {"$type": "WaypointSpeedMovement"}},
  "PatienceBehaviour": {},
  "OrderBehaviourBridge": {"orderItemAsset": "@templates/OrderItem"},
  "PatronPhaseEvents": {"patronBehaviour": ".", "waiting": "Flags/Waiting:SetActive(true)",
                        "exited": "Flags/Exited:SetActive(true)"},
  "PatronMoodEvents": {"patronBehaviour": ".", "angry": "Flags/Angry:SetActive(true)"},
  "/Flags": {"/Waiting": {"active": false}, "/Exited": {"active": false}, "/Angry": {"active": false}},
  "/View": {
    "PatronViewInstantiator": {"owner": "..", "onInstantiated": "..:AssignView"},
    "AssetReferenceGameObjectLoader": {"mode": "Manual", "onAssetLoadedEvent": ".:OnTemplateLoaded"}
  },
  "/Perks": {}
})json";

constexpr const char* PatronViewJson = R"({
  "PatronView": {"patronAnimator": "."},
  "PatronAnimator": {}
})";

constexpr const char* OrderItemJson = R"({"ItemDescriptor": {}, "ItemBehaviourBridge": {"itemDescriptor": "."}})";

} // namespace

void PatronFixture::SetUp() {
    AddFile("templates/TestPatron.json", PatronTemplateJson);
    AddFile("templates/TestPatronView.json", PatronViewJson);
    AddFile("templates/OrderItem.json", OrderItemJson);
    AddFile("config/test/items.json", R"({"$type": "ItemCatalogAsset", "definitions": [{"key": "tonic"}]})");
    // Minimum and maximum waiting time are equal, which leaves no chance in how long the patron
    // waits.
    AddFile("config/test/patrons.json", R"({"$type": "PatronCatalogAsset", "definitions": [
      {"startingLevel": 1, "config": {"key": "maple", "movementSpeed": 4, "waitingTimeMin": 8, "waitingTimeMax": 8,
       "spineDirection": "FacingRight",
       "skins": [{"key": "default", "isDefault": true,
                  "assets": {"Gameplay": "@templates/TestPatron", "View": "@templates/TestPatronView"}}]}}]})");
    // The marker's keys, maple and tonic, must match those in the two catalogs above.
    AddFile("config/chapters/c01/l03_timeline.json", R"({
      "$type": "LevelTimeline",
      "tracks": [{"$type": "PatronQueueTrack", "queueId": 0, "useAssets": true,
                  "itemCatalogAsset": "@config/test/items", "patronCatalogAsset": "@config/test/patrons",
                  "markers": [{"$type": "QueuePatronMarker", "time": 1, "setPatron": true, "patronKey": "maple",
                               "setOrder": true, "itemKeys": ["tonic"]}]}]})");
    BootGame();
    LoadGameScene(GameScene::VenueGameplay, R"({
      "/Level": {"LevelDirector": {"map": "/Map"}},
      "/Map": {"LevelMap": {"visitorSlots": ["/S0"], "visitorQueues": ["/Door"]}},
      "/Door": {"VisitorQueueBehaviour": {}},
      "/S0": {"position": [0, 0],
              "VisitorSlotBehaviour": {"preferredEntryPoint": "In", "preferredExitPoint": "Out"},
              "StandardVisitorDispatcher": {"visitorSlot": ".", "priorityQueue": "Own", "preferredQueues": ["/Door"]},
              "/Own": {"VisitorQueueBehaviour": {}},
              "/In": {"position": [-4, 0], "WaypointBehaviour": {}},
              "/Out": {"position": [4, 0], "WaypointBehaviour": {}}}})");
    _director = Find<LevelDirector>("Level");
    // The signal type appears only as a template argument and cannot be deduced, hence the
    // explicit operator() calls below.
    const auto note = [this]<class Signal>(const char* text) {
        GameSessionEventBroadcaster::Subscribe<Signal>(this, [this, text] { _heard.push_back(text); });
    };
    note.operator()<OnPatronEnteredEventData>("entered");
    note.operator()<OnPatronOrderedEventData>("ordered");
    note.operator()<OnPatronServedEventData>("served");
    note.operator()<OnPatronUnservedEventData>("unserved");
    note.operator()<OnPatronExitedEventData>("exited");
    note.operator()<TriggerFailFlagEventData>("fail");
    // The patron does not exist yet, so its phases can be subscribed to only once its spawning is
    // announced.
    GameSessionEventBroadcaster::Subscribe<OnPatronSpawnedEventData>(this, [this](const OnPatronSpawnedEventData& e) {
        _patronSubscriptions += e.patron->OnPhaseChangedAsObservable().Subscribe(
            this, [this](const Handle<IPatron>& patron) { _heard.push_back(Format("phase {0}", patron->Phase())); });
    });
}

void PatronFixture::Begin(const std::string& variantKey) {
    _director->InitLevel(LevelFixture::PathTo("l03", variantKey));
    _director->StartLevel();
    _session = _director->RootSession();
}

// The latest patron, or null while none has spawned. Needs the session from Begin.
Handle<PatronBehaviour> PatronFixture::Patron() const {
    const std::vector<Handle<IPatron>>& spawned = _session->SpawnedPatrons();
    return spawned.empty() ? nullptr : spawned.back().As<PatronBehaviour>();
}

Handle<PatronBehaviour> PatronFixture::Arrive() {
    // At most 40 frames of 0.25 seconds, so 10 seconds. The patron is due after about two: one
    // until the marker, and one to walk 4 units at speed 4.
    for (int frame = 0; frame < 40; ++frame) {
        // Waiting is not enough by itself: the order must also exist and be placed, or callers
        // would read an unfinished one.
        if (Patron() && Patron()->Phase() == Constants::PatronPhase::Waiting && Patron()->Order() &&
            Patron()->Order()->IsPlaced()) {
            return Patron();
        }
        Step(1, Frame);
    }
    // Records a failure without stopping the test, so a caller may still get a patron that is not
    // ready, or null.
    ADD_FAILURE() << "The patron did not sit down to order.";
    return Patron();
}

// Needs a patron with an order. Time does not advance here; run some frames for the patron to
// react.
void PatronFixture::Serve(const Handle<PatronBehaviour>& patron) {
    for (const Handle<IItem>& item : patron->Order()->Items()) {
        item->AddState(New<FulfilledItemState>());
    }
}

Handle<SceneObject> PatronFixture::Spawn(const std::string& name) {
    const AssetOperationOf<SceneObject> operation = AssetReference("templates/" + name).InstantiateAsync();
    EXPECT_TRUE(StepUntil([&operation] { return operation.IsDone(); }, 10));
    return operation.Result();
}

} // namespace Quill::Testing
