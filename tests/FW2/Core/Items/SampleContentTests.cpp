/*
 * Runs the game's real first-chapter items through a counter, a slot and a bin, as a check that
 * the content data and templates fit the code. The catalog is initialized and made the active one
 * before the scene loads; then every definition is spawned, two of the results are merged, and the
 * product is thrown away.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Items/Preparation/ItemOrderPreparer.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Level/Slots/ItemSlotBridge.h"
#include "FW2/Support/GameTest.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

namespace Quill::Testing {

namespace {

using SampleItemsTest = GameTest;

TEST_F(SampleItemsTest, TheFirstChaptersItemsAreMadeAndMergedFromTheirTemplates) {
    BootGame();
    const Ref<IItemCatalog> catalog = Chapter()->Config()->Items();
    ASSERT_TRUE(catalog);
    catalog->Initialize();
    ASSERT_TRUE(catalog->IsInitialized());
    // The lambda holds its own reference, so the catalog lives as long as the provider does.
    ItemCatalogUtility::SetActiveItemCatalogProvider([catalog] { return catalog; });
    LoadGameScene(GameScene::Title, R"({
        "/Counter": {"ItemOrderPreparer": {"identifier": "counter"}},
        "/Slot": {"template": "@templates/items/slot"},
        "/Bin": {"template": "@templates/items/bin"}
    })");
    Step(2);
    const Handle<ItemOrderPreparer> counter = Find<ItemOrderPreparer>("Counter");
    std::vector<Task<Handle<IItem>>> spawns;
    // All spawns start before the first step, and the tasks keep the catalog's order. The fixed
    // indices below therefore depend on that order: items 0 and 1 must be the pair that makes a
    // tonic, and item 3 the one priced at 4.
    for (const Ref<IItemDefinition>& definition : catalog->Items()) {
        spawns.push_back(counter->SpawnItem(definition));
    }
    Step();
    for (const Task<Handle<IItem>>& spawn : spawns) {
        EXPECT_TRUE(spawn.Result().Is<ItemBehaviourBridge>());
    }
    EXPECT_FLOAT_EQ(spawns[3].Result().Cast<ItemBehaviourBridge>()->Price(), 4.0f);

    counter->StoreItem(spawns[0].Result(), Find<ItemSlotBridge>("Slot"));
    counter->AddItem(spawns[1].Result(), Find<ItemSlotBridge>("Slot"));
    Step(2);
    const Handle<IItem> tonic = Find<ItemSlotBridge>("Slot")->Item();
    EXPECT_EQ(tonic->Definition()->Key(), "tonic");
    Find<ItemSlotBridge>("Slot")->Discard();
    Find<ItemSlotBridge>("Slot")->Discard();
    EXPECT_TRUE(tonic->HasState<IDiscardedItemState>()) << "Two taps on the slot throw the tonic in the bin.";
}

} // namespace

} // namespace Quill::Testing
