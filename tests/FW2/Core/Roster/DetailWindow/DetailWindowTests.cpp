/*
 * Checks how a detail window scales a worker's figure to its portrait, and how the root opens one
 * window for a clicked card. The fit is tested first as plain arithmetic and then in a scene,
 * where a fit measured from drawn parts is stored and reused. The root is driven by published
 * click events, and its lock and window instance are read back as the window opens and closes. The
 * last test goes through the sample content for missing icons.
 */
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Abilities/AbilityConfig.h"
#include "FW2/Core/Config/Abilities/AbilityDefinition.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/InLevel/Workers/WorkerViews.h"
#include "FW2/Core/Roster/DetailWindow/DetailWindow.h"
#include "FW2/Core/Roster/DetailWindow/DetailWindowRoot.h"
#include "FW2/Support/GameTest.h"
#include "Support/Placement.h"

namespace Quill::Testing {

namespace {

// The fit is the smaller of area / (scale x content) over the two axes. For 100 by 200 at 0.01 in
// 300 by 300, the width gives 300 / 1 = 300 and the height 300 / 2 = 150, so 150 wins. Results of
// 40 (300 / 7.5) and 6000 (300 / 0.05) are out of range and give 319.2, as do a scale or an area
// of zero.
TEST(DetailWindowFitTest, AWorkerFitsByTheTighterAxisAndAFitOutOfReachGivesTheUsualOne) {
    struct Case {
        Vec2 area;
        float scale;
        Vec2 content;
        float fit;
    };
    const Case cases[] = {
        {{300, 300}, 0.01f, {100, 200}, 150.0f}, // height 150 against width 300
        {{300, 300}, 0.01f, {200, 100}, 150.0f}, // width 150 against height 300
        {{300, 300}, 0.01f, {0, 200}, 150.0f},   // no width to measure: the height alone
        {{300, 300}, 0.01f, {100, 750}, 319.2f}, // 40 is too small
        {{300, 300}, 0.001f, {50, 50}, 319.2f},  // 6000 is too large
        {{300, 300}, 0.0f, {100, 200}, 319.2f},  // no scale: nothing to go by
        {{0, 0}, 0.01f, {100, 200}, 319.2f},     // no area
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DetailWindow::WorkerFit(c.area, c.scale, c.content), c.fit)
            << c.content.x << " x " << c.content.y << " at " << c.scale;
    }
}

/// A window whose 300 by 300 portrait holds a worker 100 by 200 pixels tall, at the usual hundredth of a unit each:
/// "Drawn" has her whole, "Bare" only the declared size of her drawing.
class WorkerFitTest : public EngineTest {
protected:
    // Both skeletons use the same drawing, so their declared size is equal and they differ only in
    // the slot that gives "Drawn" a part to measure.
    void SetUp() override {
        AddFile("tall.svg",
                R"(<svg width="100" height="200"><rect id="body" width="100" height="200" fill="#f00"/></svg>)");
        AddFile("tall.skeleton.json", R"({"drawing": "@tall.svg", "slots": {"body": "root"}})");
        AddFile("bare.skeleton.json", R"({"drawing": "@tall.svg"})");
    }

    // The extra fields are pasted as raw JSON right after the spineRoot value, so they have to
    // begin with a comma.
    void LoadWindow(const std::string& windowFields) {
        LoadScene(R"({"/Canvas": {"Canvas": {}, "/Window": {"DetailWindow": {"spineRoot": "Portrait")" + windowFields +
                  R"(}, "/Portrait": {"size": [300, 300]}}},
            "/Drawn": {"WorldSkeleton": {"data": "@tall.skeleton"}, "WorkerView": {"skeletonAnimation": "."}},
            "/Bare": {"WorldSkeleton": {"data": "@bare.skeleton"}, "WorkerView": {"skeletonAnimation": "."}}})");
        window = Find<DetailWindow>("Canvas/Window");
    }

