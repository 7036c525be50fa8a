/*
 * Loads a game scene by a named configuration and checks when a button click that waits on the
 * loader is let go, both after a load and when there is nothing to load. The fixture records the
 * key of each scene instance as it arrives, and the tests compare that list with what was asked
 * for. A last test checks which progress settings survive a change of loading style.
 */
#include "FW2/Core/Widgets/SceneLoading/UniversalGameSceneLoader.h"
#include "Trellis/GameSkeleton/Loaders/ProgressIndicator.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {

namespace {

using namespace FW2;

class UniversalGameSceneLoaderTest : public KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        // Both scenes have to be known before the title scene loads, since its loader names them
        // by key.
        AddGameScene(GameScene::Market);
        AddGameScene(GameScene::Splash);
        // Without a loading style the loading scene that it names is not shown.
        LoadGameScene(GameScene::Title,
                      R"({"/Indicator": {"DeferrableProgressIndicator": {}}, "/Loader": {"UniversalGameSceneLoader": {
            "defaultConfiguration": "market", "resolveOnLoad": true,
            "configurations": [{"key": "market", "loader": {"$type": "UniversalGameSceneLoader.GameSceneInstanceLoader",
                "loadingSceneKey": "Splash", "descriptor": {"gameSceneKey": "Market", "loadMode": "Additive"}}}]}}})");
        loader = Find<UniversalGameSceneLoader>("Loader");
        // The subscription comes after the title scene has loaded, so the list starts empty and
        // holds just what the loader brings in.
        GameSceneManager::Instance()->GameSceneInstanceLoaded().Subscribe(
            this,
            [this](const Handle<GameSceneInstance>& instance) { loaded.push_back(instance->GameSceneTypeKey()); });
    }

    /// A click that waits for the loader alone.
    Ref<UIButtonClickEvent> HeldClick() const {
        const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr);
        // The loader is the sole resolver, so nothing else can let the click go or hold it back.
        click->SetResolvers({loader});
        return click;
    }

    Handle<UniversalGameSceneLoader> loader;
    std::vector<std::string> loaded;
};

TEST_F(UniversalGameSceneLoaderTest, AHeldClickIsResolvedAFrameAfterTheLoadHasFinished) {
    const Ref<UIButtonClickEvent> click = HeldClick();
    loader->LoadDefaultConfigurationOnButtonClick(click);
    // The loop stops in the frame in which the load is done, so the next checks can tell that
    // frame from the one after it.
    ASSERT_TRUE(StepUntil([&] { return loader->IsInitialized(); }));
    EXPECT_EQ(loaded, std::vector<std::string>{"Market"});
    EXPECT_FALSE(click->IsResolved()) << "resolved with the load, not a frame after it";
    Step();
    EXPECT_TRUE(click->IsResolved());
}

TEST_F(UniversalGameSceneLoaderTest, AKeyWithoutAConfigurationLoadsNothingAndLetsTheClickGo) {
    EXPECT_FALSE(loader->GetConfiguration("elsewhere"));
    const Ref<UIButtonClickEvent> click = HeldClick();
    // The click is tied to the load before the load is asked for. The load then fails on its
    // unknown key, and the click still has to be resolved.
    loader->ResolveClickOnLoad(click);
    loader->LoadConfiguration("elsewhere");
    EXPECT_TRUE(TookError("no configuration \"elsewhere\""));
    Step(5);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(click->IsResolved()) << "a held click would lock its screen for good";
}

TEST_F(UniversalGameSceneLoaderTest, AStyleKeepsOnlyWhatItShows) {
    const Ref<UniversalGameSceneLoader::GameSceneLoader> market = loader->GetConfiguration("market")->loader;
    // The configuration already names a loading scene, and this style keeps it.
    market->SetLoadingStyle(LoadingProgressIndicatorStyle::LoadingScene);
    EXPECT_EQ(market->loadingSceneKey, "Splash");
    market->SetLoadingStyle(LoadingProgressIndicatorStyle::ProgressIndicator);
    // The style that shows an indicator drops the loading scene, so the key falls back to None.
    EXPECT_EQ(market->loadingSceneKey, GameScene::None.Key());
    // The configuration names no indicator, so one is set here to give the next style something to
    // clear.
    market->progressIndicator = Find<ProgressIndicator>("Indicator");
    market->SetLoadingStyle(LoadingProgressIndicatorStyle::NoProgress);
    EXPECT_FALSE(market->progressIndicator);
}

} // namespace

} // namespace Quill::Testing
