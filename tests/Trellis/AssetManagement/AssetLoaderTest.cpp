/*
 * Runs asset loaders in small scenes and checks three things: when they load, what they announce,
 * and how many loads they still hold. `Watch` builds the scene and writes what the loader
 * announces into `heard`, while `Held` asks the asset system for the unreleased loads of one jar.
 * Changing the screen's size between loads makes a variant loader switch from the small jar to the
 * large one. The tests destroy the loader or unload it to see that the counts return to zero.
 */
#include "Engine/Graphics/Screen.h"
#include "Support/EngineTest.h"
#include "Trellis/AssetManagement/StandardBinders.h"
#include "Trellis/AssetManagement/StandardLoaders.h"
#include "Trellis/Core/ReleaseOnDestroy.h"

namespace Quill::Trellis {

namespace {

class AssetLoaderTest : public Testing::EngineTest {
protected:
    AssetLoaderTest() {
        AddFile("jars/small.json", "{}");
        AddFile("jars/large.json", "{}");
        AddFile("jars/label.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"/>)");
        // Below the 1000 pixels at which the variant loader turns to the large jar.
        Screen::SetSize(500, 500);
    }

    // `fields` is put inside the component's braces after a comma, so it must hold at least one
    // JSON member.
    void MakeLoader(const std::string& fields) {
        Watch(R"("AssetReferenceGameObjectLoader": {"assetToLoad": "@jars/small", )" + fields + "}");
    }

    /// Loads the large jar on a screen above 1000 pixels, and otherwise the small one.
    void MakeVariantLoader(const std::string& style) {
        // The first and third entries have no evaluator and so tie on a small screen, where the
        // earlier one, the small jar, is chosen. On a large screen the second holds too, and its
        // weight of 2 wins.
        Watch(R"("AssetReferenceGameObjectVariantLoader": {"mode": "Manual", "style": ")" + style +
              R"(", "assetToLoad": [
            {"asset": "@jars/small"},
            {"asset": "@jars/large", "evaluator":
                {"$type": "ScreenDimensionEvaluator", "operator": "GreaterThan", "value": 1000, "weight": 2}},
            {"asset": "@jars/large"}]})");
    }

    // Loads the scene before subscribing, so `heard` misses whatever is announced while the scene
    // wakes. It is not cleared here either; a test that loops clears it between rounds.
    void Watch(const std::string& component) {
        LoadScene(R"({"/Shelf": {"GameObjectBinder": {"inheritLayer": true}, "layer": "UI", )" + component + "}}");
        loader = Find<AsyncRuntimeAssetLoader>("Shelf");
        loader->OnAssetLoadedAsObservable().Subscribe(this, [this](const auto&, const Handle<Object>& asset) {
            heard += Global<AssetStore>().IdOf(*asset) + " ";
        });
        loader->OnAssetUnloadedAsObservable().Subscribe(this, [this] { heard += "unloaded "; });
    }

    // Takes the name with its extension left out, as the assets are addressed in the scenes.
    static int Held(const std::string& jar) { return AssetOperation::CountUnreleased("jars/" + jar); }

    Handle<AsyncRuntimeAssetLoader> loader;
    std::string heard;
};

TEST_F(AssetLoaderTest, ModeDecidesWhenItLoadsAndUnloads) {
    // How many loads are held: on waking, after two frames, when disabled, when enabled again.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"WhenCreated", {1, 1, 1, 1}},
        {"WhenEnabled", {1, 1, 0, 1}},
        {"BeforeFirstFrame", {0, 1, 1, 1}},
        {"Manual", {0, 0, 0, 0}},
    };
    for (const auto& [mode, expected] : cases) {
        MakeLoader(R"("mode": ")" + mode + "\"");
        // Taken before any frame has run, which sets "BeforeFirstFrame" with its 0 apart from
        // "WhenCreated" with its 1.
        std::vector<int> held = {Held("small")};
        Step(2);
        held.push_back(Held("small"));
        // Of the four modes, "WhenEnabled" alone gives its load back here.
        loader->SetEnabled(false);
        held.push_back(Held("small"));
        loader->SetEnabled(true);
        Step();
        held.push_back(Held("small"));
        // Destroying the loader must release its load, or the next mode would start with a count
        // above zero.
        DestroyImmediately(loader->GetObject());
        EXPECT_EQ(held, expected) << mode;
        EXPECT_EQ(Held("small"), 0) << mode;
    }
}

