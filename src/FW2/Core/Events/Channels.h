#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Signals/SignalBroadcaster.h"
#include "Vellum/Core/GameSessionEventPublisher.h"

/// The game's channels. A signal reaches those who subscribed to exactly its type, never to a base of it, and its
/// contract (`IOnLevelStartedEventData`) is the record under another name. Subscribers do not keep a record.
namespace Quill::FW2 {

/// Base of what happens in a level and around it, on `GameSessionEventBroadcaster`.
using GameSessionSignal = IScopedSignal<IGameSessionEventChannel>;

struct IPlayerDataEventChannel : ISignalChannel {};
struct IGameDataEventChannel : ISignalChannel {};
struct IAssetEventChannel : ISignalChannel {};
struct IScreenEventChannel : ISignalChannel {};
struct ITimelineEventChannel : ISignalChannel {};
struct IPopUpStackEventChannel : ISignalChannel {};
struct IPatronWorkerUIEventChannel : ISignalChannel {};
struct IUpgradeShopEventChannel : ISignalChannel {};
struct IVenueHubDecorationEventChannel : ISignalChannel {};

using PlayerDataEventBroadcaster = ScopedSignalBroadcaster<IPlayerDataEventChannel>;
using GameDataEventBroadcaster = ScopedSignalBroadcaster<IGameDataEventChannel>;
using AssetEventBroadcaster = ScopedSignalBroadcaster<IAssetEventChannel>;
using ScreenEventBroadcaster = ScopedSignalBroadcaster<IScreenEventChannel>;
using TimelineEventBroadcaster = ScopedSignalBroadcaster<ITimelineEventChannel>;
using PopUpStackEventBroadcaster = ScopedSignalBroadcaster<IPopUpStackEventChannel>;
using PatronWorkerUIEventBroadcaster = ScopedSignalBroadcaster<IPatronWorkerUIEventChannel>;
using UpgradeShopEventBroadcaster = ScopedSignalBroadcaster<IUpgradeShopEventChannel>;
using VenueHubDecorationEventBroadcaster = ScopedSignalBroadcaster<IVenueHubDecorationEventChannel>;

} // namespace Quill::FW2
