/*
 * Exercises the loaders, the awaiters that count them, and the indicators that show progress. Each
 * case opens a scene with the loaders A and B and a subject, triggers the work by hand and steps
 * frames or seconds until the effect is due. Several cases end by counting unreleased loads,
 * because whoever starts a load must also give it back.
 */
#include "FW2/Core/Data/Loading/AssetBinderAwaiter.h"
#include "FW2/Core/Data/Loading/AsyncRuntimeAssetLoadAwaiter.h"
#include "FW2/Core/Data/Loading/BatchAssetLoader.h"
#include "FW2/Core/Data/Loading/DeferrableProgressIndicator.h"
#include "FW2/Core/Data/Loading/LoadingBarProgressIndicator.h"
#include "FW2/Core/Data/Loading/ManualLoader.h"
#include "FW2/Core/Data/Loading/ProgressBarController.h"
#include "FW2/Core/Data/Wiring/ShowsOnCallback.h"
#include "Support/EngineTest.h"
#include "Trellis/AssetManagement/StandardBinders.h"
#include "Trellis/AssetManagement/StandardLoaders.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

/// Two loaders of templates that wait to be told, "A" and "B", beside the object under test.
class LoadingTest : public Testing::EngineTest {
protected:
    // Keys with a leading slash are children and the others are components, so a subject may bring
    // children of its own. Coin has a child so that its whole hierarchy can be counted after
    // instantiation.
    void Open(const std::string& subject) {
        AddFile("Coin.json", R"({"/Shine": {}})");
        const std::string loader = R"({"GameObjectBinder": {},
            "AssetReferenceGameObjectLoader": {"mode": "Manual", "assetToLoad": "@Coin"}})";
        LoadScene(R"({"/A": )" + loader + R"(, "/B": )" + loader + R"(, "/Subject": )" + subject + "}");
    }

    Handle<AsyncRuntimeAssetLoader> Loader(const char* name) { return Find<AssetReferenceGameObjectLoader>(name); }
};

TEST_F(LoadingTest, ABatchReportsEachArrivalCanBeRunAgainAndUnloadsAtItsEnd) {
    Open(R"({"BatchAssetLoader": {"runtimeLoaders": [
        {"tag": "a", "runtimeLoader": "/A"}, {"tag": "b", "runtimeLoader": "/B"}]}})");
    const auto batch = Find<BatchAssetLoader>("Subject");
    const Ref<ProgressHandle> handle = batch->Load();
    std::vector<float> reported;
    // Repeated values are dropped, leaving one report per arrival: 1 of 2 loaders is 0.5 and 2 of
    // 2 is 1.
    handle->ProgressChanged().Subscribe(this, [&] { AddUnique(reported, handle->Progress()); });
    Step();
    // One frame isn't enough for the loads, and asking for a tag that hasn't arrived throws rather
    // than returning null.
    EXPECT_THROW(batch->GetLoadedObject("a"), KeyNotFoundError);
    ASSERT_TRUE(StepUntil([&] { return batch->IsInitialized(); }));
    EXPECT_THAT(reported, ElementsAre(0.5f, 1.0f));

    // A second Load hands back the same handle, and the loaded objects can still be reached by tag
    // afterwards.
    EXPECT_EQ(batch->Load(), handle);
    Step(5);
    EXPECT_TRUE(batch->GetLoadedObject("b").Is<SceneObject>());
    // Destroying the batch alone must release what it loaded, although A and B stay in the scene.
    Destroy(batch);
    Step(5);
    EXPECT_EQ(AssetOperation::CountUnreleased("Coin"), 0);
}

// The manual loader's event calls straight back into InvokeSetInitialized, so its handle is
// complete when Load returns. The empty batch completes a frame later, which leaves the caller
// time to subscribe.
TEST_F(LoadingTest, AnEmptyBatchAndAManualLoaderFinishToo) {
    Open(R"({"BatchAssetLoader": {}, "ManualLoader": {"onLoad": ".:InvokeSetInitialized"}})");
    EXPECT_TRUE(Find<ManualLoader>("Subject")->Load()->IsComplete());
    const Ref<ProgressHandle> handle = Find<BatchAssetLoader>("Subject")->Load();
    EXPECT_FALSE(handle->IsComplete());
    Step();
    EXPECT_TRUE(handle->IsComplete());
}

