/*
 * Checks how views are presented, dismissed, loaded from templates and shown, using a scene
 * written as JSON. The fixture registers three templates and lays out a screen, openers, a window,
 * a panel and some binders, and the tests find these by path and drive them directly or by a tap.
 * Events are recorded under labels through `Watch`, and `TakeCalls` hands over what has gathered
 * since it was last asked, so each expectation covers only the steps just before it. Loading spans
 * frames, so those tests step until a callback, a task or the scene shows the result.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Core/Widgets/WidgetTest.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "FW2/Core/Widgets/Windows/AssetReferenceUIViewPresenter.h"
#include "FW2/Core/Widgets/Windows/ShowsViewOnBindDependencies.h"
#include "FW2/Core/Widgets/Windows/StacksSortingGroupOnDirectPresent.h"
#include "Support/Hand.h"
#include "Trellis/AssetManagement/StandardBinders.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Testing {

using namespace FW2;

// The tests share this scene and lean on its details: the child count of `/Screen`, the canvas
// order 10 and the three binders listed by `/Guarded` all appear in expectations, so a change here
// can break a test far below.
class WindowTest : public WidgetTest {
protected:
    void SetUp() override {
        // The anchors and position differ from a full stretch on purpose: the stretch test can
        // then tell that presenting replaced them, while the size is expected to survive.
        AddFile("templates/TestWindow.json", R"({"anchor": [0.2, 0.2, 0.4, 0.4], "position": [30, 40],
            "size": [-20, -10], "Canvas": {}, "AdditiveCanvasView": {}})");
        AddFile("templates/TestPlainWindow.json", R"({"AdditiveView": {}})");
        // There is no view component here, which is what makes `/BrokenOpener` fail after its
        // template is found.
        AddFile("templates/TestNoView.json", R"({"anchor": "fill"})");
        LoadScene(R"({"/Screen": {"Canvas": {"order": 10}, "UICanvasView": {},
            "/Opener": {"AssetReferenceUIViewPresenter": {"assetRef": "@templates/TestWindow"}},
            "/PlainOpener": {"AssetReferenceUIViewPresenter": {"assetRef": "@templates/TestPlainWindow"}},
            "/BrokenOpener": {"AssetReferenceUIViewPresenter": {"assetRef": "@templates/TestNoView"}}},
          "/Events": {"EventSystem": {}},
          "/Window": {"Canvas": {"order": 20}, "GraphicRaycaster": {}, "AdditiveCanvasView": {},
                      "/Close": {"anchor": "fill", "Image": {}, "Button": {}, "UIButton": {"onClick": "/Window:Dismiss"}}},
          "/Panel": {"AdditiveView": {}, "SortingGroup": {},
                     "StacksSortingGroupOnDirectPresent": {"view": ".", "sortingGroup": ".", "subscribesOnEnable": true}},
          "/Binders": {"/A": {"RuntimeAssetBinder": {}}, "/B": {"RuntimeAssetBinder": {}},
                       "/C": {"RuntimeAssetBinder": {}}},
          "/Guarded": {"UIView": {}, "ShowsViewOnBindDependencies": {"view": ".", "binders": ["/Binders/A",
                       "/Binders/B", "/Binders/C"]}},
          "/Unguarded": {"UIView": {}, "ShowsViewOnBindDependencies": {"view": "."}}})");
    }

    Handle<UICanvasView> Screen() const { return Find<UICanvasView>("Screen"); }

    // The given resolver is the only one the click waits for, so `IsResolved` tells whether that
    // one opener has finished with it.
    Ref<UIButtonClickEvent> ClickFor(const Handle<IUIResolver>& resolver) {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr);
        click->SetResolvers({resolver});
        return click;
    }
};

TEST_F(WindowTest, AWindowClosesThroughItsPresenterOrElseByItself) {
    const Handle<AdditiveCanvasView> window = Find<AdditiveCanvasView>("Window");
    Watch(window->OnDismissAsObservable(), "window dismissed");
    Watch(Screen()->OnRemovedSubviewAsObservable(), "screen let go");

    // Nothing has presented the window yet, so only its own event is heard.
    window->Dismiss();
    EXPECT_EQ(TakeCalls(), Calls{"window dismissed"});

    Screen()->Present(window);
    ASSERT_EQ(window->PresentingView(), Screen());
    window->Dismiss();
    // The order matters as well: the window reports its dismissal before the screen reports
    // letting it go.
    EXPECT_EQ(TakeCalls(), (Calls{"window dismissed", "screen let go"}));
    EXPECT_FALSE(window->IsPresented());

    // A close button binds it.
    Screen()->Present(window);
    Hand(*this).Tap("Window/Close");
    EXPECT_EQ(TakeCalls(), (Calls{"window dismissed", "screen let go"}));

    // The presenter is gone: the window closes itself.
    Screen()->Present(window);
    DestroyImmediately(Find("Screen"));
    window->Dismiss();
    // The window outlives the screen, and the missing "screen let go" shows that the dismissal no
    // longer passes through a presenter.
    EXPECT_EQ(TakeCalls(), Calls{"window dismissed"});
}

TEST_F(WindowTest, APresentedWindowIsStretchedOverItsHost) {
    bool isUp = false;
    // The task is dropped because the callback is what tells that the window is up.
    static_cast<void>(Find<AssetReferenceUIViewPresenter>("Opener")->LoadAndPresentAsync([&isUp] { isUp = true; }));
    ASSERT_TRUE(StepUntil([&] { return isUp; }));

    const Handle<AdditiveCanvasView> window = Find("Screen")->GetComponentInChildren<AdditiveCanvasView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetObject()->Parent(), Find("Screen"));
    EXPECT_EQ(window->PresentingView(), Screen());
    const Handle<RectTransform> rect = window->GetRectTransform();
    // Anchors of 0.2 and 0.4 become 0 and 1, and the position (30, 40) becomes (0, 0). The size
    // delta of (-20, -10) stays as the template has it.
    EXPECT_EQ(rect->AnchorMin(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->AnchorMax(), Vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->SizeDelta(), Vec2(-20.0f, -10.0f));
}

TEST_F(WindowTest, AHostThatGoesWhileItsWindowLoadsShowsNothingAndFailsNothing) {
    bool isUp = false;
    // The task is kept here, since the callback is expected never to run and only the task can
    // tell that the load has ended. The opener is a child of `/Screen`, so it is destroyed along
    // with the host.
    const Task<> presenting =
        Find<AssetReferenceUIViewPresenter>("Opener")->LoadAndPresentAsync([&isUp] { isUp = true; });
    // Gone before the load completes, early in the next frame.
    DestroyImmediately(Find("Screen"));
    ASSERT_TRUE(StepUntil([&] { return presenting.IsCompleted(); }));
    EXPECT_FALSE(presenting.IsFaulted());
    EXPECT_FALSE(isUp);
}

TEST_F(WindowTest, AClickResolvesOneFrameAfterTheWindowIsUp) {
    const Handle<AssetReferenceUIViewPresenter> opener = Find<AssetReferenceUIViewPresenter>("Opener");
    const Ref<UIButtonClickEvent> click = ClickFor(opener);
    opener->LoadAndPresentAsyncOnButtonClick(click);
    // Stepping stops at the first frame in which the window is found under the screen, so the next
    // check sees the click at that very moment, before the one further frame that resolves it.
    ASSERT_TRUE(
        StepUntil([&] { return static_cast<bool>(Find("Screen")->GetComponentInChildren<AdditiveCanvasView>()); }));
    EXPECT_FALSE(click->IsResolved());
    Step();
    EXPECT_TRUE(click->IsResolved());

    // One that is resolved already is left alone, and the window still comes.
    const Ref<UIButtonClickEvent> done = ClickFor(opener);
    done->ResolveAll();
    opener->LoadAndPresentAsyncOnButtonClick(done);
    // The click was resolved beforehand and cannot signal the end of the load, so a fixed number
    // of frames is given instead.
    Step(5);
    // Three openers from the scene, the window of the first click and the window of this one make
    // 5.
    EXPECT_EQ(Find("Screen")->Children().size(), 5u);
}

TEST_F(WindowTest, AFailedLoadStillResolvesTheClick) {
    const Handle<AssetReferenceUIViewPresenter> opener = Find<AssetReferenceUIViewPresenter>("BrokenOpener");
    const Ref<UIButtonClickEvent> click = ClickFor(opener);
    opener->LoadAndPresentAsyncOnButtonClick(click);
    ASSERT_TRUE(StepUntil([&] { return click->IsResolved(); }));
    // The failure is reported as an error, yet the click is still resolved.
    EXPECT_TRUE(TookError("Cannot present GameObject"));
}

TEST_F(WindowTest, AWindowWithoutARectangleLandsOnItsHostsOrigin) {
    bool isUp = false;
    static_cast<void>(
        Find<AssetReferenceUIViewPresenter>("PlainOpener")->LoadAndPresentAsync([&isUp] { isUp = true; }));
    ASSERT_TRUE(StepUntil([&] { return isUp; }));
    const Handle<AdditiveView> window = Find("Screen")->GetComponentInChildren<AdditiveView>();
    ASSERT_TRUE(window);
    // This template has neither an anchor nor a canvas, so the local position is checked instead
    // of a rectangle.
    EXPECT_EQ(window->GetTransform()->LocalPosition(), Vec3(0.0f));
}

TEST_F(WindowTest, AViewWaitsForEachOfItsBinders) {
    const Handle<ShowsViewOnBindDependencies> trait = Find<ShowsViewOnBindDependencies>("Guarded");
    Watch(Find<UIView>("Guarded")->OnShowAsObservable(), "shown");
    // Asset arguments are null throughout, so progress depends on which binder reports and not on
    // what it bound.
    const auto bind = [&](const std::string& name) {
        trait->OnBindAsset(Find<RuntimeAssetBinder>("Binders/" + name), nullptr, nullptr);
    };
    bind("A");
    bind("A");
    // This binder sits on the same object as A but is not in the trait's list. With A reported
    // twice, this one and B, four calls have come in and the view must still be hidden, so
    // counting calls would not be enough.
    trait->OnBindAsset(Find<RuntimeAssetBinder>("Binders/A")->GetObject()->AddComponent<RuntimeAssetBinder>(), nullptr,
                       nullptr);
    bind("B");
    EXPECT_EQ(TakeCalls(), Calls{});
    bind("C");
    // A repeat after the last binder must not show the view a second time, hence the single
    // "shown".
    bind("C");
    EXPECT_EQ(TakeCalls(), Calls{"shown"});

    // With nothing to wait for, nothing ever shows it.
    Watch(Find<UIView>("Unguarded")->OnShowAsObservable(), "unguarded shown");
    Find<ShowsViewOnBindDependencies>("Unguarded")
        ->OnBindAsset(Find<RuntimeAssetBinder>("Binders/A"), nullptr, nullptr);
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(WindowTest, ASortingGroupGoesAboveThePresentersCanvas) {
    const Handle<AdditiveView> panel = Find<AdditiveView>("Panel");
    const Handle<SortingGroup> group = Find<SortingGroup>("Panel");
    Screen()->Present(panel);
    // The screen's canvas has order 10, and the group goes one above it.
    EXPECT_EQ(group->SortingOrder(), 11);

    // Presenting itself, it looks from its superview up: still the screen.
    group->SetSortingOrder(0);
    panel->Present(panel);
    EXPECT_EQ(group->SortingOrder(), 11);

    // Without a canvas anywhere above, the order stays.
    Screen()->Dismiss(panel);
    // `/Guarded` has a view but no canvas. The value 3 differs from both 0 and 11, so either a
    // reset or a stale result would show.
    group->SetSortingOrder(3);
    Find<UIView>("Guarded")->Present(panel);
    EXPECT_EQ(group->SortingOrder(), 3);
}

} // namespace Quill::Testing

namespace Quill::Testing {

// Built on `WidgetTest`, so it loads a scene of its own. Here the binders call `OnBindAsset`
// through the `onBindAsset` entries in the JSON, where the test above calls it by hand. Both bind
// the same sprite, so the trait must tell them apart by binder.
TEST_F(WidgetTest, ABindersEventReachesTheTraitThroughContent) {
    LoadScene(R"({"/Card": {"UIView": {}, "ShowsViewOnBindDependencies": {"view": ".", "binders": ["Icon", "Frame"]},
        "/Icon": {"Image": {}, "CanvasImageSpriteBinder": {"image": ".", "onBindAsset": "/Card:OnBindAsset"}},
        "/Frame": {"Image": {}, "CanvasImageSpriteBinder": {"image": ".", "onBindAsset": "/Card:OnBindAsset"}}}})");
    Watch(Find<UIView>("Card")->OnShowAsObservable(), "shown");
    const Handle<Sprite> star = Global<AssetStore>().Load<Sprite>("gallery/art/star.svg");
    Find<CanvasImageSpriteBinder>("Icon")->BindAsset(star);
    EXPECT_EQ(TakeCalls(), Calls{});
    Find<CanvasImageSpriteBinder>("Frame")->BindAsset(star);
    EXPECT_EQ(TakeCalls(), Calls{"shown"});
}

} // namespace Quill::Testing
