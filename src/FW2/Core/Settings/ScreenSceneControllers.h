#pragma once

#include "FW2/Core/AppServices/Screens/ISaveSlotSelectionResponder.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"

namespace Quill::FW2 {

/// The party screen, pushed onto its own navigation stack.
class PartyHostSceneController final : public UINavigationStackViewSceneControllerWithOptions<PartyHostSceneOptions> {
public:
    static constexpr std::string_view OPTIONS_PARAMS_KEY = PartyHostSceneOptions::ParamKey;
};

/// The player's profile. It closes with its window.
class ProfileSceneController final : public UnloadsOnDismiss<UIViewSceneControllerWithOptions<ProfileSceneOptions>> {
public:
    static constexpr std::string_view OptionsParamKey = ProfileSceneOptions::ParamKey;

    /// Opens it beside what is open, with no screen to present it from.
    static void LoadProfileScene(const Ref<ProfileSceneOptions>& options);
};

/// The choice of workers, which takes the place of the root screen. It closes with its window.
class SummonWorkerSceneController final
    : public UnloadsOnDismiss<UINavigationStackViewSceneControllerWithOptions<SummonWorkerSceneOptions>> {
public:
    static constexpr std::string_view OptionsParamKey = SummonWorkerSceneOptions::ParamKey;

    static void LoadSummonWorkersScene(const Ref<SummonWorkerSceneOptions>& options);
};

class SettingsWindowController;
class UniversalGameSceneLoader;

/// The settings, which can open the save slots and hear what the player chose there.
class SettingsSceneController final : public UIViewSceneControllerWithOptions<SettingsSceneOptions>,
                                      public ISaveSlotSelectionResponder {
public:
    static constexpr std::string_view OptionsParamKey = SettingsSceneOptions::ParamKey;

    static void Describe(TypeBuilder<SettingsSceneController>& type);

    /// Loads that configuration of the loader, pointed at the hub of the last visited chapter. A configuration that
    /// does not open the hub with its options loads nothing.
    void SetSceneOptions(const std::string& configKey);

    void OnNewGame() override { _newGame.Raise(); }
    void OnContinueGame() override { _continueGame.Raise(); }
    void OnLoadGame() override { _loadGame.Raise(); }

private:
    Handle<SettingsWindowController> _settingsWindow;
    Handle<UniversalGameSceneLoader> _gameSceneLoader;
    Event<> _newGame;
    Event<> _continueGame;
    Event<> _loadGame;
};

/// The quests of a chapter. Claims made there are saved as it closes.
class VenueQuestSceneController final
    : public UnloadsOnDismiss<UIViewSceneControllerWithOptions<VenueQuestSceneOptions>> {
public:
    static constexpr std::string_view OptionsParamsKey = VenueQuestSceneOptions::ParamKey;

    static void LoadVenueQuestScene(const Ref<VenueQuestSceneOptions>& options);

private:
    void OnDismiss() override;
};

} // namespace Quill::FW2
