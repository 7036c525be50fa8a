/*
 * Checks that signals stay within the scene whose broadcaster publishes them, and that a
 * broadcaster stops working once its scene is unloaded. Two scenes each get a publisher and a
 * listener, one scene goes, and both broadcasters publish again.
 */
#include "Trellis/GameSkeleton/Signals/SceneEventBroadcaster.h"

#include "Trellis/Support/KernelTest.h"

namespace Quill::Trellis {

namespace {

struct Knock : IScopedSignal<ISceneEventChannel> {};

using SceneEventBroadcasterTest = Testing::KernelTest;

TEST_F(SceneEventBroadcasterTest, LastsAsLongAsItsOwnScene) {
    LoadGameScene(GameScene::Title, R"({"/Door": {"SceneEventPublisher": {}}})");
    LoadGameScene(GameScene::Splash, R"({"/Gate": {"SceneEventPublisher": {}}})");
    const Ref<GameSceneInstance> title = Find<SceneEventPublisher>("Door")->GameSceneInstance();
    const Ref<SceneEventBroadcaster> door = Find<SceneEventPublisher>("Door")->SignalBroadcaster();
    const Ref<SceneEventBroadcaster> gate = Find<SceneEventPublisher>("Gate")->SignalBroadcaster();
    EXPECT_EQ(SceneEventBroadcaster::BroadcasterForGameScene(title), door);
    std::string heard;
    door->Subscribe<Knock>(this, [&] { heard += "door "; });
    gate->Subscribe<Knock>(this, [&] { heard += "gate "; });
    door->Publish(Knock());

    GameSceneManager::Instance()->UnloadGameScene(title);
    // Gives the unloading some frames to finish. After it the door stays silent, so `heard` gains
    // only "gate ".
    Step(5);
    door->Publish(Knock());
    gate->Publish(Knock());

    EXPECT_EQ(heard, "door gate ");
    EXPECT_FALSE(door->Subscribe<Knock>(this, [] {}).IsActive());
    EXPECT_FALSE(door->PublishAsync(Knock()));
    const Ref<SceneEventBroadcaster> fresh = SceneEventBroadcaster::BroadcasterForGameScene(title);
    EXPECT_NE(fresh, door);
    // Disposing of the old broadcaster once more must not drop the fresh one, which is now
    // registered for the same scene instance.
    door->Dispose();
    EXPECT_EQ(SceneEventBroadcaster::BroadcasterForGameScene(title), fresh);
}

} // namespace

} // namespace Quill::Trellis
