/*
 * Builds the shop that the order tests share and seats patrons in it. OpenShop writes the
 * templates, opens the counter scene, starts a level and keeps its session. Seat needs that
 * session, so it can be called only after OpenShop. It then links a patron with its items, order,
 * patience and seat.
 */
#include "FW2/Core/Items/Orders/OrderTest.h"

#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"

namespace Quill::Testing {

namespace {

// The order sits on a child object, which is why OrderOf searches the children, while patience is
// on the patron itself. The collider serves both as a tap target and as a drop zone, so the same
// patron works with either input processor.
constexpr const char* PatronJson = R"({
    "BoxCollider2D": {},
    "DropZoneBehaviour": {"colliders2D": ["."]},
    "TouchableBehaviour": {"colliders2D": ["."], "responders": [{"$type": "TapResponder"}]},
    "TappableBehaviour": {"touchReceiver": ".", "onTapEnd": ".:Tapped"},
    "/Order": {"OrderBehaviourBridge": {"orderItemAsset": "@Entry", "restorationTag": "order"}},
    "PatienceBehaviour": {},
    "TestPatron": {},
    "TestTipper": {"percentTip": 0.1, "valueTip": 4, "bonusTip": 2}
})";

// A tap on the coins calls Collect on the parent's PaymentHandler.
constexpr const char* SeatJson = R"({
    "VisitorSlotBehaviour": {},
    "PaymentHandler": {"view": "Coins"},
    "/Coins": {"template": "@Button", "position": [0, 1.2], "PaymentView": {},
               "TappableBehaviour": {"onTapEnd": "..:PaymentHandler.Collect"}}
})";

} // namespace

// The text in "more" is appended to scene members that already end in a comma, so it should end in
// one too, as in "/Bin": {...}, for example. The template files are added first because the scene
// refers to them by name.
void OrderTest::OpenShop(const std::string& more, const std::string& processor) {
    AddFile("Patron.json", PatronJson);
    AddFile("Seat.json", SeatJson);
    AddFile("Entry.json", R"({"ItemDescriptor": {}, "ItemBehaviourBridge": {"itemDescriptor": "."}})");
    Open(R"(
        "/Mapper": {"ItemCandidacyMapper": {"identifier": "map_item"}},
        "/Level": {"LevelDirector": {}},
        "/Gameplay": {"VenueGameplayController": {"levelDirector": "/Level"}},
        "/Box": {"template": "@Supply", "position": [4, -2], "ItemSupply": {"itemConfig": "@items/D"}},
        "/MapleSeat": {"template": "@Seat", "position": [0, 3]},
        "/Maple": {"template": "@Patron", "position": [0, 3]},
        "/OtherSeat": {"template": "@Seat", "position": [-4, 3]},
        "/Other": {"template": "@Patron", "position": [-4, 3]},)" +
             more,
         "", processor);
    const Handle<LevelDirector> director = Find<LevelDirector>("Level");
    director->InitLevel(ReadJson<Ref<LevelDefinitionPath>>(Json::MakeObject(
        {{"seasonKey", SampleSeasonKey}, {"chapterKey", "c01"}, {"levelKey", "l01"}, {"variantKey", "v1"}})));
    director->StartLevel();
    // Read after the level has started; Seat and Progress both depend on it.
    _session = director->RootSession();
    UseCatalog();
    Step();
}

Handle<TestPatron> OrderTest::Seat(const std::string& name, const std::string& keys) {
    const Handle<TestPatron> patron = Find<TestPatron>(name);
    // Whatever the name, the patron gets Maple's config, so "Other" has the same patience and the
    // tests can compare the two.
    patron->SetConfig(Global<AssetStore>().Load<PatronConfigAsset>("config/patrons/maple")->Data());
    // One character stands for one item, and repeats count: "CEE" orders a C and two Es.
    patron->Initialize(_session, Select(keys, [this](char key) { return Kind({key}); }));
    OrderOf(name)->AttachToPatron(patron);
    PatienceOf(name)->AttachToPatron(patron);
    // Comes last, so order and patience are already attached when the patron takes its seat.
    patron->Visit(Find<VisitorSlotBehaviour>(name + "Seat"));
    return patron;
}

} // namespace Quill::Testing
