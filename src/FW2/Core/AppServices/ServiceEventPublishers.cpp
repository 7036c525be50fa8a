/*
 * Lets content wire events from services and managers to broadcast channels, by exposing handlers
 * under string names. The two service publishers can work in two ways: content binds a named
 * Publish method to an event itself, or the base's OnEnable calls RelayEventsOf, which subscribes
 * to those of the service's observables that the flags select. The screen and asset publishers
 * have just the first way. Both ways end in Publish, so an event wired through both at once goes
 * out twice.
 */
#include "FW2/Core/AppServices/ServiceEventPublishers.h"

#include "FW2/Core/AppServices/GameData/GameDataService.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerDataServiceEventPublisher,
               ServiceEventPublisher<PlayerDataService, PlayerDataEventBroadcaster, PlayerDataEventFlags>);
QUILL_REGISTER(GameDataServiceEventPublisher,
               ServiceEventPublisher<GameDataService, GameDataEventBroadcaster, GameDataEventFlags>);
QUILL_REGISTER(ScreenManagerEventPublisher, ScopedSignalPublisher<ScreenEventBroadcaster>);
QUILL_REGISTER(AssetManagerEventPublisher, ScopedSignalPublisher<AssetEventBroadcaster>);

void PlayerDataServiceEventPublisher::Describe(TypeBuilder<PlayerDataServiceEventPublisher>& type) {
    using Self = PlayerDataServiceEventPublisher;
    // The base's Describe leaves _service out, so it is described here under a key that suits this
    // service. The Publish methods are not filtered by the flags: one that content binds sends its
    // event whatever autoSubscribeFlags holds.
    type.Field<&Self::_service>("playerDataService")
        .Method<&Self::Publish<OnPlayerDataLoadedEvent>>("OnPlayerDataLoaded")
        .Method<&Self::Publish<OnPlayerDataReplacedEvent>>("OnPlayerDataReplaced")
        .Method<&Self::Publish<OnPlayerDataSavingEvent>>("OnPlayerDataSaving")
        .Method<&Self::Publish<OnPlayerDataSavedEvent>>("OnPlayerDataSaved")
        .Method<&Self::Publish<OnPlayerDataCreatedEvent>>("OnPlayerDataCreated")
        .Method<&Self::Publish<OnPlayerDataDeletedEvent>>("OnPlayerDataDeleted")
        .Method<&Self::Publish<OnPlayerDataLoadAbortedEvent>>("OnPlayerDataLoadAborted")
        .Method<&Self::Publish<OnPlayerDataSavingSuspendedEvent>>("OnPlayerDataSavingSuspended");
}

void PlayerDataServiceEventPublisher::RelayEventsOf(const PlayerDataService& service) {
    using enum PlayerDataEventFlags;
    // Flag and observable are paired by hand: the flag decides whether to subscribe, the
    // observable decides what is published. With the flags at 9, which is 1 + 8, the loaded and
    // saved observables are subscribed to and the other six are passed over.
    RelayIfFlagged(OnPlayerDataLoaded, service.OnPlayerDataLoadedAsObservable());
    RelayIfFlagged(OnPlayerDataReplaced, service.OnPlayerDataReplacedAsObservable());
    RelayIfFlagged(OnPlayerDataSaving, service.OnPlayerDataSavingAsObservable());
    RelayIfFlagged(OnPlayerDataSaved, service.OnPlayerDataSavedAsObservable());
    RelayIfFlagged(OnPlayerDataCreated, service.OnPlayerDataCreatedAsObservable());
    RelayIfFlagged(OnPlayerDataDeleted, service.OnPlayerDataDeletedAsObservable());
    RelayIfFlagged(OnPlayerDataLoadAborted, service.OnPlayerDataLoadAbortedAsObservable());
    RelayIfFlagged(OnPlayerDataSavingSuspended, service.OnPlayerDataSavingSuspendedAsObservable());
}

void GameDataServiceEventPublisher::Describe(TypeBuilder<GameDataServiceEventPublisher>& type) {
    using Self = GameDataServiceEventPublisher;
    type.Field<&Self::_service>("gameDataService")
        .Method<&Self::Publish<OnGameConfigDataLoadedEvent>>("OnGameConfigDataLoaded")
        .Method<&Self::Publish<OnGameConfigDataOverwrittenEvent>>("OnGameConfigDataOverwritten");
}

void GameDataServiceEventPublisher::RelayEventsOf(const GameDataService& service) {
    using enum GameDataEventFlags;
    RelayIfFlagged(OnGameConfigDataLoaded, service.OnGameConfigDataLoadedAsObservable());
    RelayIfFlagged(OnGameConfigDataOverwritten, service.OnGameConfigDataOverwrittenAsObservable());
}

void ScreenManagerEventPublisher::Describe(TypeBuilder<ScreenManagerEventPublisher>& type) {
    using Self = ScreenManagerEventPublisher;
    type.Method<&Self::Publish<OnScreenOrientationChangedEvent>>("OnScreenOrientationChanged")
        .Method<&Self::Publish<OnScreenResolutionChangedEvent>>("OnScreenResolutionChanged");
}

void AssetManagerEventPublisher::Describe(TypeBuilder<AssetManagerEventPublisher>& type) {
    // Bound to a member that takes a plain int, unlike the Publish entries above, because that
    // member builds the event itself.
    type.Method<&AssetManagerEventPublisher::OnAssetResolutionChanged>("OnAssetResolutionChanged");
}

} // namespace Quill::FW2