TEST_F(AssetLoaderTest, OverlappingLoadsEachNotifyAndBindButLoadOnce) {
    MakeLoader(R"("mode": "Manual", "onAssetLoadedEvent": ".:GameObjectBinder.OnAssetLoaded")");
    // Nothing is loaded yet, but the unloading is announced all the same, which puts "unloaded"
    // first in `heard`.
    loader->UnloadAsset();
    loader->LoadAssetAsync([this](const Handle<Object>&) { heard += "first "; });
    EXPECT_TRUE(loader->IsAssetLoading());
    // The second request joins while the first is still running. Both are announced, each just
    // before its own callback, yet a single load is held.
    Await(loader->LoadAssetAsync([this](const Handle<Object>&) { heard += "second "; }));

    EXPECT_EQ(heard, "unloaded jars/small first jars/small second ");
    EXPECT_EQ(Held("small"), 1);
    // Two announcements leave one child, not two. It has the shelf's layer because `Watch` sets
    // `inheritLayer`.
    ASSERT_EQ(Find("Shelf")->ChildCount(), 1);
    EXPECT_EQ(Find("Shelf")->ChildAt(0)->Layer(), Find("Shelf")->Layer());
}

TEST_F(AssetLoaderTest, CancelledRequestEndsQuietlyAndBlocksNothing) {
    MakeLoader(R"("mode": "Manual")");
    const CancellationSource cancellation;
    cancellation.Cancel();
    // A token cancelled beforehand makes the task succeed at once without loading, rather than
    // fail.
    EXPECT_TRUE(loader->LoadAssetAsync(cancellation.Token()).IsSucceeded());
    EXPECT_EQ(Held("small"), 0);
    Await(loader->LoadAssetAsync());
    // The cancelled unload succeeds as well but does nothing, so no "unloaded" follows in `heard`.
    EXPECT_TRUE(loader->UnloadAssetAsync(cancellation.Token()).IsSucceeded());
    EXPECT_EQ(heard, "jars/small ");
}

TEST_F(AssetLoaderTest, LoadThatOutlivesItsLoaderIsReleasedAndTellsNobody) {
    for (const bool hasVariants : {false, true}) {
        // The screen is 500 wide, so the variant loader picks the small jar too and one count
        // serves both kinds.
        hasVariants ? MakeVariantLoader("LoadThenUnload") : MakeLoader(R"("mode": "Manual")");
        loader->LoadAsset();
        const Task<> waiting = loader->LoadAssetAsync([this](const Handle<Object>&) { heard += "called back"; });
        // The loader goes while both requests are open. The task must still end, or the wait below
        // would hang, but its callback is not run.
        DestroyImmediately(loader->GetObject());
        Await(waiting);
        EXPECT_EQ(heard, "");
        EXPECT_EQ(Held("small"), 0);
    }
}

TEST_F(AssetLoaderTest, StyleDecidesWhenTheOldVariantIsGivenBack) {
    const std::tuple<std::string, std::string, int> cases[] = {
        {"LoadThenUnload", "jars/small | unloaded jars/large ", 0},
        {"UnloadThenLoad", "jars/small unloaded | jars/large ", 0},
        {"LoadAll", "jars/small | jars/large ", 1},
    };
    for (const auto& [style, expected, smallHeld] : cases) {
        // The round before left the screen at 2000, where the small jar would not be chosen first.
        Screen::SetSize(500, 500);
        heard.clear();
        MakeVariantLoader(style);
        Await(loader->LoadAssetAsync());
        Screen::SetSize(2000, 500);
        const Task<> switching = loader->LoadAssetAsync();
        // The bar marks the return of the call. "UnloadThenLoad" has announced its unloading by
        // then, whereas "LoadThenUnload" keeps the small jar until the large one is there.
        heard += "| ";
        Await(switching);
        EXPECT_EQ(heard, expected) << style;
        EXPECT_EQ(Held("small"), smallHeld) << style;

        heard.clear();
        loader->UnloadAsset();
        // Unloading is announced twice in all three styles, even where the small jar was given
        // back earlier.
        EXPECT_EQ(heard, "unloaded unloaded ");
        EXPECT_EQ(Held("large"), 0);
        DestroyImmediately(loader->GetObject());
    }
}