// Completion depends on distinct loaders, not on the number of loads: A arriving twice still
// leaves B open. B is listed twice but needs to load once, and the null entry is ignored. The
// second completion comes from the explicit InvokeOnCompletion.
TEST_F(LoadingTest, ALoaderThatLoadsTwiceDoesNotStandInForAnother) {
    Open(R"({"AsyncRuntimeAssetLoadAwaiter": {"asyncLoaders": ["/A", "/B", "/B", null], "invokeOn": "WhenEnabled"}})");
    const auto awaiter = Find<AsyncRuntimeAssetLoadAwaiter>("Subject");
    int completions = 0;
    awaiter->OnComplete().Subscribe(this, [&] { ++completions; });
    Await(Loader("A")->LoadAssetAsync());
    Await(Loader("A")->LoadAssetAsync());
    Step();
    EXPECT_EQ(completions, 0);
    Await(Loader("B")->LoadAssetAsync());
    Step();
    awaiter->InvokeOnCompletion();
    EXPECT_EQ(completions, 2);
}

// A list with nothing but null entries is done from the start. In the loop the awaiter is checked
// before each binding, so the third check proves that binding A twice still counts as 1 of 2. The
// logged total is 2 because null isn't counted.
TEST_F(LoadingTest, EachBinderCountsOnceAndEmptyEntriesNotAtAll) {
    Open(R"({"AssetBinderAwaiter": {"bindersToAwait": ["/A", null, "/B"]},
             "/Idle": {"AssetBinderAwaiter": {"bindersToAwait": [null]}}})");
    EXPECT_TRUE(Find<AssetBinderAwaiter>("Idle")->IsDone());
    for (const char* name : {"A", "A", "B"}) {
        EXPECT_FALSE(Find<AssetBinderAwaiter>("Subject")->IsDone());
        Find<GameObjectBinder>(name)->BindAsset(Global<AssetStore>().Load<SceneObject>("Coin"));
    }
    EXPECT_TRUE(Find<AssetBinderAwaiter>("Subject")->IsDone());
    EXPECT_THAT(Infos(), testing::IsSupersetOf({"Asset Binded A 1/2", "Asset Binded B 2/2"}));
}

TEST_F(LoadingTest, AReferenceIsInstantiatedAndGivenBack) {
    Open(R"({"LoadFromReference": {"reference": "@Coin"}})");
    Step(3);
    // The three transforms are the subject, the Coin instance and its child Shine.
    EXPECT_EQ(Find("Subject")->GetComponentsInChildren<Transform>().size(), 3u);
    DestroyImmediately(Find("Subject"));
    EXPECT_EQ(AssetOperation::CountUnreleased("Coin"), 0);
}

// With timeToFill at 2 the bar covers half its range each second, so after 1.5 seconds it shows
// 0.75 although its target is already 1.
TEST_F(LoadingTest, TheBarFollowsItsTargetAtItsOwnPace) {
    const std::string markers = R"("emptyMarker": "/Subject/Empty", "fullMarker": "/Subject/Full")";
    Open(R"({"size": [200, 20], "/Empty": {"position": [-100, 0]}, "/Full": {"position": [100, 0]},
        "/Fill": {}, "/Label": {"Text": {}},
        "/Knob": {"ProgressBarController": {"style": "Move", "fillMarker": ".", )" +
         markers + R"(}},
        "ProgressBarController": {"fillMarker": "Fill", "loadingProgress": "Label", "minSize": 20, "timeToFill": 2, )" +
         markers + "}}");
    Step(10);
    const auto bar = Find<ProgressBarController>("Subject");
    bar->SetProgress(0.8f);
    bar->SetProgress(1.0f);
    StepSeconds(1.5f);
    EXPECT_NEAR(bar->DisplayProgress(), 0.75f, 0.02f);
    // The way down from 0.75 is 0.294, about 0.6 seconds at that pace, so one second is enough.
    // The label rounds 45.6 to 46%. The fill runs from minSize to the full 200 between the
    // markers: 20 + 0.456 * 180 = 102.08.
    bar->SetProgress(0.456f);
    StepSeconds(1.0f);
    EXPECT_EQ(Find<Text>("Label")->GetText(), "46%");
    EXPECT_NEAR(Find<RectTransform>("Fill")->Size().x, 102.08f, 0.01f);

    // The Move style shifts the marker instead of resizing it: -100 + 0.75 * 200 = 50. This
    // controller sets no timeToFill and arrives within a single frame.
    Find<ProgressBarController>("Knob")->SetProgress(0.75f);
    Step();
    EXPECT_NEAR(Find<Transform>("Knob")->LocalPosition().x, 50.0f, 0.01f);
}

// The deferral events switch off A and B, so whether those objects are active tells whether a step
// was really deferred.
TEST_F(LoadingTest, DeferredStepsWaitForContentUnlessItWasEarly) {
    Open(R"json({"DeferrableProgressIndicator": {"showDelay": 0.5, "deferInitialize": true, "deferShow": true,
        "deferCompletion": true, "deferHide": true, "onDeferredShow": "/A:SetActive(false)",
        "onDeferredHide": "/B:SetActive(false)"}})json");
    const auto indicator = Find<DeferrableProgressIndicator>("Subject");
    const Handle<ProgressIndicator> seenByKernel = indicator;
    indicator->Initialize();
    Step(2);
    EXPECT_FALSE(indicator->IsInitialized());
    indicator->ProceedInitialize();
    EXPECT_TRUE(indicator->IsInitialized());

    // Content is ready before Show is called, so the show step isn't deferred and A stays active.
    // The 0.5 second delay still applies, which is why the state is Showing at first and Shown
    // after 0.6 seconds.
    indicator->ProceedShow();
    seenByKernel->Show();
    EXPECT_EQ(indicator->VisibilityState(), ProgressIndicator::State::Showing);
    StepSeconds(0.6f);
    EXPECT_EQ(indicator->VisibilityState(), ProgressIndicator::State::Shown);
    EXPECT_TRUE(Find("A")->IsActiveInHierarchy());

    // The finished load doesn't hide the indicator at once. ProceedCompletion lets it go on to
    // hiding, where the deferral event switches off B, and ProceedHide then lets it be destroyed.
    const Ref<ProgressHandle> load = New<ProgressHandle>();
    indicator->SetProgressHandle(load);
    load->Complete(false);
    EXPECT_TRUE(Find("B")->IsActiveInHierarchy());
    indicator->ProceedCompletion();
    Step();
    EXPECT_FALSE(Find("B")->IsActiveInHierarchy());
    indicator->ProceedHide();
    Step();
    EXPECT_FALSE(indicator);
}

