/*
 * Covers two ways of waiting for loaded objects: a group that reports itself initialized when its
 * loaders are done, and a binder that makes a subview from a loaded template and binds it whenever
 * the host shows it.
 */
#include "FW2/Core/Widgets/AsyncObjectLoaders.h"
#include "Support/EngineTest.h"
#include "Trellis/AssetManagement/StandardLoaders.h"

namespace Quill::FW2 {

namespace {

class AsyncObjectLoadersTest : public Testing::EngineTest {};

TEST_F(AsyncObjectLoadersTest, AGroupReportsOnceEveryLoadHasArrived) {
    AddFile("templates/Badge.json", R"({"/Art": {}})");
    LoadScene(R"json({"/Empty": {"AsyncObjectLoaders": {}},
      "/Art": {"AsyncObjectLoaders": {"loaders": ["One", "Two"]},
        "/One": {"AssetReferenceGameObjectLoader": {"assetToLoad": "@templates/Badge"}},
        "/Two": {"AssetReferenceGameObjectLoader": {"assetToLoad": "@templates/Badge"}}}})json");
    const Handle<AsyncObjectLoaders> empty = Find<AsyncObjectLoaders>("Empty");
    empty->LoadAssets();
    // A group without loaders does not report at once: it is still uninitialized after one frame
    // and initialized after a further 0.05 s.
    Step(1);
    EXPECT_FALSE(empty->IsInitialized());
    StepSeconds(0.05f);
    EXPECT_TRUE(empty->IsInitialized());

    const Handle<AsyncObjectLoaders> art = Find<AsyncObjectLoaders>("Art");
    art->Load();
    ASSERT_TRUE(StepUntil([&] { return art->IsInitialized(); }));
    EXPECT_TRUE(Find<AsyncRuntimeAssetLoader>("Art/One")->IsAssetLoaded());
    EXPECT_TRUE(Find<AsyncRuntimeAssetLoader>("Art/Two")->IsAssetLoaded());
}

TEST_F(AsyncObjectLoadersTest, ALoadedViewIsBoundAtEachShowAndReplacedByTheNext) {
    AddFile("templates/Card.json", R"({"UIView": {"isHidden": true}})");
    LoadScene(R"json({"/Host": {"UIView": {}, "UIViewSceneObjectSubviewBinder": {"view": "."}}})json");
    const Handle<UIViewSceneObjectSubviewBinder> binder = Find<UIViewSceneObjectSubviewBinder>("Host");
    int bound = 0;
    binder->OnBindAssetAsObservable().Subscribe(this, [&] { ++bound; });
    const Handle<Object> card = Global<AssetStore>().Load<SceneObject>("templates/Card");
    // The template's view starts hidden, so making the subview binds nothing yet and the count
    // stays 0.
    binder->OnSceneObjectLoaded(nullptr, card);
    const Handle<UIView> first = binder->Subview();
    ASSERT_TRUE(first);
    EXPECT_EQ(bound, 0);
    const Handle<UIView> host = Find<UIView>("Host");
    host->Show(first);
    // Hiding in between makes the second Show a new one, hence two bindings.
    host->Hide(first);
    host->Show(first);
    EXPECT_EQ(bound, 2);

    binder->OnSceneObjectLoaded(nullptr, card);
    // The replaced view is checked a frame later, when its handle has turned false.
    Step();
    EXPECT_FALSE(first);
    EXPECT_NE(binder->Subview(), first);
}

} // namespace

} // namespace Quill::FW2
