#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Signals/SignalBroadcaster.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

/// The game's channels. A signal reaches those who subscribed to exactly its type, never to a base of it, and its
/// contract (`IOnLevelStartedEventData`) is the record under another name. Subscribers do not keep a record.
namespace Quill::FW2 {

/// Base of what happens in a level and around it, on `GameSessionEventBroadcaster`.
using GameSessionSignal = IScopedSignal<IGameSessionEventChannel>;

// Groups of the game-session signals. A subscriber of a group hears nothing: they only sort the records.
struct IComboEventData : GameSessionSignal {};
struct IEarningEventData : GameSessionSignal {};
struct IHeartEventData : GameSessionSignal {};
struct ICoinEventData : GameSessionSignal {};
struct IRewardEventData : GameSessionSignal {};
struct IProfileEventData : GameSessionSignal {};
struct IEpicListEventData : GameSessionSignal {};
struct ITimelineEventData : GameSessionSignal {};
struct ITooltipEventData : GameSessionSignal {};
struct INotEnoughPopupEventData : GameSessionSignal {};
struct IBuyManaEventData : GameSessionSignal {};
struct IMarketUtilityEventData : GameSessionSignal {};

struct IPlayerDataEventChannel : ISignalChannel {};
struct IGameDataEventChannel : ISignalChannel {};
struct IAssetEventChannel : ISignalChannel {};
struct IScreenEventChannel : ISignalChannel {};
struct ITimelineEventChannel : ISignalChannel {};
struct IPopUpStackEventChannel : ISignalChannel {};
struct IPatronWorkerUIEventChannel : ISignalChannel {};
struct IUpgradeShopEventChannel : ISignalChannel {};
struct IVenueHubDecorationEventChannel : ISignalChannel {};
struct IPurchasingEventChannel : ISignalChannel {};
struct IMarketEventChannel : ISignalChannel {};
struct IAdEventChannel : ISignalChannel {};

using PlayerDataEventBroadcaster = ScopedSignalBroadcaster<IPlayerDataEventChannel>;
using GameDataEventBroadcaster = ScopedSignalBroadcaster<IGameDataEventChannel>;
using AssetEventBroadcaster = ScopedSignalBroadcaster<IAssetEventChannel>;
using ScreenEventBroadcaster = ScopedSignalBroadcaster<IScreenEventChannel>;
using TimelineEventBroadcaster = ScopedSignalBroadcaster<ITimelineEventChannel>;
using PopUpStackEventBroadcaster = ScopedSignalBroadcaster<IPopUpStackEventChannel>;
using PatronWorkerUIEventBroadcaster = ScopedSignalBroadcaster<IPatronWorkerUIEventChannel>;
using UpgradeShopEventBroadcaster = ScopedSignalBroadcaster<IUpgradeShopEventChannel>;
using VenueHubDecorationEventBroadcaster = ScopedSignalBroadcaster<IVenueHubDecorationEventChannel>;
using PurchaseEventBroadcaster = ScopedSignalBroadcaster<IPurchasingEventChannel>;
using MarketEventBroadcaster = ScopedSignalBroadcaster<IMarketEventChannel>;
using AdEventBroadcaster = ScopedSignalBroadcaster<IAdEventChannel>;

} // namespace Quill::FW2
