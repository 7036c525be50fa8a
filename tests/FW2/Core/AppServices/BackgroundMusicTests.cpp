#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/AudioService.h"
#include "FW2/Core/AppServices/BackgroundMusic.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

namespace {

/// A screen that starts the shop's tune as it is ready, a button that asks for it again, a radio that stops the music
/// as it goes, and a late player that is switched on once the screen is ready.
constexpr const char* Parlour = R"json({
    "/Music": {"PlayBGMOnInitializeGameScene": {"trackId": "shop"}},
    "/Late": {"active": false, "PlayBGMOnInitializeGameScene": {"trackId": "late"}},
    "/Button": {"PlayBGM": {"trackId": "shop"}},
    "/Radio": {"StopBGM": {"stopOnDestroy": true}}
})json";

/// The game's audio service with its bank, and what its engine was asked to do, as a transcript: "play shop".
class BackgroundMusicTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        const Handle<IAudioEngine> engine = AudioController::GetInstance()->AudioEngine();
        _subscriptions += engine->OnBackgroundMusicPlayedAsObservable().Subscribe(
            this, [this](const std::string& track) { _heard.push_back("play " + track); });
        _subscriptions += engine->OnBackgroundMusicStoppedAsObservable().Subscribe(
            this, [this](const std::string& track) { _heard.push_back("stop " + track); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    static Handle<AudioService> Audio() { return AudioController::GetInstance()->GetGameService(); }

    Subscriptions _subscriptions;
    std::vector<std::string> _heard;
};

TEST_F(BackgroundMusicTest, AScreensTuneStartsAsTheScreenIsReadyAndIsNotStartedTwice) {
    LoadGameScene(GameScene::VenueHub, Parlour);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("play shop"));

    Find("Late")->SetActive(true);
    Step(2);
    EXPECT_EQ(Audio()->ActivateTrackId(), "shop") << "the screen was ready before the late player started";
    Find<PlayBGM>("Button")->Play();
    EXPECT_THAT(TakeHeard(), testing::IsEmpty()) << "the tune that plays goes on";

    Destroy(Find("Radio"));
    Step(1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("stop shop"));
    EXPECT_EQ(Audio()->State(), AudioServiceState::Stopped);
}

TEST_F(BackgroundMusicTest, TheShopsTunePlaysOverTheHubAndTheMapAndGoesOnBetweenThem) {
    GameSceneManager& scenes = *GameSceneManager::Instance();
    const Handle<GameSceneInstance> hub =
        scenes.LoadGameScene(GameScene::VenueHub, GameSceneLoadMode::Additive, {})->Owner();
    ASSERT_TRUE(StepUntil([&] { return hub->IsInitialized(); }));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("play shop"));
    EXPECT_EQ(Audio()->State(), AudioServiceState::Playing);

    scenes.UnloadGameScene(hub);
    const Handle<GameSceneInstance> map =
        scenes.LoadGameScene(GameScene::Overworld, GameSceneLoadMode::Additive, {})->Owner();
    ASSERT_TRUE(StepUntil([&] { return map->IsInitialized(); }));
    EXPECT_THAT(TakeHeard(), testing::IsEmpty()) << "the tune goes on from the hub";
    EXPECT_EQ(Audio()->ActivateTrackId(), "shop");
}

} // namespace

} // namespace Quill::FW2
