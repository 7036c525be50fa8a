/*
 * Drives a home screen and a shop screen with simulated taps through three ways of showing a
 * loaded scene: presenting it, pushing it on a navigation stack, and assigning it as a tab. The
 * JSON scenes wire the views together, and the fixture registers them before a test runs. OpenWith
 * starts a load from a button click and passes on a callback that resolves that click, which ends
 * the lock on the home screen. CloseWith then runs the closing action given by the test and
 * expects the shop to be gone. Between these steps one pixel of a drawn frame tells whether the
 * shop is showing.
 */
#include "Host/Drawing/DrawingPorts.h"
#include "Host/Support/DrawingTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIResolver.h"
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"
#include "Trellis/GameSkeleton/UI/ViewTest.h"

namespace Quill::Testing {

namespace {

// Light button with a dark label, shared by both scenes. Its colour is far from the sheet's
// purple, so a button under the sampled pixel cannot pass for the shop.
constexpr const char* FlowButtonTemplate = R"({"anchor": "center", "size": [300, 70], "Image": {"color": "#f2e8cf"},
    "Button": {}, "UIButton": {},
    "/Label": {"anchor": "fill", "Text": {"fontSize": 28, "alignment": "Center", "color": "#202020"}}})";

// Builds on FlowButton with a click that stays open until it is resolved. The lock is broadcast,
// so the home screen's canvas group hears it and the other buttons there are blocked too, not just
// the one that was tapped.
constexpr const char* FlowOpenerTemplate = R"({"template": "@templates/FlowButton",
    "UIButton": {"onClick": {"isResolvable": true}},
    "LocksOnClickUntilOnResolve": {"view": ".", "subscribesOnEnable": true, "broadcastMessage": true}})";

// One object carries the view, the resolver, the navigation stack and the tab group, so tests find
// each of them under the name "Home". The stack and the tab group both start with this view as
// their single entry.
constexpr const char* FlowHomeScene =
    R"json({"/Home": {"Canvas": {"order": 5}, "GraphicRaycaster": {}, "CanvasGroup": {},
    "UICanvasView": {}, "UIResolver": {}, "UINavigationStack": {"viewStack": ["."]},
    "UITabSelectionGroup": {"rootView": ".", "tabs": ["."]}, "UISelectableTabContainer": {"id": "home", "view": "."},
    "SetsCanvasGroupInteractablePropertyOnUILockMessages": {"canvasGroup": ".", "listenToBroadcasts": true},
    "/Back": {"anchor": "fill", "Image": {"color": "#386641"}},
    "/Present": {"template": "@templates/FlowOpener", "position": [0, 120], "/Label": {"Text": {"text": "Present"}}},
    "/Push": {"template": "@templates/FlowOpener", "position": [0, 30], "/Label": {"Text": {"text": "Push"}}},
    "/Assign": {"template": "@templates/FlowOpener", "position": [0, -60], "/Label": {"Text": {"text": "Assign"}}},
    "/HomeTab": {"template": "@templates/FlowButton", "anchor": "bottom-left", "size": [175, 60],
                 "UIButton": {"onClick": "/Home:Select('home')"}, "/Label": {"Text": {"text": "Home"}}},
    "/ShopTab": {"template": "@templates/FlowButton", "anchor": "bottom-right", "size": [175, 60],
                 "UIButton": {"onClick": "/Home:Select('shop')"}, "/Label": {"Text": {"text": "Shop"}}}}})json";

// The shop wakes up hidden and is revealed by onPresent or onShow, so a load that merely assigns
// it as a tab draws nothing new. Its canvas order of 6 puts it above the home screen's 5.
// Dismissing it unloads the whole scene, while deselecting its tab just hides it. The sheet's
// lower margin of 80 leaves the home screen's 60-high tab buttons uncovered, so they can still be
// tapped while the shop shows.
constexpr const char* FlowShopScene = R"json({
    "/Controller": {"UIViewSceneController": {"gameSceneKey": "Market", "initializationSequence": ["OnObjectsLoaded"],
        "view": "/Shop", "isStackable": true, "stackableContainer": "/Shop", "isTabbable": true, "tabContainer": "/Shop"}},
    "/Shop": {"Canvas": {"order": 6}, "GraphicRaycaster": {}, "HiddenOnAwake": {"view": "."},
        "UICanvasView": {"onPresent": ".:SetHidden(false)", "onShow": ".:SetHidden(false)",
                         "onDismiss": "/Controller:UnloadScene"},
        "StacksCanvasSortingOrderOnDirectPresent": {"view": ".", "canvas": ".", "subscribesOnEnable": true},
        "UIStackableContainer": {"view": "."},
        "UISelectableTabContainer": {"id": "shop", "view": ".", "onDeselect": ".:SetHidden(true)"},
        "/Sheet": {"anchor": "fill", "margins": [16, 80, 16, 80], "Image": {"color": "#6a4c93"},
            "/Title": {"anchor": "top", "size": [300, 100], "Text": {"text": "Shop", "alignment": "Center"}},
            "/Close": {"template": "@templates/FlowButton", "anchor": "bottom", "position": [0, 20], "size": [200, 60],
                       "/Label": {"Text": {"text": "Close"}}}}}})json";

} // namespace

