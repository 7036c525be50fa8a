/*
 * Builds the catalog, item templates and scene of a small game out of JSON text, then makes,
 * stores and reads items on its counter. Open has to run first: it boots the game, adds the files,
 * makes the catalog active, loads the scene and finds the counter that Make and Store work on.
 * Kind looks items up in the active catalog, Make spawns them through the counter, and Store and
 * Slots reach the scene's slots by number.
 */
#include "FW2/Core/Items/Support/CounterTest.h"

#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Level/Orders/ItemOrderFulfiller.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

namespace Quill::Testing {

namespace {

struct ItemKind {
    const char* key;
    const char* attributes;
};

constexpr ItemKind Kinds[] = {
    {"A", R"(["Gatherable", "Storable"])"},
    {"B", R"(["Gatherable"])"},
    {"D", R"(["Gatherable", "Storable"])"},
    {"H", R"(["Modifier"])"},
    {"C", R"(["Storable", "Servable", "Modifiable", "Discardable"])"},
    {"E", R"(["Servable"])"},
    {"R", R"(["Servable"])"},
    // Their templates are broken: X has no item, and Y makes an A.
    {"X", R"(["Gatherable"])"},
    {"Y", R"(["Gatherable"])"},
};

std::string ItemTemplateJson(const std::string& key) {
    // X stays in the catalog and has a config, but its template is an empty object with neither a
    // descriptor nor a bridge.
    if (key == "X") {
        return "{}";
    }
    const std::string madeKey = key == "Y" ? "A" : key;
    // The price counts from A as 1, and ".9" is appended as text: C gives 3, written 3.9. Y costs
    // 1.9 like A, because madeKey is already swapped here. Keys must start with a capital letter
    // for this to hold.
    const int price = madeKey[0] - 'A' + 1;
    return R"({"template": "@Item", "ItemDescriptor": {"itemConfig": "@items/)" + madeKey +
           R"("}, "ItemBehaviourBridge": {"price": )" + std::to_string(price) + ".9}}";
}

std::string ItemConfigJson(const std::string& key) {
    // The "Gameplay" asset must match the name under which Open adds the template, "Item" plus the
    // key.
    return R"({"$type": "ItemConfigAsset", "key": ")" + key +
           R"(", "skins": [{"key": "default", "assets": {"Gameplay": "@Item)" + key + R"("}}]})";
}

// C is the result of the first recipe and the origin of the other two, so the modifier decides
// whether it becomes E or R.
constexpr const char* RecipesJson = R"([
    {"origin": "@items/A", "modifier": "@items/B", "result": "@items/C"},
    {"origin": "@items/C", "modifier": "@items/D", "result": "@items/E"},
    {"origin": "@items/C", "modifier": "@items/H", "result": "@items/R"}
])";

constexpr const char* ItemJson = R"({
    "ItemDescriptor": {},
    "ItemBehaviourBridge": {"itemDescriptor": ".", "viewRoot": "Look"},
    "BoxCollider2D": {},
    "TouchableBehaviour": {
        "colliders2D": ["."],
        "responders": [
            {"$type": "TapResponder"}, {"$type": "DragResponder"}, {"$type": "PickResponder", "targetRaycaster": {}}
        ]
    },
    "TappableBehaviour": {"touchReceiver": "."},
    "PickableBehaviour": {"touchReceiver": "."},
    "/Look": {},
    "/Body": {
        "BoxCollider2D": {"enabled": false},
        "DraggableBehaviour": {"touchReceiver": "..", "dropZoneRaycaster": {"collider": "."}}
    }
})";

constexpr const char* ButtonJson = R"({
    "BoxCollider2D": {},
    "TouchableBehaviour": {"colliders2D": ["."], "responders": [{"$type": "TapResponder"}]},
    "TappableBehaviour": {"touchReceiver": "."}
})";

constexpr const char* SupplyJson = R"({
    "ItemSupply": {"preparerKey": "counter", "customItemRoot": "Stock"},
    "/Stock": {"position": [0, 100]},
    "/Handle": {"template": "@Button", "TappableBehaviour": {"onTapEnd": "..:Supply"}}
})";

constexpr const char* SlotJson = R"({
    "BoxCollider2D": {},
    "DropZoneBehaviour": {"colliders2D": ["."]},
    "ItemSlot": {"isRoute": true, "preparerKey": "counter", "dropZone": "."},
    "ItemOrderFulfiller": {}
})";

