#pragma once

#include "FW2/Core/AppServices/SceneLoading/GameSceneLoaderWithOptions.h"
#include "FW2/Core/AppServices/Screens/CloudSyncSceneControllers.h"
#include "FW2/Core/AppServices/Screens/ListSceneControllers.h"
#include "FW2/Core/AppServices/Screens/VenueHubSceneOptions.h"

namespace Quill::FW2 {

// One loader for each screen. Most derive their options from those of the screen that holds them, once that is
// initialised; in any other screen they keep what content gave them.
//
// A screen is known by its options rather than by its controller's class, so that opening a screen does not take that
// screen's code with it.

template <class TOptions>
using ViewSceneLoader = GameSceneLoaderWithOptionsOf<UIViewSceneController, TOptions>;

/// Opens the notice that the cloud refused a save.
class AppleCloudSaveFailedSceneLoader final
    : public GameSceneLoaderWithOptionsOf<AppleCloudSaveFailedSceneController, AppleCloudSaveFailedSceneOptions> {};

/// Opens the chapters of the overworld's season.
class ChapterSelectSceneLoader final
    : public GameSceneLoaderWithOptionsOf<ChapterSelectSceneController, ChapterSelectSceneOptions> {
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// Opens the roster, with the coin of the hub's chapter or of the overworld's season.
class CharacterListSceneLoader final
    : public GameSceneLoaderWithOptionsOf<CharacterListSceneController, CharacterListSceneOptions> {
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// Opens the choice between two saves whenever a sync meets a conflict.
class CloudSyncConflictSceneLoader final
    : public GameSceneLoaderWithOptionsOf<CloudSyncConflictSceneController, CloudSyncConflictSceneOptions> {
public:
    static void Describe(TypeBuilder<CloudSyncConflictSceneLoader>& type);

    void OnDataConflict(const Ref<IResolvablePlayerSaveDataConflict>& conflict);
};

/// Opens the daily-login pop-up.
class DailyLoginSceneLoader final
    : public GameSceneLoaderWithOptionsOf<DailyLoginSceneController, DailyLoginSceneOptions> {};

/// Opens the market. It announces itself when it wakes, so that any `LoadsMarketOnClick` can find it.
class MarketSceneLoader final : public ViewSceneLoader<MarketSceneOptions> {
public:
    static void Describe(TypeBuilder<MarketSceneLoader>& type);

    /// Goes back to the default section. Content binds it to its screen's loaded event.
    void OnSceneLoaded() { SetOptions(New<MarketSceneOptions>()); }

private:
    void OnAwake() override;
};

/// Opens the map of the hub's season or, with `setSeason`, of the season with a given number.
class OverworldSceneLoader final
    : public GameSceneLoaderWithOptionsOf<GameSceneControllerWithOptions<OverworldSceneOptions>,
                                          OverworldSceneOptions> {
public:
    static void Describe(TypeBuilder<OverworldSceneLoader>& type);

    Ref<ProgressHandle> Load() override;

private:
    void OnHostInitialized(const Handle<GameSceneController>& host) override;

    bool _setSeason = false;
    int _seasonNumber = 1;
};

/// Opens the party screen, from the hub, the overworld or the roster.
class PartyHostSceneLoader final : public ViewSceneLoader<PartyHostSceneOptions> {
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// Opens the profile, from the hub or the overworld.
class ProfileSceneLoader final : public ViewSceneLoader<ProfileSceneOptions> {
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// Opens the save slots. Its own screen is told the player's choice, if it is an `ISaveSlotSelectionResponder`.
class SaveSlotSelectionSceneLoader final : public ViewSceneLoader<SaveSlotSelectionSceneOptions> {
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// Opens the settings.
class SettingsSceneLoader final : public ViewSceneLoader<SettingsSceneOptions> {};

/// Opens the fame and ranks of the hub's chapter.
class VenueProgressSceneLoader final : public ViewSceneLoader<VenueProgressSceneOptions> {
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// Opens the quests of the hub's chapter.
class VenueQuestsSceneLoader final : public ViewSceneLoader<VenueQuestSceneOptions> {
    void OnHostInitialized(const Handle<GameSceneController>& host) override;
};

/// The options of `host` if it is the screen that takes a `TOptions`, and otherwise nothing.
template <class TOptions, class TBase = GameSceneController>
Ref<TOptions> OptionsOfHost(const Handle<GameSceneController>& host) {
    const auto screen = host.As<ControllerWithOptions<TOptions, TBase>>();
    return screen ? screen->GetOptions() : nullptr;
}

} // namespace Quill::FW2
