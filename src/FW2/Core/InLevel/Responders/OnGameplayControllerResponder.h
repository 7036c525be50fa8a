#pragma once

#include "FW2/Core/Events/ServiceSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/Fwd.h"

#include <optional>

#include <string>

namespace Quill::Trellis {
class GameSceneController;
class RuntimeAssetLoader;
} // namespace Quill::Trellis

namespace Quill::Vellum {
class TriggerSwitch;
} // namespace Quill::Vellum

namespace Quill::FW2 {

class VenueGameplaySceneController;

/// Tells content how the level's gameplay controller goes, from its first frame until it is destroyed.
class OnGameplayControllerResponder final : public Component {
public:
    static void Describe(TypeBuilder<OnGameplayControllerResponder>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposables.Clear(); }
    void OnSceneInitialized(const Handle<GameSceneController>& controller);

    Event<Handle<VenueGameplaySceneController>> _onInitialized;
    Event<Handle<VenueGameplayController>> _onStarted;
    Event<Handle<VenueGameplayController>> _onRestart;
    Event<Handle<VenueGameplayController>> _onRestarting;
    Event<Handle<VenueGameplayController>> _onRestarted;
    Event<Handle<VenueGameplayController>> _onEnded;
    Event<Handle<VenueGameplayController>> _onUnloading;
    Event<Handle<VenueGameplayController>> _onPaused;
    Event<Handle<VenueGameplayController>> _onResumed;
    Subscriptions _disposables;
};

/// Tells content when the trigger switch of its key in its scene goes on or off.
class OnTriggerSwitchResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnTriggerSwitchResponder>& type);

    /// Once only, until `Unsubscribe`.
    void Subscribe();
    void Unsubscribe() { _switchDisposables.reset(); }
    /// Raises the event of the switch's state.
    void Respond() const;
    void Respond(bool toggle) const;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnSceneInitialized(const Handle<GameSceneController>& controller);

    std::string _key;
    bool _invokeOnSubscribe = false;
    Event<> _onSwitchOn;
    Event<> _onSwitchOff;
    Handle<TriggerSwitch> _triggerSwitch;
    Subscription _gameDisposable;
    std::optional<Subscriptions> _switchDisposables;
};

/// Loads its asset again when the game changes the resolution of its assets.
class LoadOnAssetResolutionChanged final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LoadOnAssetResolutionChanged>& type);

    const Handle<RuntimeAssetLoader>& AssetLoader() const { return _assetLoader; }

private:
    void OnAwake() override;
    void OnAssetResolutionChanged(const OnAssetResolutionChangedEvent& signal);

    Handle<RuntimeAssetLoader> _assetLoader;
};

} // namespace Quill::FW2