// Here the deferral event itself calls the matching Proceed method, so the call arrives while the
// step is still being deferred. It must count, or the indicator would wait forever for a second
// one.
TEST_F(LoadingTest, AStepThatContentProceedsFromItsOwnDeferralEventGoesOn) {
    Open(R"({"DeferrableProgressIndicator": {"deferInitialize": true, "deferHide": true,
        "onDeferredInitialize": ".:ProceedInitialize", "onDeferredHide": ".:ProceedHide"}})");
    const auto indicator = Find<DeferrableProgressIndicator>("Subject");
    indicator->Initialize();
    Step(2);
    EXPECT_TRUE(indicator->IsInitialized());
    indicator->Hide();
    Step();
    EXPECT_FALSE(indicator);
}

// Both orders are tried in a fresh engine: the view shown after the indicator is asked to show,
// and the view already shown before.
TEST_F(LoadingTest, TheLoadingBarWaitsForItsViewAndLeavesOnlyWhenSeenFull) {
    for (const bool isViewEarly : {false, true}) {
        Restart();
        Open(R"({"UIView": {"onShow": ".:OnViewShow"}, "ShowsOnCallback": {"view": "."},
            "ProgressBarController": {"timeToFill": 1},
            "LoadingBarProgressIndicator": {"progressBarController": ".", "view": "."}})");
        const auto indicator = Find<ProgressIndicator>("Subject");
        const auto showView = [this] {
            // The view is hidden first so that showing it again raises its onShow event each time.
            Find<IUIView>("Subject")->Hide(Find<IUIView>("Subject"));
            Find<ShowsOnCallback>("Subject")->ShowView();
        };
        if (isViewEarly) {
            showView();
        }
        int proceeded = 0;
        indicator->Show([&] { ++proceeded; });
        StepSeconds(0.5f);
        EXPECT_EQ(proceeded, isViewEarly ? 1 : 0);
        // In the late case this showing releases the callback; in the early case it has already
        // run and must not run twice.
        showView();
        StepSeconds(0.3f);
        EXPECT_EQ(proceeded, 1);

        const Ref<ProgressHandle> load = New<ProgressHandle>();
        indicator->SetProgressHandle(load);
        load->Complete(false);
        // The bar needs one second to fill. At 1.1 seconds it is full but still there, and by 1.3
        // seconds it has gone, so it stays briefly visible at full.
        StepSeconds(1.1f);
        EXPECT_TRUE(indicator);
        StepSeconds(0.2f);
        EXPECT_FALSE(indicator);
    }
}

} // namespace

} // namespace Quill::FW2