/// Opens and closes a screen by tapping, and checks what is drawn.
class ScreenFlowTest : public ViewTest {
protected:
    void SetUp() override {
        Host::ProvideDrawingPorts();
        Screen::SetSize(360, 640);
        // The templates go in before the home scene is loaded, since that scene refers to both by
        // name. The market scene is added here but loaded later, by the action that a test passes
        // to OpenWith.
        AddFile("templates/FlowButton.json", FlowButtonTemplate);
        AddFile("templates/FlowOpener.json", FlowOpenerTemplate);
        LoadGameScene(GameScene::Title, FlowHomeScene);
        AddGameScene(GameScene::Market, FlowShopScene);
    }

    /// Taps the button twice; the second tap comes while the screen loads.
    void OpenWith(const std::string& buttonName, const Action<Action<>>& open) {
        const Handle<UIButton> button = Find<UIButton>(buttonName);
        const Handle<UIResolver> resolver = Find<UIResolver>("Home");
        button->OnClick().AddResolver(resolver);
        button->OnClickAsObservable().Subscribe(this, [resolver, open](const Ref<UIButtonClickEvent>& click) {
            Note("opening");
            // The callback holds the click it belongs to, because the resolver needs that very
            // event to end the wait once loading is done.
            open([resolver, click] { resolver->Resolve(click); });
        });
        Watch(button->OnResolveAsObservable(), "resolved");
        Hand(*this).Tap(button).Tap(button);
        // Read before any further step, while the load is still pending: a button that was not
        // tapped must be locked as well.
        EXPECT_FALSE(Find<UIButton>("ShopTab")->IsInteractable());
        Step(20);
        // One "opening" for two taps shows that the lock swallowed the second tap; one "resolved"
        // shows that the click was settled once.
        EXPECT_EQ(TakeCalls(), (Calls{"opening", "resolved"}));
    }

    void CloseWith(const Action<>& close) {
        Find<UIButton>("Close")->OnClickAsObservable().Subscribe(this, close);
        // Taken before the tap, so that the handle can be seen to go empty when the scene is
        // unloaded.
        const Handle<UIView> shop = View("Shop");
        Hand(*this).Tap("Close");
        Step(5);
        EXPECT_FALSE(shop);
    }

    // Samples a point inside the sheet, which spans 16 to 344 across and 80 to 560 up on the 360
    // by 640 screen. At a height of 350 it is clear of the title (460 to 560) and the close button
    // (100 to 160). The frame is saved before the comparison, so a picture exists for a failing
    // check too.
    static bool DrawsShop(const std::string& screenshot) {
        const Frame frame = Frame::Draw();
        frame.Save("screen-flow-" + screenshot);
        return AreAlike(frame.At(180, 350), Hex("#6a4c93"), 3);
    }
};

TEST_F(ScreenFlowTest, PresentsAndDismisses) {
    EXPECT_FALSE(DrawsShop("home"));
    OpenWith("Present", [this](const Action<>& done) { View("Home")->LoadAndPresent(GameScene::Market, done); });
    EXPECT_TRUE(DrawsShop("presented"));
    CloseWith([this] { View("Home")->Dismiss(View("Shop")); });
    EXPECT_FALSE(DrawsShop("dismissed"));
}

TEST_F(ScreenFlowTest, PushesAndPops) {
    const Handle<UINavigationStack> stack = Find<UINavigationStack>("Home");
    OpenWith("Push", [stack](const Action<>& done) { stack->LoadAndPush(GameScene::Market, done); });
    EXPECT_TRUE(DrawsShop("pushed"));
    CloseWith([stack] { stack->Pop(); });
    EXPECT_FALSE(DrawsShop("popped"));
    // Popping must take off the shop alone and leave the root view on the stack.
    EXPECT_EQ(Names(stack->ViewStack()), "Home");
}

// Assigning adds the tab without selecting it, so the shop first appears on tapping ShopTab. That
// tap also relies on the lock having been lifted when the load was resolved.
TEST_F(ScreenFlowTest, AssignsATabAndSwitchesToIt) {
    const Handle<UITabSelectionGroup> group = Find<UITabSelectionGroup>("Home");
    OpenWith("Assign", [group](const Action<>& done) { group->LoadAndAssign(GameScene::Market, done); });
    EXPECT_FALSE(DrawsShop("assigned"));
    Hand(*this).Tap("ShopTab");
    EXPECT_TRUE(DrawsShop("selected"));
    Hand(*this).Tap("HomeTab");
    EXPECT_FALSE(DrawsShop("deselected"));
}

} // namespace Quill::Testing
