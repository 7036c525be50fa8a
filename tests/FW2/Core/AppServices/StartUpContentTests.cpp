/*
 * Plays the title and save-slot scenes by tapping their buttons and stepping until the expected
 * objects are active. OpenTitle boots the game and waits for the title to initialize, which must
 * come before a tap. The second test restarts the game in between, so the screen it returns to
 * must come from what the first run stored.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Scenes/SaveSlots/SaveSlotSelectionController.h"
#include "FW2/Support/GameTest.h"
#include "Support/Hand.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

namespace {

/// The game's own title and save-slot scenes, as the player meets them.
class StartUpContentTest : public GameTest {
protected:
    void OpenTitle() {
        BootGame();
        const Handle<GameSceneInstance> title =
            GameSceneManager::Instance()->LoadGameScene(GameScene::Title, GameSceneLoadMode::Additive)->Owner();
        ASSERT_TRUE(StepUntil([&] { return title->IsInitialized(); }));
    }

    bool IsOpen(const std::string& path) const {
        // Find throws when nothing has that path, as before a scene has loaded or after it has
        // gone. Turning that into false lets StepUntil poll for objects that do not exist yet.
        try {
            return Find(path)->IsActiveInHierarchy();
        } catch (const std::exception&) {
            return false;
        }
    }
};

TEST_F(StartUpContentTest, TheTitleOpensTheSaveSlotsAndBackCloses) {
    OpenTitle();
    Hand(*this).Tap("Title/Saves");
    ASSERT_TRUE(StepUntil([this] { return IsOpen("Slots/Panel/List/Slot2/Empty/Label"); }));
    // Objects count from zero and titles from one, so Slot2 shows "Slot 3".
    EXPECT_EQ(Find<Text>("Slot2/Title")->GetText(), "Slot 3");
    EXPECT_TRUE(IsOpen("Slot0/Banner"));
    EXPECT_TRUE(IsOpen("Slot0/Empty/New"));

    Hand(*this).Tap("Slots/Panel/Back");
    ASSERT_TRUE(StepUntil([this] { return !IsOpen("Slots/Panel"); }));
    EXPECT_TRUE(IsOpen("Title/Play"));
}

TEST_F(StartUpContentTest, PlayComesBackToTheRootScreenOfTheLastRun) {
    AddGameScene(GameScene::VenueHub, R"({"/HubShown": {}})");
    AddGameScene(GameScene::Overworld, R"({"/MapShown": {}})");
    OpenTitle();
    // A first run starts in the hub; this one goes on to the map.
    Hand(*this).Tap("Title/Play");
    ASSERT_TRUE(StepUntil([this] { return IsOpen("HubShown"); }));
    GameSceneManager::Instance()->LoadGameScene(GameScene::Overworld, GameSceneLoadMode::SingleRoot);
    ASSERT_TRUE(StepUntil([this] { return IsOpen("MapShown"); }));

    Restart();
    OpenTitle();
    Hand(*this).Tap("Title/Play");
    ASSERT_TRUE(StepUntil([this] { return IsOpen("MapShown"); }));
    EXPECT_FALSE(IsOpen("HubShown"));
}

} // namespace

} // namespace Quill::Testing
