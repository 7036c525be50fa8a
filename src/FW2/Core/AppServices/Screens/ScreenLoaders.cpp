/*
 * Registers the screen loaders and builds the options that several of them open their screens
 * with. When the screen that holds a loader is initialised, OnHostInitialized finds out through
 * OptionsOfHost which kind of options that screen carries, and derives new ones from its season,
 * chapter or coin. In the loaders that test the host, a mismatch leaves the current options in
 * place. Load comes later and works with what SetOptions stored last. The cloud conflict loader is
 * driven by OnDataConflict instead, and the overworld loader may replace its options once more
 * inside Load.
 */
#include "FW2/Core/AppServices/Screens/ScreenLoaders.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/ISaveSlotSelectionResponder.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Events/ScreenSignals.h"

namespace Quill::FW2 {

namespace {

/// The season of a hub or an overworld, with the coin that is spent there. Nothing for any other screen.
template <class TOptions>
Ref<TOptions> SeasonAndCoinOfHost(const Handle<GameSceneController>& host) {
    // A hub belongs to a chapter, so its coin is the chapter's. The overworld has no chapter to
    // ask, so the branch below takes the coin of the season itself.
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        return New<TOptions>(hub->Season(), hub->Chapter()->Config()->Coin());
    }
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        return New<TOptions>(overworld->Season(), overworld->Season()->Config()->Coin());
    }
    // Callers test for null and then skip SetOptions, which keeps the options they already had.
    return nullptr;
}

} // namespace

QUILL_REGISTER(AppleCloudSaveFailedSceneLoader,
               GameSceneLoaderWithOptionsOf<AppleCloudSaveFailedSceneController, AppleCloudSaveFailedSceneOptions>);
QUILL_REGISTER(ChapterSelectSceneLoader,
               GameSceneLoaderWithOptionsOf<ChapterSelectSceneController, ChapterSelectSceneOptions>);
QUILL_REGISTER(CharacterListSceneLoader,
               GameSceneLoaderWithOptionsOf<CharacterListSceneController, CharacterListSceneOptions>);
QUILL_REGISTER(CloudSyncConflictSceneLoader,
               GameSceneLoaderWithOptionsOf<CloudSyncConflictSceneController, CloudSyncConflictSceneOptions>);
QUILL_REGISTER(DailyLoginSceneLoader, GameSceneLoaderWithOptionsOf<DailyLoginSceneController, DailyLoginSceneOptions>);
QUILL_REGISTER(MarketSceneLoader, ViewSceneLoader<MarketSceneOptions>);
QUILL_REGISTER(
    OverworldSceneLoader,
    GameSceneLoaderWithOptionsOf<GameSceneControllerWithOptions<OverworldSceneOptions>, OverworldSceneOptions>);
QUILL_REGISTER(PartyHostSceneLoader, ViewSceneLoader<PartyHostSceneOptions>);
QUILL_REGISTER(ProfileSceneLoader, ViewSceneLoader<ProfileSceneOptions>);
QUILL_REGISTER(SaveSlotSelectionSceneLoader, ViewSceneLoader<SaveSlotSelectionSceneOptions>);
QUILL_REGISTER(SettingsSceneLoader, ViewSceneLoader<SettingsSceneOptions>);
QUILL_REGISTER(VenueProgressSceneLoader, ViewSceneLoader<VenueProgressSceneOptions>);
QUILL_REGISTER(VenueQuestsSceneLoader, ViewSceneLoader<VenueQuestSceneOptions>);

void ChapterSelectSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto overworld = OptionsOfHost<OverworldSceneOptions>(host)) {
        SetOptions(New<ChapterSelectSceneOptions>(overworld->Season()));
    }
}

void CharacterListSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto options = SeasonAndCoinOfHost<CharacterListSceneOptions>(host)) {
        SetOptions(options);
    }
}