TEST_F(AssetLoaderTest, SupersededSwitchStillGivesTheOldVariantBack) {
    MakeVariantLoader("LoadThenUnload");
    Await(loader->LoadAssetAsync());
    Screen::SetSize(2000, 500);
    // This switch is overtaken by the next request before it can finish. The small jar must still
    // be released, and the large one held once, not twice.
    loader->LoadAsset();
    Await(loader->LoadAssetAsync());
    EXPECT_EQ(Held("small"), 0);
    EXPECT_EQ(Held("large"), 1);
}

TEST_F(AssetLoaderTest, VariantLoaderWithoutVariantsFailsInTheLog) {
    Watch(R"("AssetReferenceSpriteVariantLoader": {})");
    // Waking already logs one error; asking for the asset directly throws when the result is read.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THROW(loader->LoadAssetAsync().Result(), OutOfRangeError);
    loader.Cast<AssetReferenceSpriteVariantLoader>()->SetMode(AsyncRuntimeAssetLoaderCore::LoadMode::Manual);
}

TEST_F(AssetLoaderTest, SpriteBindersShowTheImageAndKeepASlicedSize) {
    LoadScene(R"({"/Label": {
        "AssetReferenceSpriteLoader": {"assetToLoad": "@jars/label.svg", "onAssetLoadedEvent":
            [".:CanvasImageSpriteBinder.OnAssetLoaded", ".:SpriteRendererSpriteBinder.OnAssetLoaded"]},
        "CanvasImageSpriteBinder": {"image": "Image"},
        "SpriteRendererSpriteBinder": {"spriteRenderer": "Sliced"},
        "/Image": {"Image": {}},
        "/Sliced": {"SpriteRenderer": {"drawMode": "Sliced", "size": [3, 2]}}}})");
    // The image stays disabled until its sprite arrives, a frame later.
    EXPECT_FALSE(Find<Image>("Image")->IsEnabled());
    Step();
    EXPECT_TRUE(Find<Image>("Image")->IsEnabled());
    EXPECT_TRUE(Find<Image>("Image")->Sprite());
    EXPECT_EQ(Find<SpriteRenderer>("Sliced")->Sprite(), Find<Image>("Image")->Sprite());
    // The sliced renderer keeps the 3 by 2 set in the scene, although the picture is 40 by 20.
    EXPECT_EQ(Find<SpriteRenderer>("Sliced")->Size(), Vec2(3, 2));
}

TEST_F(AssetLoaderTest, ReleasersAttachOnceTheInstanceExists) {
    LoadScene("{}");
    const auto operation = AssetReference("jars/small").InstantiateAsync();
    // The instance does not exist yet, so the releaser can be attached only when the operation
    // ends. The failing operation beside it leaves just an error in the log.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    ReleaseInstanceOnDestroy::AddOnLoad(AssetReference("jars/none").InstantiateAsync());
    Step();
    EXPECT_TRUE(TookError("jars/none"));
    // The operation has ended by now, and the component is there at once.
    ReleaseHandleOnDestroy::AddOnLoad(operation);
    EXPECT_TRUE(operation.Result()->GetComponent<ReleaseInstanceOnDestroy>());
    EXPECT_EQ(operation.Result()->RequireComponent<ReleaseHandleOnDestroy>()->Handle(), operation);
    // Both releasers act on the same operation here, and the count still ends at zero.
    DestroyImmediately(operation.Result());
    EXPECT_EQ(Held("small"), 0);
}

} // namespace

} // namespace Quill::Trellis
