/*
 * Checks how an item's view flies to a target, how its host decides its place and scale, and when
 * a skin loader loads its look. The tests build on the counter scene and add views to it: one with
 * an animator and a sub-view, one without, and an order entry. A view has to be given its item or
 * other host through OnInstantiate before it flies or takes on that host's offsets.
 */
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Items/Support/CounterTest.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "Trellis/AssetManagement/StandardLoaders.h"

namespace Quill::Testing {

namespace {

class ItemViewTest : public CounterTest {
protected:
    // Look.json is added before Open, because the scene it loads uses that file as a template.
    // "Look" has an animator, which starts inactive, and "Plain" has none.
    void OpenWithViews() {
        AddFile("Look.json", R"({"ItemView": {"animator": "Flight", "orderPositionOffset": [1, 2],
            "orderScaleOffset": 0.5, "recipeScaleOffset": 1},
            "/Flight": {"active": false, "ItemAnimator": {"arcHeight": 1}}, "/Part": {"SubItemView": {"scaleOffset": 3}}})");
        Open(R"("/Look": {"template": "@Look", "position": [0, 0]},
            "/Plain": {"ItemView": {}},
            "/Target": {"position": [3, 0]}, "/Elsewhere": {"position": [-3, 0]},
            "/Entry": {"OrderItemView": {}},)");
    }
};

TEST_F(ItemViewTest, AServedItemFliesInAnArcAndShrinks) {
    OpenWithViews();
    const Handle<ItemView> view = Find<ItemView>("Look");
    const Handle<IItem> item = Make("C");
    view->OnInstantiate(item);
    int started = 0;
    Find<ItemAnimator>("Look/Flight")->OnFlyStartedAsObservable().Subscribe(this, [&started] { ++started; });
    bool landed = false;
    view->FlyTo(Find<Transform>("Target"), [&landed] { landed = true; });
    EXPECT_TRUE(Find<ItemAnimator>("Look/Flight")->IsAnimating());
    EXPECT_TRUE(item.Cast<ItemBehaviourBridge>()->ViewRoot()->IsActiveSelf());
    // Asked for while the first flight is under way. The view must still end at Target, at x = 3,
    // and not at Elsewhere, at x = -3.
    Find<ItemAnimator>("Look/Flight")->AnimateToPosition(view->GetTransform(), Find<Transform>("Elsewhere"));
    EXPECT_EQ(started, 2) << "The second request is announced, but changes nothing.";

    float highest = 0.0f;
    // At most 30 steps of 0.02 seconds, or 0.6 seconds in all, so a flight that never lands fails
    // the test instead of hanging it.
    for (int frame = 0; frame < 30 && !landed; ++frame) {
        Step(1, 0.02f);
        highest = std::max(highest, view->GetTransform()->Position().y);
    }
    EXPECT_TRUE(landed);
    // The arc's height is 1, but the view is sampled once a frame and may miss the very top, hence
    // the lower bound.
    EXPECT_GT(highest, 0.9f) << "It rose by about the arc's height half way.";
    EXPECT_EQ(view->GetTransform()->Position(), Vec3(3, 0, 0));
    EXPECT_EQ(view->GetTransform()->LocalScale(), Vec3(0.72f));
    EXPECT_FALSE(Find<SceneObject>("Look/Flight")->IsActiveSelf());
    EXPECT_FALSE(item.Cast<ItemBehaviourBridge>()->ViewRoot()->IsActiveSelf());
}

TEST_F(ItemViewTest, OnlyAGameItemFliesAndWithoutAnAnimatorItLandsAtOnce) {
    OpenWithViews();
    const Handle<ItemView> plain = Find<ItemView>("Plain");
    bool landed = false;
    // No OnInstantiate has been called yet, so the callback must not run. The same flag then
    // serves for the second flight.
    plain->FlyTo(Find<Transform>("Target"), [&landed] { landed = true; });
    EXPECT_FALSE(landed) << "It shows no item.";
    const Handle<IItem> item = Make("C");
    plain->OnInstantiate(item);
    plain->FlyTo(Find<Transform>("Target"), [&landed] { landed = true; });
    EXPECT_TRUE(landed);
    EXPECT_FALSE(item.Cast<ItemBehaviourBridge>()->ViewRoot()->IsActiveSelf());
}

TEST_F(ItemViewTest, EachHostPlacesTheViewItsOwnWay) {
    OpenWithViews();
    const Handle<ItemView> view = Find<ItemView>("Look");
    const Handle<SubItemView> part = Find<SubItemView>("Look/Part");
    view->OnInstantiate(Make("C"));
    part->OnInstantiate(view);
    EXPECT_EQ(part->GetTransform()->LocalScale(), Vec3(1.0f)) << "On the floor the parts stay as drawn.";

    // The handle is null: its type alone picks the overload for a recipe list host.
    view->OnInstantiate(Handle<RecipeListItemView>());
    EXPECT_EQ(view->GetTransform()->LocalScale(), Vec3(240.0f));
    const Handle<OrderItemView> entry = Find<OrderItemView>("Entry");
    view->OnInstantiate(entry);
    // These are the orderPositionOffset and orderScaleOffset from Look.json.
    EXPECT_EQ(view->GetTransform()->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(view->GetTransform()->LocalScale(), Vec3(0.5f));
    // The part is instantiated again because its scale depends on the view's present host. Under
    // the order entry it takes its scaleOffset of 3, where the same call left it at 1 for a game
    // item.
    part->OnInstantiate(view);
    EXPECT_EQ(part->GetTransform()->LocalScale(), Vec3(3.0f));
}

} // namespace

} // namespace Quill::Testing

namespace Quill::Testing {

namespace {

// The two objects differ only in their level. With a tool key of "nothing", the one for Level1
// loads its asset and stays active, while the one for Level2 is switched off.
TEST_F(ItemViewTest, AToolMatchedLookLoadsOnlyForTheFirstLevelWhenTheToolIsUnknown) {
    AddFile("Variant.json", R"({"Text": {}})");
    Open(R"(
        "/First": {"AssetReferenceGameObjectLoader": {"assetToLoad": "@Variant"},
                   "ItemSkinLoader": {"level": "Level1", "toolKey": "nothing", "loader": "."}},
        "/Second": {"AssetReferenceGameObjectLoader": {"assetToLoad": "@Variant"},
                    "ItemSkinLoader": {"level": "Level2", "toolKey": "nothing", "loader": "."}},)");
    Step(2);
    EXPECT_TRUE(Find<AssetReferenceGameObjectLoader>("First")->IsAssetLoaded());
    EXPECT_TRUE(Find<SceneObject>("First")->IsActiveSelf());
    EXPECT_FALSE(Find<SceneObject>("Second")->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing
