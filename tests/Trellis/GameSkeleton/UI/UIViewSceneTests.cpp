/*
 * Loads a second game scene whose controller hands its view, or itself, to a sender in the first.
 * What it does follows from the scene parameters "sender", "operation", "completion" and, for
 * tabs, "tab_index". SetUp puts all kinds of sender on the one object Home; tests either go
 * through the calls that fill in these parameters or pass them by hand through Open to try odd
 * combinations.
 */
#include "Trellis/GameSkeleton/UI/ViewScenes/UIViewSceneController.h"
#include "Trellis/GameSkeleton/UI/ViewTest.h"

namespace Quill::Testing {

namespace {

// Passes itself as the sender of a Load operation, so the completion receives Home and the new
// scene's controller rather than a view.
class TakingLoader final : public Component, public IUIViewSceneLoader {
public:
    Ref<GameSceneHandle> Load(const GameScene& gameScene, const UIViewSceneLoaderCompletion& completion,
                              const UIOptions& options) override {
        return LoadViewScene(gameScene, UISceneOperation::Load, this, completion, options);
    }
};

} // namespace

// Lets the scene JSON in SetUp name the component.
QUILL_REGISTER(TakingLoader, Component);

class UIViewSceneTest : public ViewTest {
protected:
    // Makes Shop fit for the stack and for tab groups alike. It has no trailing comma because
    // ShopScene puts these fields last.
    static constexpr const char* Versatile = R"("view": "/Shop", "isStackable": true, "stackableContainer": "/Shop",
                                                "isTabbable": true, "tabContainer": "/Shop")";

    static std::string ShopScene(const std::string& controllerFields = Versatile) {
        return R"({"/Shop": {"UIView": {}, "UIStackableContainer": {"view": "."},
                             "UISelectableTabContainer": {"id": "shop", "view": "."}},
                   "/Controller": {"UIViewSceneController": {"gameSceneKey": ")" +
               GameScene::Market.Key() + R"(",
                       "initializationSequence": ["OnObjectsLoaded"], )" +
               controllerFields + "}}}";
    }

    void SetUp() override {
        LoadGameScene(GameScene::Title, R"({"/Home": {"UIView": {}, "TakingLoader": {},
            "UINavigationStack": {"viewStack": ["."]}, "UISelectableTabContainer": {"id": "home", "view": "."},
            "UITabSelectionGroup": {"rootView": ".", "tabs": ["."]}}})");
    }

    void Open(const GameSceneParameters& parameters) { LoadGameScene(GameScene::Market, ShopScene(), parameters); }
    Handle<UITabSelectionGroup> Group() const { return Find<UITabSelectionGroup>("Home"); }
};

TEST_F(UIViewSceneTest, PresentsOnceTheSceneHasReportedItself) {
    AddGameScene(GameScene::Market, ShopScene());
    // The handle comes back before the scene is up, which leaves time to watch for "ready"; the
    // view is presented only after that event.
    const Ref<GameSceneHandle> handle = View("Home")->LoadAndPresent(GameScene::Market, Done(), {4});
    EXPECT_EQ(handle->GetGameScene(), GameScene::Market);
    Watch(GameSceneManager::Instance()->GameSceneInstanceInitialized(), "ready");
    Step(20);
    EXPECT_EQ(TakeCalls(), (Calls{"ready", "done Home Shop 4"}));
    EXPECT_EQ(View("Shop")->Superview(), View("Home"));
}

TEST_F(UIViewSceneTest, LeavesTheViewAloneWithoutASender) {
    // Without a "sender" key nothing is presented and the completion stays silent. A key that
    // holds null, as in the next test, does present, only without a superview.
    Open({{"operation", "present"}, {"completion", UIViewCompletion(Done())}});
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(UIViewSceneTest, PresentsByItselfForASenderThatIsNoView) {
    Open({{"sender", nullptr}, {"completion", UIViewCompletion(Done())}});
    EXPECT_EQ(TakeCalls(), Calls{"done none Shop -"});
    EXPECT_FALSE(View("Shop")->IsPresented());
}

TEST_F(UIViewSceneTest, PushesEvenWithACompletionOfAnotherKind) {
    // The push doesn't take a view completion, so this one is never called, but the view is pushed
    // all the same.
    Open(
        {{"sender", Find<UINavigationStack>("Home")}, {"operation", "push"}, {"completion", UIViewCompletion(Done())}});
    EXPECT_EQ(Find<UINavigationStack>("Home")->TopView(), View("Shop"));
    EXPECT_EQ(TakeCalls(), Calls{});
}

TEST_F(UIViewSceneTest, SelectsItsTabAfterAssigningIt) {
    // Selecting ignores the index: Shop goes in behind Home, whereas "assign" with index 0
    // replaces Home.
    Open({{"sender", Group()}, {"operation", "select"}, {"tab_index", 0}, {"completion", UITabCompletion(Done())}});
    EXPECT_EQ(Names(Group()->Tabs()), "HomeShop");
    EXPECT_EQ(Group()->SelectedId(), "shop");
    EXPECT_EQ(TakeCalls(), Calls{"done Home Shop -"});
}

TEST_F(UIViewSceneTest, AssignsItsTabAtAGivenIndex) {
    Open({{"sender", Group()}, {"operation", "assign"}, {"tab_index", 0}});
    EXPECT_EQ(Names(Group()->Tabs()), "Shop");
}

TEST_F(UIViewSceneTest, HandsItselfToALoader) {
    AddGameScene(GameScene::Market, ShopScene());
    Find<TakingLoader>("Home")->Load(GameScene::Market, Done(), {9});
    Step(20);
    EXPECT_EQ(TakeCalls(), Calls{"done Home Controller 9"});
}

TEST_F(UIViewSceneTest, ReportsAnUnknownOperationAndComesUp) {
    // Operation names are lower case, so this one is unknown. The error doesn't keep the scene
    // from coming up, unlike the mistakes below.
    Open({{"sender", View("Home")}, {"operation", "Present"}});
    EXPECT_TRUE(TookError("Unknown view scene operation: Present"));
    EXPECT_FALSE(View("Shop")->IsPresented());
}

struct UnfitViewScene {
    std::string fields;
    std::string operation;
    std::string error;
};

class UnfitViewSceneTest : public UIViewSceneTest, public testing::WithParamInterface<UnfitViewScene> {
public:
    static std::vector<UnfitViewScene> Cases() {
        // With this plain view, push, select and assign have an unsuitable sender as well, yet the
        // error is about the view: it is checked first.
        const std::string plain = R"("view": "/Shop")";
        return {
            {R"("view": null)", "present", "must have a root view."},
            {plain, "load", "Tried to load view scene using an object that doesn't implement IUIViewSceneLoader."},
            {plain, "push", "Tried to push non-stackable view to the navigation stack."},
            {plain, "select", "Tried to select non-tabbable view from tab group."},
            {plain, "assign", "Tried to assign non-tabbable view from tab group."},
            {Versatile, "push", "Tried to push view using an object that doesn't implement IUINavigationStack."},
            {Versatile, "select", "Tried to select view using an object that doesn't implement IUITabSelectionGroup"},
            {Versatile, "assign", "Tried to assign view using an object that doesn't implement IUITabSelectionGroup"},
        };
    }
};

TEST_P(UnfitViewSceneTest, SaysWhyAndNeverInitialises) {
    AddGameScene(GameScene::Market, ShopScene(GetParam().fields));
    // Home's object also holds a loader, a stack and a tab group, but the sender passed is its
    // view, and only the sender itself is examined.
    const Handle<GameSceneInstance> instance =
        LoadViewScene(GameScene::Market, GetParam().operation, View("Home"), {}, {})->Owner();
    // The successful loads get 20 steps too, so a scene that is still uninitialised by now was
    // stopped, not merely slow.
    Step(20);
    EXPECT_TRUE(TookError(GetParam().error));
    EXPECT_FALSE(instance->IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(Mistakes, UnfitViewSceneTest, testing::ValuesIn(UnfitViewSceneTest::Cases()),
                         [](const auto& test) { return std::to_string(test.index); });

} // namespace Quill::Testing