void CloudSyncConflictSceneLoader::Describe(TypeBuilder<CloudSyncConflictSceneLoader>& type) {
    type.Method<&CloudSyncConflictSceneLoader::OnDataConflict>("OnDataConflict");
}

// The options object is made once and reused, with each new conflict replacing the one before. The
// conflict has to be in place before Load, which opens the screen with these options.
void CloudSyncConflictSceneLoader::OnDataConflict(const Ref<IResolvablePlayerSaveDataConflict>& conflict) {
    if (!Options()) {
        SetOptions(New<CloudSyncConflictSceneOptions>());
    }
    Options()->SetConflict(conflict);
    Load();
}

void MarketSceneLoader::Describe(TypeBuilder<MarketSceneLoader>& type) {
    type.Method<&MarketSceneLoader::OnSceneLoaded>("OnSceneLoaded");
}

void MarketSceneLoader::OnAwake() {
    GameSessionEventBroadcaster::Publish(OnNewMarketSceneLoaderEventData{.marketSceneLoader = this});
}

void OverworldSceneLoader::Describe(TypeBuilder<OverworldSceneLoader>& type) {
    type.Field<&OverworldSceneLoader::_setSeason>("setSeason")
        .Field<&OverworldSceneLoader::_seasonNumber>("seasonNumber");
}

// The season is resolved on each call, so with `setSeason` it wins over the one taken from the
// host: in a hub of season 3 with a season number of 1, season 1 is opened. Without `setSeason`
// the condition stops at once and the config is not touched. If the config or the season can't be
// had, the earlier options are used.
Ref<ProgressHandle> OverworldSceneLoader::Load() {
    Ref<IGameConfig> gameConfig;
    Ref<ISeasonDefinition> season;
    if (_setSeason && GameSessionUtility::GetAndInitialize(gameConfig) &&
        gameConfig->Content()->Seasons()->TryGetSeason(_seasonNumber, season)) {
        SetOptions(New<OverworldSceneOptions>(season));
    }
    return GameSceneLoaderWithOptions::Load();
}

void OverworldSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        SetOptions(New<OverworldSceneOptions>(hub->Season()));
    }
}

// The roster has to be asked for with its own base, because ControllerWithOptions is a different
// type for each base and the cast with the default one would not match. Its coin is handed on as
// it is, so going from hub to roster to party keeps the coin of the hub's chapter.
void PartyHostSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto options = SeasonAndCoinOfHost<PartyHostSceneOptions>(host)) {
        SetOptions(options);
    } else if (const auto roster =
                   OptionsOfHost<CharacterListSceneOptions, UINavigationStackViewSceneController>(host)) {
        SetOptions(New<PartyHostSceneOptions>(roster->Season(), roster->Coin()));
    }
}

void ProfileSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    // This tests the controller's type and reads no options, since nothing from the host goes into
    // the profile's. A hub or overworld whose own options are null therefore still counts.
    if (host.Is<GameSceneControllerWithOptions<VenueHubSceneOptions>>() ||
        host.Is<GameSceneControllerWithOptions<OverworldSceneOptions>>()) {
        SetOptions(New<ProfileSceneOptions>());
    }
}

// There is no test of the host here, so any host replaces the options. The cast gives an empty
// responder when the host does not implement the interface.
void SaveSlotSelectionSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    const Ref<SaveSlotSelectionSceneOptions> options = New<SaveSlotSelectionSceneOptions>();
    options->SetResponder(host.As<ISaveSlotSelectionResponder>());
    SetOptions(options);
}

void VenueProgressSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        SetOptions(New<VenueProgressSceneOptions>(hub->Season(), hub->Chapter()));
    }
}

void VenueQuestsSceneLoader::OnHostInitialized(const Handle<GameSceneController>& host) {
    if (const auto hub = OptionsOfHost<VenueHubSceneOptions>(host)) {
        SetOptions(New<VenueQuestSceneOptions>(hub->Season(), hub->Chapter()));
    }
}

} // namespace Quill::FW2
