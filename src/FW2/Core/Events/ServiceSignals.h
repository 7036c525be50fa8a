#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>
#include <vector>

/// What the application's services announce, each on a channel of its own.
namespace Quill::FW2 {

/// Comes with a request to save and goes out again with its signal, so that a caller can tell its own saves.
class IPlayerDataSaveContext : public virtual Object {};

/// Marks a save of what the game worked out by itself, and nothing that the player did: where the player is as the
/// hub opens, and what the day brought to the quests and epics. Such a save leaves the slot as in step with the cloud
/// as it was, so that two devices that only opened the hub on one day are not asked which of them to keep.
class RefreshSaveContext final : public IPlayerDataSaveContext {
public:
    static const Ref<RefreshSaveContext>& Shared();
};

/// Names a save slot.
struct PlayerDataSlotEventData : IScopedSignal<IPlayerDataEventChannel> {
    int slotNumber = 0;
};

struct OnPlayerDataDeletedEvent : PlayerDataSlotEventData {};
struct OnPlayerDataLoadAbortedEvent : PlayerDataSlotEventData {};

/// Names a slot and its save: `OnPlayerDataLoadedEvent{{{.slotNumber = slot}, save}}`.
struct PlayerDataEventData : PlayerDataSlotEventData {
    Ref<PlayerSaveData> playerSaveData;
};

struct OnPlayerDataLoadedEvent : PlayerDataEventData {};
struct OnPlayerDataCreatedEvent : PlayerDataEventData {};
/// It is about to be written, for the requests of these contexts (a null one for each request without).
struct OnPlayerDataSavingEvent : PlayerDataEventData {
    std::vector<Ref<IPlayerDataSaveContext>> contexts;
};

struct OnPlayerDataSavedEvent : PlayerDataEventData {
    Ref<IPlayerDataSaveContext> context;
};

/// Another record has become the active save.
struct OnPlayerDataReplacedEvent : PlayerDataEventData {
    Ref<PlayerSaveData> previousSaveData;
};

/// The service names no slot or save in this one.
struct OnPlayerDataSavingSuspendedEvent : PlayerDataEventData {
    bool isSuspended = false;
    bool showIndicator = false;
};

/// The player may have gained a level. Either callback may be empty.
struct OnPlayerExpEventData : IScopedSignal<IPlayerDataEventChannel> {
    /// Runs when the level-up screens have closed, or at once if there are none.
    Action<> onEndCallback;
    /// Holds those screens back: it gets the step that shows them, to run when the publisher's animation ends.
    Action<Action<>> waitForAnimation;
};

/// Names the game's configuration.
struct GameDataEvent : IScopedSignal<IGameDataEventChannel> {
    Ref<IGameConfig> gameConfig;
};

struct OnGameConfigDataLoadedEvent : GameDataEvent {};
struct OnGameConfigDataOverwrittenEvent : GameDataEvent {};

struct OnAssetResolutionChangedEvent : IScopedSignal<IAssetEventChannel> {
    int resolution = 0;
};

struct OnScreenOrientationChangedEvent : IScopedSignal<IScreenEventChannel> {
    ScreenOrientation previousOrientation = {};
    ScreenOrientation currentOrientation = {};
};

struct OnScreenResolutionChangedEvent : IScopedSignal<IScreenEventChannel> {
    Vec2 previousResolution = {};
    Vec2 currentResolution = {};
};

/// Names a pop-up by its template.
struct PopUpStackEventData : IScopedSignal<IPopUpStackEventChannel> {
    AssetReference popUpItem;
};

/// Asks for the pop-up to be shown.
struct OnPopUpAssigned : PopUpStackEventData {
    Action<AssetReference> onPopUpInstantiated;

    /// Ignores an empty reference.
    void UpdatePopUpItem(const AssetReference& refItem) {
        if (refItem.IsSet()) {
            popUpItem = refItem;
            onPopUpInstantiated.InvokeIfSet(refItem);
        }
    }
};

struct OnPopUpExit : PopUpStackEventData {};

/// Gives the pop-ups their camera.
struct OnUICameraAssigned : IScopedSignal<IPopUpStackEventChannel> {
    Handle<Camera> uiCamera;
};

/// Timeline records that nothing publishes or hears.
struct QueuePatronEvent : IScopedSignal<ITimelineEventChannel> {
    std::string patronKey;
    std::vector<std::string> itemKeys;
};

struct QueueVisitorEvent : IScopedSignal<ITimelineEventChannel> {
    std::string visitorKey;
};

using IPlayerDataSlotEventData = PlayerDataSlotEventData;
using IPlayerDataEventData = PlayerDataEventData;
using IOnPlayerDataDeletedEventData = OnPlayerDataDeletedEvent;
using IOnPlayerDataLoadAbortedEventData = OnPlayerDataLoadAbortedEvent;
using IOnPlayerDataLoadedEventData = OnPlayerDataLoadedEvent;
using IOnPlayerDataCreatedEventData = OnPlayerDataCreatedEvent;
using IOnPlayerDataSavingEventData = OnPlayerDataSavingEvent;
using IOnPlayerDataSavedEventData = OnPlayerDataSavedEvent;
using IOnPlayerDataReplacedEventData = OnPlayerDataReplacedEvent;
using IOnPlayerDataSavingSuspendedEventData = OnPlayerDataSavingSuspendedEvent;
using IPlayerExpEventData = OnPlayerExpEventData;
using IGameDataEvent = GameDataEvent;
using IPopUpStackEventData = PopUpStackEventData;
using IOnPopUpAssigned = OnPopUpAssigned;
using IOnPopUpExit = OnPopUpExit;
using IOnUICameraAssigned = OnUICameraAssigned;

} // namespace Quill::FW2
