/*
 * Checks that a phase waiting for named objects listens only to publishers in its own scene. Two
 * scenes are open, and both can announce an object called "lamp". The loader in the second scene
 * needs "Shelf" and "lamp", so its progress shows exactly which announcements it counted.
 */
#include "Trellis/AssetManagement/SceneObjects/SceneObjectLoadedEventLoader.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::Testing {

using SceneObjectLoadedTest = KernelTest;

TEST_F(SceneObjectLoadedTest, APhaseWaitsForTheObjectsOfItsOwnScene) {
    LoadGameScene(GameScene::Market, R"({"/Elsewhere": {"SceneObjectLoadedEventPublisher": {}}})");
    AddGameScene(GameScene::Results, R"json({
        "/Controller": {"PlainSceneController": {"gameSceneKey": "Results", "initializationSequence": [
            {"name": "OnObjectsLoaded", "loaders": ["/Loader"]}]}},
        "/Loader": {"SceneObjectLoadedEventLoader": {"tracker": ["Shelf", "lamp"], "onLoad": "/Shelf:NotifySceneObjectLoaded"},
                    "SceneObjectLoadedEventAwaiter": {"tracker": ["lamp"], "invokeOn": "WhenEnabled",
                                                      "onComplete": "/Light:SetActive(true)"}},
        "/Shelf": {"SceneObjectLoadedEventPublisher": {}},
        "/Light": {"active": false}})json");
    GameSceneManager::Instance()->LoadGameScene(GameScene::Results, GameSceneLoadMode::Additive);
    // Gives the scene time to reach its phase, where the onLoad event makes Shelf announce itself.
    Step(5);
    Find<SceneObjectLoadedEventPublisher>("Elsewhere")->NotifySceneObjectLoaded("lamp");
    Step();
    const auto loader = Find<SceneObjectLoadedEventLoader>("Loader");
    // One of two objects has arrived: the "lamp" from the other scene was not counted.
    EXPECT_EQ(loader->GetHandle()->Progress(), 0.5f);
    EXPECT_FALSE(Find("Light")->IsActiveSelf());

    Find<SceneObjectLoadedEventPublisher>("Shelf")->NotifySceneObjectLoaded("lamp", Find("Light"));
    // A repeated announcement without an object does not erase the one delivered before.
    Find<SceneObjectLoadedEventPublisher>("Shelf")->NotifySceneObjectLoaded("lamp");
    Step();
    EXPECT_TRUE(loader->IsInitialized() && Find("Light")->IsActiveSelf());
    EXPECT_EQ(loader->GetLoadedObject("lamp"), Find("Light"));
}

} // namespace Quill::Testing