    float ScaleOf(std::string_view worker) const { return Find<Transform>(worker)->LocalScale().x; }
    void Resize(Vec2 size) const { Find<RectTransform>("Canvas/Window/Portrait")->SetSize(size); }

    Handle<DetailWindow> window;
};

TEST_F(WorkerFitTest, AMeasuredFigureKeepsItsFitWhileADeclaredSizeIsMeasuredAgain) {
    LoadWindow("");
    window->FitWorkerToContainer(Find<WorkerView>("Bare"));
    EXPECT_FLOAT_EQ(ScaleOf("Bare"), 150.0f) << "300 / (0.01 x 200), against 300 across";
    // A negative scale means that no fit is stored. The next call therefore measures again, and
    // the larger portrait gives 600 / (0.01 x 200) = 300.
    EXPECT_LT(window->WorkerFitScale(), 0.0f);
    Resize({600, 600});
    window->FitWorkerToContainer(Find<WorkerView>("Bare"));
    EXPECT_FLOAT_EQ(ScaleOf("Bare"), 300.0f);

    Resize({300, 300});
    window->FitWorkerToContainer(Find<WorkerView>("Drawn"));
    // The part is cut with a clear margin, so she measures a little over 200.
    EXPECT_NEAR(ScaleOf("Drawn"), 150.0f, 4.0f);
    EXPECT_EQ(window->WorkerFitScale(), ScaleOf("Drawn"));
    Resize({600, 600});
    window->FitWorkerToContainer(Find<WorkerView>("Bare"));
    // Measured afresh in the 600 by 600 portrait, "Bare" would get 300 as before. She gets about
    // 150, the fit stored from "Drawn".
    EXPECT_EQ(ScaleOf("Bare"), window->WorkerFitScale()) << "a stored fit serves every later figure";
}

TEST_F(WorkerFitTest, APresetFitIsTakenAsItIsAndShowingMeasuresNothing) {
    LoadWindow(R"(, "workerFitScale": 200)");
    window->SetWorkerView(Find<WorkerView>("Drawn"));
    // Showing can fit a figure a frame later, so the Steps below give such a fit time to run.
    // Measuring in the 300 by 300 portrait would give about 150, so a scale of 200 can only be the
    // preset.
    window->ShowDetailWindowCharacterAnimation();
    window->FitWorkerToContainer(Find<WorkerView>("Drawn"));
    Resize({30, 30});
    Step(3);
    EXPECT_EQ(ScaleOf("Drawn"), 200.0f);
    EXPECT_EQ(window->WorkerFitScale(), 200.0f);
}

TEST_F(WorkerFitTest, ShowingAnUnfittedFigureFitsItAFrameLater) {
    LoadWindow("");
    window->SetWorkerView(Find<WorkerView>("Drawn"));
    // Takes no figure as an argument, so SetWorkerView has to come first. The fit is still
    // negative when this returns and is there after two Steps.
    window->ShowDetailWindowCharacterAnimation();
    EXPECT_LT(window->WorkerFitScale(), 0.0f);
    Step(2);
    EXPECT_NEAR(ScaleOf("Drawn"), 150.0f, 4.0f);
}

/// A root that opens the sample's patron window under the key "patron", listed twice.
class DetailWindowRootTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::Market,
                      R"({"/Screen": {"Canvas": {}, "/Root": {"DetailWindowRoot": {"detailWindowRefs": [
          {"key": "patron", "assetReference": "@templates/roster/PatronDetailWindow"},
          {"key": "patron", "assetReference": "@templates/roster/WorkerDetailWindow"}]}}}})");
        root = Find<DetailWindowRoot>("Root");
    }

    static void Click(const std::string& key) {
        OnCardClickedEventData click;
        click.characterKey = "maple";
        click.detailWindowKey = key;
        // The click goes out through the broadcaster instead of a call on the root, so the root's
        // own subscription is tested as well.
        PatronWorkerUIEventBroadcaster::Publish(click);
    }

    Handle<DetailWindowRoot> root;
};

TEST_F(DetailWindowRootTest, AKeyWithNoWindowOpensNothingAndLeavesTheRootReady) {
    Click("");
    // Read straight after the click, without a Step: a key that finds no window must not leave the
    // lock held.
    EXPECT_FALSE(root->CardClickLock());
    EXPECT_FALSE(root->DetailWindowInstance());
}

TEST_F(DetailWindowRootTest, OneWindowAtATimeIsOpenedByTheFirstReferenceAndClosingReleasesTheRoot) {
    Click("patron");
    Click("patron");
    ASSERT_TRUE(StepUntil(
        [&] { return root->DetailWindowInstance() && root->DetailWindowInstance()->GetObject()->IsActiveSelf(); }));
    // The wait ends as soon as one window is active. These extra frames give a second window time
    // to appear before the children are counted.
    Step(3);
    EXPECT_EQ(root->GetObject()->ChildCount(), 1) << "the second click came while the first window opened";
    // Both references carry the key "patron", and the name of the instance shows which of them was
    // used.
    EXPECT_EQ(root->DetailWindowInstance()->GetObject()->Name(), "PatronDetailWindow(Clone)");
    EXPECT_TRUE(root->CardClickLock());
    root->DetailWindowInstance()->CloseWindow();
    Step();
    EXPECT_FALSE(root->DetailWindowInstance());
    EXPECT_FALSE(root->CardClickLock());
}

TEST_F(DetailWindowRootTest, APatronsNameStandsClearOfTheWindowsCloseButton) {
    Click("patron");
    ASSERT_TRUE(StepUntil(
        [&] { return root->DetailWindowInstance() && root->DetailWindowInstance()->GetObject()->IsActiveSelf(); }));
    Step(3);
    // A long name, as Maple's is in French, fills its line up to its right end.
    const Rect name = WorldRectOf(Find("PatronDetailWindow(Clone)/Panel/Name"));
    const Rect close = WorldRectOf(Find("PatronDetailWindow(Clone)/Panel/Close"));
    // Compares the whole rectangle of the name, not the letters drawn in it, so the result does
    // not depend on how long the sample's name is.
    EXPECT_FALSE(name.Overlaps(close));
}

/// Whether a perk or an ability has the icon that a window needs to show it at all.
bool HasIcon(const Ref<ISkinnableConfig>& config) {
    // A null config or a missing skin counts as having no icon. The reference must also be set,
    // since finding an entry for the icon type does not prove that it points to an asset.
    const Ref<ISkinConfig> skin = config ? config->GetDefaultSkin() : nullptr;
    AssetReference icon;
    return skin && skin->TryGetAssetForType(Constants::AbilityAssetType::Icon, icon) && icon.IsSet();
}

// A patron's window shows nothing of a perk without an icon, and a worker's leaves its ability's icon blank.
TEST_F(DetailWindowRootTest, EverySamplePatronsPerkAndWorkersAbilityHasAnIcon) {
    // An unknown key ends the test at the ASSERT, while a missing icon only records a failure, so
    // one run reports every perk and ability that lacks one.
    for (const std::string key : {"maple", "tobin", "ysolde", "corvin"}) {
        Ref<PatronDefinition> patron;
        ASSERT_TRUE(Config()->Content()->Patrons()->TryGetPatron(key, patron)) << key;
        for (const Ref<IPatronPerkDefinition>& perk : patron->Config()->GetDefaultPerks()) {
            EXPECT_TRUE(HasIcon(perk->Config().As<ISkinnableConfig>())) << key;
        }
    }
    for (const std::string key : {"ember", "bram", "wisp", "tansy"}) {
        Ref<IWorkerDefinition> worker;
        ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition(key, worker)) << key;
        for (const Ref<IWorkerAbilityDefinition>& ability : worker->Config()->Abilities()) {
            EXPECT_TRUE(HasIcon(ability->Config().As<ISkinnableConfig>())) << key;
        }
    }
}

} // namespace

} // namespace Quill::Testing
