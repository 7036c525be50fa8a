#pragma once

#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

/// Tells content what happens to items in the level, while it is enabled. Only the events that content has wired
/// are listened for.
class OnItemEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnItemEventResponder>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _itemDisposables.Clear(); }

    Event<Handle<IItem>> _onStored;
    Event<Handle<IItem>> _onMerged;
    Event<Handle<IItem>> _onServed;
    Event<Handle<IItem>> _onFulfilled;
    Event<Handle<IItem>> _onUnfulfilled;
    Event<Handle<IItem>> _onDiscarded;
    Event<Handle<IItem>> _onDestroyed;
    Subscriptions _itemDisposables;
};

/// Tells content how the level goes, while it is enabled, with each signal's record.
class OnLevelEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnLevelEventResponder>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _listeners.Clear(); }

    Subscriptions _listeners;
    Event<OnLevelInitEventData> _onLevelInitialized;
    Event<OnLevelStartedEventData> _onLevelStarted;
    Event<OnLevelCompletedEventData> _onLevelCompleted;
    Event<OnLevelFailedEventData> _onLevelFailed;
    Event<OnLevelQuitEventData> _onLevelQuit;
    Event<OnLevelRestartEventData> _onLevelRestart;
};

/// Tells content what the player-data service does with the save, while it is enabled.
class OnPlayerDataEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnPlayerDataEventResponder>& type);

private:
    void OnEnable() override;
    void OnDisable() override { _listeners.Clear(); }

    Subscriptions _listeners;
    Event<OnPlayerDataLoadedEvent> _onPlayerDataLoaded;
    Event<OnPlayerDataReplacedEvent> _onPlayerDataReplaced;
    Event<OnPlayerDataSavingEvent> _onPlayerDataSaving;
    Event<OnPlayerDataSavedEvent> _onPlayerDataSaved;
    Event<OnPlayerDataCreatedEvent> _onPlayerDataCreated;
    Event<OnPlayerDataDeletedEvent> _onPlayerDataDeleted;
    Event<OnPlayerDataLoadAbortedEvent> _onPlayerDataLoadAborted;
    Event<OnPlayerDataSavingSuspendedEvent> _onPlayerDataSavingSuspended;
    Event<OnPlayerDataSavingSuspendedEvent> _onPlayerDataSavingReenabled;
};

} // namespace Quill::FW2
