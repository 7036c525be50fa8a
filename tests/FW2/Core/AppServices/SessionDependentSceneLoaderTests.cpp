#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/SceneLoading/SessionDependentSceneLoader.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneSettings.h"

namespace Quill::Testing {

namespace {

/// The game's presets, and a group of two screens whose first already has a parameter of its own.
constexpr const char* SceneSettings = R"({
  "$type": "GameSceneSettings",
  "bootLoader": "Bootloader",
  "bootLoaderInstanceId": "boot",
  "gameScenePresets": [{"key": "Title", "gameSceneKey": "Title"}, {"key": "Profile", "gameSceneKey": "Profile",
                                                                    "loadMode": "Additive"}],
  "gameSceneGroupPresets": [{"key": "Screens", "gameSceneDescriptors": [
    {"gameSceneKey": "Profile", "loadMode": "Additive",
     "serializedParameters": [{"key": "tab", "serializedValue": ":i:2"}]},
    {"gameSceneKey": "Market", "loadMode": "Additive"}]}]
})";

/// Back to the screens of the group when the profile was shown last, where only the profile is told its options; a
/// later preset for the same screen is never reached. Each loader runs once, and all but the first restore nothing.
std::string LoaderJson(bool restores) {
    return Format(R"({{"SessionDependentSceneLoader": {{
      "tryRestoreLastRoot": {0},
      "defaultGameScenePreset": "Profile",
      "restoreGameScenePresets": [
        {{"gameSceneKey": "Profile", "preset": {{"presetKey": "Screens", "presetType": "Group"}},
         "options": [{{"gameSceneKey": "Profile", "options": {{"$type": "ProfileSceneOptions"}}}}]}},
        {{"gameSceneKey": "Profile", "preset": "Title"}}]}}}})",
                  restores ? "true" : "false");
}

class SessionDependentSceneLoaderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AddFile("resources/GameSceneSettings.json", SceneSettings);
        AddGameScene(GameScene::Profile);
        AddGameScene(GameScene::Market);
        BootGame();
        LoadGameScene(GameScene::VenueHub, Format(R"({{"/Restores": {0}, "/Again": {0}, "/Other": {0},
                                                       "/Empty": {0}, "/Off": {1}}})",
                                                  LoaderJson(true), LoaderJson(false)));
        GameSceneManager::Instance()->GameSceneInstanceLoaded().Subscribe(
            this, [this](const Handle<GameSceneInstance>& instance) { loaded.push_back(instance); });
    }

    /// Runs that loader after the game last showed that screen, and gives for each scene it loaded its key and the
    /// keys of its parameters. The scenes are unloaded again.
    std::vector<std::vector<std::string>> Restore(const std::string& loaderName, const std::string& lastKey) {
        ApplicationManager::Instance()->GameStateData()->SetLastBootSceneKey(lastKey);
        loaded.clear();
        const Ref<ProgressHandle> load = Find<SessionDependentSceneLoader>(loaderName)->Load();
        EXPECT_TRUE(StepUntil([&] { return load->IsComplete(); })) << "the loader did not finish";
        std::vector<std::vector<std::string>> scenes;
        for (const Handle<GameSceneInstance>& instance : std::exchange(loaded, {})) {
            std::vector<std::string> scene{std::string(instance->GameSceneTypeKey())};
            AddRange(scene, instance->GetParameterKeys());
            scenes.push_back(scene);
            GameSceneManager::Instance()->UnloadGameScene(instance);
        }
        Step(3);
        return scenes;
    }

    std::vector<Handle<GameSceneInstance>> loaded;
};

TEST_F(SessionDependentSceneLoaderTest, TheFirstPresetForTheLastScreenGivesItsOptionsToTheirSceneAlone) {
    const std::vector<std::vector<std::string>> expected{{"Profile", "tab", "profile_options"}, {"Market"}};
    EXPECT_EQ(Restore("Restores", "Profile"), expected);

    // The scene settings keep their preset as it was, so that a second restore gives each parameter once again.
    GameSceneGroupDescriptor preset;
    ASSERT_TRUE(GameSceneSettings::Instance()->TryGetGameSceneGroupPreset("Screens", preset));
    EXPECT_EQ(preset.gameSceneDescriptors->at(0).gameSceneDescriptor.GetParameters().size(), 1u);
    EXPECT_EQ(Restore("Again", "Profile"), expected);
}

TEST_F(SessionDependentSceneLoaderTest, WithoutAPresetToRestoreTheDefaultOneLoads) {
    const struct {
        const char* loader;
        const char* lastKey;
    } cases[] = {
        {"Off", "Profile"},  // restoring switched off
        {"Other", "Market"}, // no preset for the screen shown last
        {"Empty", ""},       // no screen shown yet
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.loader);
        const std::vector<std::vector<std::string>> expected{{"Profile"}};
        EXPECT_EQ(Restore(each.loader, each.lastKey), expected);
    }
}

} // namespace

} // namespace Quill::Testing
