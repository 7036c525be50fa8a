/*
 * Checks items at the level of single objects: which types a state is found by, what an item's
 * config yields once loaded from JSON, and what the item bridge does with its view and price.
 * Configs are written as small asset files and loaded through the asset store, so references
 * between them are resolved on the way. Items come from Make, which the tests call after Open has
 * set up the counter.
 */
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Items/States/GameItemStates.h"
#include "FW2/Core/Items/Support/CounterTest.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Items/Views/ItemView.h"

namespace Quill::Testing {

namespace {

using ItemTest = CounterTest;

TEST_F(ItemTest, StatesAreFoundByTheTypesTheyRegister) {
    Open();
    const Handle<IItem> item = Make("A");
    // A state answers to its interface and to its concrete class: this one is found as
    // IStoredItemState and as StoredItemState. Code that asks for some other type gets false, even
    // while a similar state is present.
    item->AddState(New<StoredItemState>());
    item->AddState(New<ProcessingItemState>());
    EXPECT_TRUE(item->HasState<IStoredItemState>());
    EXPECT_TRUE(item->HasState<StoredItemState>());
    EXPECT_TRUE(item->HasState<IProcessingItemState>());
    EXPECT_TRUE(item->HasState<ProcessingItemState>());
    EXPECT_FALSE(item->HasState<ProcessingItemStateBase>()) << "A tool's own state is another kind.";
    EXPECT_FALSE(item->HasState<SpawnedItemStateBase>());
}

TEST_F(ItemTest, ContentGetsTheGamesConfigWithItsSkins) {
    AddFile("one.json", R"({"$type": "ItemConfigAsset", "key": "one", "recipeListComponents": [],
        "skins": [{"key": "plain"}, {"key": "default"}, {"key": "gold", "isDefault": true}, {"key": "silver", "isDefault": true}]})");
    AddFile("two.json", R"({"$type": "ItemConfigAsset", "key": "two", "skins": [{"key": "default"}],
        "recipeListComponents": [{"config": "@one"}]})");
    const Ref<ItemConfig> one = Global<AssetStore>().Load<ItemConfigAsset>("one")->Data().Cast<ItemConfig>();
    const Ref<ItemConfig> two = Global<AssetStore>().Load<ItemConfigAsset>("two")->Data().Cast<ItemConfig>();
    // Both "gold" and "silver" are flagged, so the order in the list decides. Config "two" flags
    // none and falls back to the skin keyed "default".
    EXPECT_EQ(one->GetDefaultSkin()->Key(), "gold") << "The first flagged skin wins over the one keyed default.";
    EXPECT_EQ(two->GetDefaultSkin()->Key(), "default");
    // Indices count from zero in list order: plain 0, default 1, gold 2, silver 3.
    EXPECT_EQ(one->GetSkinIndex("silver"), 3);
    // Starts at 0, a valid index, so the -1 below proves that a failed search writes to it.
    int index = 0;
    EXPECT_FALSE(one->TryGetSkinIndex("bronze", index));
    EXPECT_EQ(index, -1);
    EXPECT_THAT(one->GetRecipeListComponents(), IsEmpty());
    ASSERT_EQ(two->GetRecipeListComponents().size(), 1u);
    EXPECT_EQ(two->GetRecipeListComponents()[0]->Key(), "one");
}

TEST_F(ItemTest, AnItemAsksForTheViewOfItsDefaultSkin) {
    AddFile("items/V.json", R"({"$type": "ItemConfigAsset", "key": "V",
        "skins": [{"key": "default", "assets": {"View": "@LookV"}}]})");
    AddFile("LookV.json", R"({"ItemView": {}})");
    Open();
    const Handle<IItem> plain = Make("A");
    std::vector<std::string> asked;
    // Subscribed before InstantiateView, since the request for a view is passed on as an event and
    // a later listener could not hear it.
    plain.Cast<ItemBehaviourBridge>()->OnInstantiateViewAsObservable().Subscribe(
        this, [&asked](const AssetReference& view) { asked.push_back(view.Id()); });
    plain.Cast<ItemBehaviourBridge>()->InstantiateView();
    EXPECT_THAT(asked, IsEmpty()) << "A's skin has no view.";

    const Ref<ItemConfig> config = Global<AssetStore>().Load<ItemConfigAsset>("items/V")->Data().Cast<ItemConfig>();
    EXPECT_EQ(DefaultItemAsset(config, Constants::ItemAssetType::View).Id(), "LookV");
    // The default skin of V lists a View but no UI, and a missing kind gives an unset reference
    // instead of another asset.
    EXPECT_FALSE(DefaultItemAsset(config, Constants::ItemAssetType::UI).IsSet());
}

TEST_F(ItemTest, ThePriceSetterAddsAndTheViewRootHides) {
    Open();
    const Handle<ItemBehaviourBridge> item = Make("C").Cast<ItemBehaviourBridge>();
    EXPECT_FLOAT_EQ(item->Price(), 3.9f);
    // The amount is added to the current price: 3.9 + 2.0 = 5.9. A caller that repeats the call
    // raises the price again.
    item->SetPrice(2.0f);
    EXPECT_FLOAT_EQ(item->Price(), 5.9f);
    item->SetActive(false);
    EXPECT_FALSE(item->ViewRoot()->IsActiveSelf());
    item->SetActive(true);
    EXPECT_TRUE(item->ViewRoot()->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing
