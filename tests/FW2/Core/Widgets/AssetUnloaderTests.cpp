/*
 * Closes an ignored scene and then an ordinary one beside a loaded unloader, and compares its
 * count of clean-ups after each.
 */
#include "FW2/Core/Widgets/AssetUnloader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {

namespace {

using AssetUnloaderTest = KernelTest;

TEST_F(AssetUnloaderTest, CleansUpAfterAClosedSceneUnlessItIsIgnored) {
    LoadGameScene(GameScene::Settings, R"({"/Unloader": {"AssetUnloader": {"unloadOnSceneUnload": true,
        "gcOnSceneUnload": true, "ignoreScenes": ["Dialogue"]}}})");
    const Handle<FW2::AssetUnloader> unloader = Find<FW2::AssetUnloader>("Unloader");
    const Handle<GameSceneController> market = LoadGameScene(GameScene::Market);
    const Handle<GameSceneController> dialogue = LoadGameScene(GameScene::Dialogue);

    GameSceneManager::Instance()->UnloadGameScene(dialogue->GetGameSceneInstance());
    // The handle turns false once the scene's controller is gone; the three further frames give a
    // wrongly started clean-up time to be counted.
    ASSERT_TRUE(StepUntil([&] { return !dialogue; }));
    Step(3);
    EXPECT_EQ(unloader->CleanUps(), 0) << "an ignored scene is no reason to clean up";

    GameSceneManager::Instance()->UnloadGameScene(market->GetGameSceneInstance());
    ASSERT_TRUE(StepUntil([&] { return !market; }));
    Step(3);
    // Unloading and collecting are both switched on, yet one closed scene counts once.
    EXPECT_EQ(unloader->CleanUps(), 1);
}

} // namespace

} // namespace Quill::Testing
