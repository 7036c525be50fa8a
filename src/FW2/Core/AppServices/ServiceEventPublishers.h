/*
 * Bridges service events to broadcasters through one template, which holds the service handle, the
 * two auto-subscribe settings and the live subscriptions. On enable, if told to, it hands the
 * service to the subclass's RelayEventsOf, which passes pairs of flag and observable back to
 * RelayIfFlagged; on disable it drops the subscriptions. The screen and asset publishers do
 * without that template, so they send only when one of their methods is called.
 */
#pragma once

#include "FW2/Core/Events/ServiceSignals.h"
#include "Trellis/Signals/SignalPublisher.h"

#include <cstdint>

namespace Quill::FW2 {

class GameDataService;
class PlayerDataService;

/// Relays some of a service's events onto a channel, for listeners that hold no link to the service.
template <class TService, class TBroadcaster, class Flags>
class ServiceEventPublisher : public ScopedSignalPublisher<TBroadcaster> {
public:
    using AutoSubscribeFlags = Flags;

    static void Describe(TypeBuilder<ServiceEventPublisher>& type) {
        type.template Base<ScopedSignalPublisher<TBroadcaster>>()
            .template Field<&ServiceEventPublisher::_autoSubscribeOnEnable>("autoSubscribeOnEnable")
            .template Field<&ServiceEventPublisher::_autoSubscribeFlags>("autoSubscribeFlags");
    }

protected:
    virtual void RelayEventsOf(const TService& service) = 0;

    template <class TSignal>
    void RelayIfFlagged(Flags flag, const Observable<TSignal>& events) {
        // The flags are read here, at subscription, so a change made while enabled counts from the
        // next enable.
        if (HasFlag(_autoSubscribeFlags, flag)) {
            // The lambda captures this, so the subscription must not outlive the publisher;
            // keeping it in _listeners lets OnDisable end it.
            _listeners += events.Subscribe(this, [this](const TSignal& signal) { this->Publish(signal); });
        }
    }

    Handle<TService> _service;

private:
    void OnEnable() override {
        // The service is dereferenced only under this setting, so it must be assigned whenever the
        // setting is on.
        if (_autoSubscribeOnEnable) {
            RelayEventsOf(*_service);
        }
    }

    // Without this, disabling and enabling again would subscribe a second time and publish each
    // event twice.
    void OnDisable() override { _listeners.Clear(); }

    bool _autoSubscribeOnEnable = false;
    Flags _autoSubscribeFlags = Flags::None;
    Subscriptions _listeners;
};

// One bit for each event, so values can be combined: 1 + 2 + 4 and so on up to 128 gives All, 255.
// That fills the byte, and a ninth event would need a wider underlying type.
enum class PlayerDataEventFlags : std::uint8_t {
    None = 0,
    OnPlayerDataLoaded = 1,
    OnPlayerDataReplaced = 2,
    OnPlayerDataSaving = 4,
    OnPlayerDataSaved = 8,
    OnPlayerDataCreated = 16,
    OnPlayerDataDeleted = 32,
    OnPlayerDataLoadAborted = 64,
    OnPlayerDataSavingSuspended = 128,
    All = 255,
};
QUILL_ENUM(PlayerDataEventFlags, None, OnPlayerDataLoaded, OnPlayerDataReplaced, OnPlayerDataSaving, OnPlayerDataSaved,
           OnPlayerDataCreated, OnPlayerDataDeleted, OnPlayerDataLoadAborted, OnPlayerDataSavingSuspended, All);

/// Puts the save slots' events on the player-data channel.
class PlayerDataServiceEventPublisher final
    : public ServiceEventPublisher<PlayerDataService, PlayerDataEventBroadcaster, PlayerDataEventFlags> {
public:
    static void Describe(TypeBuilder<PlayerDataServiceEventPublisher>& type);

private:
    void RelayEventsOf(const PlayerDataService& service) override;
};

// All has to grow with each new flag: 1 + 2 is 3, and a third event at 4 would make it 7.
enum class GameDataEventFlags : std::uint8_t {
    None = 0,
    OnGameConfigDataLoaded = 1,
    OnGameConfigDataOverwritten = 2,
    All = 3,
};
QUILL_ENUM(GameDataEventFlags, None, OnGameConfigDataLoaded, OnGameConfigDataOverwritten, All);

/// Puts the stored configuration's events on the game-data channel.
class GameDataServiceEventPublisher final
    : public ServiceEventPublisher<GameDataService, GameDataEventBroadcaster, GameDataEventFlags> {
public:
    static void Describe(TypeBuilder<GameDataServiceEventPublisher>& type);

private:
    void RelayEventsOf(const GameDataService& service) override;
};

/// Puts the screen manager's events, which content binds to it, on the screen channel.
class ScreenManagerEventPublisher final : public ScopedSignalPublisher<ScreenEventBroadcaster> {
public:
    static void Describe(TypeBuilder<ScreenManagerEventPublisher>& type);
};

/// The same for the asset manager and the asset channel.
class AssetManagerEventPublisher final : public ScopedSignalPublisher<AssetEventBroadcaster> {
public:
    static void Describe(TypeBuilder<AssetManagerEventPublisher>& type);

    void OnAssetResolutionChanged(int resolution) const {
        Publish(OnAssetResolutionChangedEvent{.resolution = resolution});
    }
};

} // namespace Quill::FW2
