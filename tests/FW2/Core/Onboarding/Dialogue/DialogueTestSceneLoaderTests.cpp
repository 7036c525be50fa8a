/*
 * Opens an episode from the game's story tester scene and follows it through the delay, the
 * showing and the skip that ends it. Three signs tell the stages apart: whether the dialogue scene
 * is loaded, whether the tester's panel is active, and what has been logged.
 */
#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceController.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueTestSceneLoader.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::FW2 {

namespace {

/// The story tester of the game's content.
class DialogueTestSceneLoaderTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        const Handle<GameSceneInstance> tester =
            GameSceneManager::Instance()
                ->LoadGameScene(GameScene::DialogueTester, GameSceneLoadMode::Additive)
                ->Owner();
        // The load goes on over several steps, and the loaders can be looked up only once the
        // scene is ready.
        ASSERT_TRUE(StepUntil([&] { return tester->IsInitialized(); }));
    }

    bool IsShowing() const { return GameSceneManager::Instance()->HasLoadedGameSceneInstance(GameScene::Dialogue); }

    // Matches the text anywhere in a logged line, so words before it do no harm.
    bool Logged(std::string_view start) const {
        return Any(Infos(), [&](const std::string& line) { return line.find(start) != std::string::npos; });
    }
};

TEST_F(DialogueTestSceneLoaderTest, AnEpisodeOpensAfterTheDelayAndThePanelHidesWhileItIsOn) {
    Find<DialogueTestSceneLoader>("Loaders/Episode")->LoadDialog();
    StepSeconds(0.9f);
    EXPECT_FALSE(IsShowing()) << "It waits a second first.";
    // Both signs are awaited together, since the scene and the panel need not change in the same
    // step.
    ASSERT_TRUE(StepUntil([&] { return IsShowing() && !Find("Screen/Panel")->IsActiveSelf(); }));
    EXPECT_TRUE(Logged("Dialog was presented from Screen is Screen"));

    const Handle<DialogueSequenceController> story = Find<DialogueSequenceController>("Sequence");
    // The scene can be loaded before its story has opened, and the skip is meant for an open one.
    ASSERT_TRUE(StepUntil([&] { return !story->IsClosed(); }));
    EXPECT_EQ(story->EntryIndex(), 0);
    story->OnConfirmSkip();
    ASSERT_TRUE(StepUntil([&] { return !IsShowing(); }));
    EXPECT_TRUE(Find("Screen/Panel")->IsActiveSelf());
    EXPECT_TRUE(Logged("Dialog was dismissed from Screen is Screen"));
}

} // namespace

} // namespace Quill::FW2