// A fragment, not a whole object: each entry ends with a comma, since Open puts the input object
// after it.
constexpr const char* FloorJson = R"(
    "/Camera": {"position": [0, 0, -10], "Camera": {"main": true}},
    "/Slot1": {"template": "@Slot", "position": [-2, 0]},
    "/Slot2": {"template": "@Slot", "position": [0, 0]},
    "/Slot3": {"template": "@Slot", "position": [2, 0]},
    "/Crate": {"template": "@Supply", "position": [-2, -2], "ItemSupply": {"itemConfig": "@items/A"}},
    "/Jar": {"template": "@Supply", "position": [0, -2], "ItemSupply": {"itemConfig": "@items/B"}},
    "/OtherJar": {"template": "@Supply", "position": [2, -2], "ItemSupply": {"itemConfig": "@items/B"}},
)";

std::string CatalogJson() {
    std::string definitions;
    for (const ItemKind& kind : Kinds) {
        const std::string key = kind.key;
        // The comma goes before each definition but the first, told by the string still being
        // empty.
        definitions += std::string(definitions.empty() ? "" : ",") + R"({"config": "@items/)" + key +
                       R"(", "attributes": )" + kind.attributes + "}";
    }
    return std::string(R"({"$type": "ItemCatalogAsset", "definitions": [)") + definitions + R"(], "recipes": )" +
           RecipesJson + "}";
}

} // namespace

void CounterTest::Open(const std::string& more, const std::string& counterFields, const std::string& processor) {
    BootGame();
    AddFile("Catalog.json", CatalogJson());
    AddFile("Item.json", ItemJson);
    AddFile("Button.json", ButtonJson);
    AddFile("Supply.json", SupplyJson);
    AddFile("Slot.json", SlotJson);
    // The catalog refers to these configs by path, so they are added before it is loaded below.
    for (const ItemKind& kind : Kinds) {
        AddFile("Item" + std::string(kind.key) + ".json", ItemTemplateJson(kind.key));
        AddFile("items/" + std::string(kind.key) + ".json", ItemConfigJson(kind.key));
    }
    _catalog = Global<AssetStore>().Load<ItemCatalogAsset>("Catalog")->Data();
    _catalog->Initialize();
    UseCatalog();

    const std::string counter =
        R"("/Counter": {"position": [0, 50], "ItemOrderPreparer": {"identifier": "counter")" + counterFields + "}},";
    const std::string input = R"("/Input": {"InputController": {"touchProcessors": [{"$type": ")" + processor +
                              R"(", "raycaster": {"$type": "TouchableRaycaster2D"}}]}})";
    // The pieces before `input` end with a comma and `input` has none, so a further piece belongs
    // before it.
    LoadGameScene(GameScene::Title, "{" + more + counter + FloorJson + input + "}");
    Step(3);
    _counter = Find<ItemOrderPreparer>("Counter");
}

void CounterTest::UseCatalog() {
    // The lambda holds its own reference to the catalog instead of capturing `this`, so the
    // provider doesn't depend on the fixture's lifetime.
    ItemCatalogUtility::SetActiveItemCatalogProvider([catalog = _catalog] { return catalog; });
}

Ref<IItemDefinition> CounterTest::Kind(const std::string& key) const {
    // Asks the active catalog, not `_catalog`: once a level has put in its own, the definitions
    // come from there until UseCatalog is called.
    return ItemCatalogUtility::GetActiveItemCatalogInstance()->GetItem(key);
}

Handle<IItem> CounterTest::Make(const std::string& key) {
    // The spawn is started before the step and its result read after it.
    Task<Handle<IItem>> spawn = _counter->SpawnItem(Kind(key));
    Step();
    return spawn.Result();
}

Handle<IItem> CounterTest::Store(const std::string& key, int slotNumber) {
    // Make steps the game, so filling three slots also moves it on by three frames.
    const Handle<IItem> item = Make(key);
    _counter->StoreItem(item, Slot(slotNumber));
    return item;
}

std::string CounterTest::Slots() const {
    std::string keys;
    for (int number = 1; number <= 3; ++number) {
        const Handle<IItem> item = Slot(number)->Item();
        // An empty slot still adds a character, so with one-letter keys the position in the text
        // gives the slot.
        keys += item ? item->Definition()->Key() : "-";
    }
    return keys;
}

void CounterTest::TapAndSettle(const std::string& target, int frames) {
    _finger.Tap(target);
    Step(frames);
}

} // namespace Quill::Testing
