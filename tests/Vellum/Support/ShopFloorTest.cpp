/*
 * Builds a small shop floor from JSON held in memory and gives tests short calls to fill, merge,
 * order and read it. Open must come first, since it sets the catalog, station and mapper that the
 * other helpers use. Catalog keys are single letters, which lets Order take a string as a list of
 * items and Slots give the whole floor as three characters.
 */
#include "Vellum/Support/ShopFloorTest.h"

namespace Quill::Testing {

namespace {

// The attributes steer what the station accepts: A and D may lie in an empty slot, while B and H
// can only be added to an item there. Merges chain through the slot, so A, then B, then D gives C
// and then E.
constexpr const char* CatalogJson = R"({
    "$type": "ItemCatalogAsset",
    "definitions": [
        {"config": {"key": "A"}, "attributes": ["Gatherable", "Storable"]},
        {"config": {"key": "B"}, "attributes": ["Gatherable"]},
        {"config": {"key": "D"}, "attributes": ["Gatherable", "Storable"]},
        {"config": {"key": "H"}, "attributes": ["Modifier"]},
        {"config": {"key": "C"}, "attributes": ["Storable", "Servable", "Modifiable"]},
        {"config": {"key": "E"}, "attributes": ["Servable"]},
        {"config": {"key": "R"}, "attributes": ["Servable"]},
        {"key": "F"}, {"key": "G"}, {"key": "J"}, {"key": "K"}
    ],
    "recipes": [
        {"origin": {"key": "A"}, "modifier": {"key": "B"}, "result": {"key": "C"}},
        {"origin": {"key": "C"}, "modifier": {"key": "D"}, "result": {"key": "E"}},
        {"origin": {"key": "C"}, "modifier": {"key": "H"}, "result": {"key": "R"}},
        {"origin": {"key": "C"}, "modifier": {"key": "B"}, "result": {"key": "K"}},
        {"origin": {"key": "A"}, "modifier": {"key": "D"}, "result": {"key": "F"}, "mergeIntoLayer": true, "layer": 1},
        {"origin": {"key": "F"}, "modifier": {"key": "B"}, "result": {"key": "G"}, "mergeIntoLayer": true, "layer": 2},
        {"origin": {"key": "G"}, "modifier": {"key": "D"}, "result": {"key": "J"}, "mergeIntoLayer": true, "layer": 3}
    ]
})";

// The item's parts are split between the root, which can be picked, and "Body", which can be
// dragged. PlainPatron relies on this split when it looks for the item behind a drop.
constexpr const char* ItemJson = R"({
    "ItemDescriptor": {},
    "ItemBehaviour": {"itemDescriptor": "."},
    "BoxCollider2D": {},
    "TouchableBehaviour": {
        "colliders2D": ["."],
        "responders": [
            {"$type": "TapResponder"}, {"$type": "DragResponder"}, {"$type": "PickResponder", "targetRaycaster": {}}
        ]
    },
    "PickableBehaviour": {"touchReceiver": "."},
    "/Body": {
        "BoxCollider2D": {"enabled": false},
        "DraggableBehaviour": {"touchReceiver": "..", "dropZoneRaycaster": {"collider": "."}}
    }
})";

// The `preparerKey` has to equal the station's identifier in the floor below.
constexpr const char* SlotJson = R"({
    "BoxCollider2D": {},
    "DropZoneBehaviour": {"colliders2D": ["."]},
    "ItemSlot": {"isRoute": true, "preparerKey": "station", "dropZone": "."}
})";

// Has no outer braces, because Open adds them and puts further objects in front. Only the first
// slot calls the patron's Serve. The patron's object carries the order and the drop zone that
// PlainPatron looks for on itself.
constexpr const char* FloorJson = R"(
    "/Camera": {"position": [0, 0, -10], "Camera": {"main": true}},
    "/Station": {"position": [0, 50], "PlainStation": {"identifier": "station"}},
    "/Bin": {"TrashBin": {}, "PlainDiscarder": {"identifier": "discarder"}},
    "/Mapper": {"ItemCandidacyMapper": {"identifier": "map_item"}},
    "/Slot1": {"template": "@Slot", "position": [-2, 0], "ItemSlot": {"onItemFulfill": "/Patron:Serve"}},
    "/Slot2": {"template": "@Slot", "position": [0, 0]},
    "/Slot3": {"template": "@Slot", "position": [2, 0]},
    "/Patron": {
        "position": [0, 3],
        "BoxCollider2D": {},
        "DropZoneBehaviour": {"colliders2D": ["."]},
        "OrderBehaviour": {},
        "PlainPatron": {}
    }
)";

} // namespace

// The files must be in the store before the scene loads, as its slots use the "Slot" template and
// later items use "Item". The provider holds its own reference to the catalog. The steps give the
// new objects time for their first frame.
void ShopFloorTest::Open(const std::string& more) {
    AddFile("Catalog.json", CatalogJson);
    AddFile("Item.json", ItemJson);
    AddFile("Slot.json", SlotJson);
    _catalog = Global<AssetStore>().Load<ItemCatalogAsset>("Catalog")->Data();
    _catalog->Initialize();
    ItemCatalogUtility::SetActiveItemCatalogProvider([catalog = _catalog] { return catalog; });

    LoadGameScene(GameScene::Title, "{" + more + FloorJson + "}");
    Step(3);
    _station = Find<PlainStation>("Station");
    _mapper = Find<ItemCandidacyMapper>("Mapper");
}

// Goes straight to StoreItem, past CanAddItem, so even B, which isn't storable, can be laid in a
// slot. No frame has to pass.
Handle<IItem> ShopFloorTest::Store(const std::string& key, int slotNumber) {
    const Handle<IItem> item = Make(key);
    _station->StoreItem(item, Slot(slotNumber));
    return item;
}

// The result is made a frame after the merge starts, so the slot is read only after stepping.
Handle<IItem> ShopFloorTest::Merge(const std::string& key, int slotNumber) {
    Slot(slotNumber)->Prepare(Make(key));
    Step(2);
    return Slot(slotNumber)->Item();
}

// "AAC" gives three entries, two of them for A. The order has no placer, hence the null, and
// doesn't touch the patron's.
std::vector<Handle<IItem>> ShopFloorTest::Order(const std::string& keys) {
    const Handle<IOrder> order = SceneObject::Create("Order")->AddComponent<OrderBehaviour>();
    order->SetItems(Select(keys, [&](char key) { return MakePlainEntry(Kind({key}), order); }));
    order->OnPlaced(nullptr);
    return order->Items();
}

// An empty slot gives a dash, so each character's position is the slot's number: "A-C" means A in
// the first, nothing in the second and C in the third.
std::string ShopFloorTest::Slots() const {
    std::string keys;
    for (int number = 1; number <= 3; ++number) {
        const Handle<IItem> item = Slot(number)->Item();
        keys += item ? item->Definition()->Key() : "-";
    }
    return keys;
}

} // namespace Quill::Testing
