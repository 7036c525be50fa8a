/*
 * Lets content react to the gameplay controller, to a trigger switch found by key, and to changes
 * of asset resolution. The first two wait from their first frame until the owning scene is
 * initialised, then look up a behaviour registered with that scene and subscribe to it. The third
 * listens to the asset channel from OnAwake and needs no scene.
 */
#include "FW2/Core/InLevel/Responders/OnGameplayControllerResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnGameplayControllerResponder, Component);
QUILL_REGISTER(OnTriggerSwitchResponder, BaseBehaviour);
QUILL_REGISTER(LoadOnAssetResolutionChanged, BaseBehaviour);

namespace {

/// Runs `then` with the controller of the element's scene once that is initialised: now, or when it reports it.
Subscription WhenSceneInitialized(Component& element, const Action<Handle<GameSceneController>>& then) {
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(element);
    // Without an owning controller `then` is not run, and nothing here tries again later.
    if (!controller) {
        return {};
    }
    // On this path `then` has finished before the caller receives the empty subscription, so
    // callers must not rely on having stored the result by the time their callback runs.
    if (controller->IsInitialized()) {
        then(controller);
        return {};
    }
    return controller->OnInitializedAsObservable().Subscribe(Handle<Object>(&element), then);
}

} // namespace

void OnGameplayControllerResponder::Describe(TypeBuilder<OnGameplayControllerResponder>& type) {
    using Self = OnGameplayControllerResponder;
    type.Field<&Self::_onInitialized>("onInitialized")
        .Field<&Self::_onStarted>("onStarted")
        .Field<&Self::_onRestart>("onRestart")
        .Field<&Self::_onRestarting>("onRestarting")
        .Field<&Self::_onRestarted>("onRestarted")
        .Field<&Self::_onEnded>("onEnded")
        .Field<&Self::_onUnloading>("onUnloading")
        .Field<&Self::_onPaused>("onPaused")
        .Field<&Self::_onResumed>("onResumed");
}

void OnGameplayControllerResponder::OnFirstFrame() {
    _disposables += WhenSceneInitialized(
        *this, [this](const Handle<GameSceneController>& controller) { OnSceneInitialized(controller); });
}

void OnGameplayControllerResponder::OnSceneInitialized(const Handle<GameSceneController>& controller) {
    const Handle<VenueGameplaySceneController> sceneController = controller.As<VenueGameplaySceneController>();
    // Depends only on the type of the scene's controller, so onInitialized is raised even if no
    // gameplay behaviour is found below.
    if (sceneController && _onInitialized.IsWired()) {
        _onInitialized.Raise(sceneController);
    }
    Handle<IGameSceneBehaviour> behaviour;
    // If nothing is registered as "gameplay", or it is of another type, none of the events from
    // onStarted to onResumed is relayed.
    if (!controller->TryGetRegisteredGameSceneBehaviour("gameplay", behaviour)) {
        return;
    }
    const Handle<VenueGameplayController> gameplay = behaviour.As<VenueGameplayController>();
    if (!gameplay) {
        return;
    }
    const auto relay = [this](const Observable<Handle<VenueGameplayController>>& source,
                              const Event<Handle<VenueGameplayController>>& event) {
        if (event.IsWired()) {
            // Capturing the reference parameter by reference binds to the member it names, not to
            // the parameter, so the lambda stays valid after relay returns. Passing a temporary
            // event to relay would break this.
            _disposables += source.Subscribe(
                this, [&event](const Handle<VenueGameplayController>& delivered) { event.Raise(delivered); });
        }
    };
    relay(gameplay->OnStartedAsObservable(), _onStarted);
    relay(gameplay->OnRestartAsObservable(), _onRestart);
    relay(gameplay->OnRestartingAsObservable(), _onRestarting);
    relay(gameplay->OnRestartedAsObservable(), _onRestarted);
    relay(gameplay->OnEndedAsObservable(), _onEnded);
    relay(gameplay->OnUnloadingAsObservable(), _onUnloading);
    relay(gameplay->OnPausedAsObservable(), _onPaused);
    relay(gameplay->OnResumedAsObservable(), _onResumed);
}

// Both overloads of Respond go under one name: without an argument it asks the switch for its
// state, with one it raises the matching event even if no switch was found.
void OnTriggerSwitchResponder::Describe(TypeBuilder<OnTriggerSwitchResponder>& type) {
    using Self = OnTriggerSwitchResponder;
    type.Field<&Self::_key>("key")
        .Field<&Self::_invokeOnSubscribe>("invokeOnSubscribe")
        .Field<&Self::_onSwitchOn>("onSwitchOn")
        .Field<&Self::_onSwitchOff>("onSwitchOff")
        .Method<&Self::Subscribe>("Subscribe")
        .Method<&Self::Unsubscribe>("Unsubscribe")
        .Method<[](const Self& self) { self.Respond(); }>("Respond")
        .Method<[](const Self& self, bool toggle) { self.Respond(toggle); }>("Respond");
}

void OnTriggerSwitchResponder::OnFirstFrame() {
    _gameDisposable = WhenSceneInitialized(
        *this, [this](const Handle<GameSceneController>& controller) { OnSceneInitialized(controller); });
}

void OnTriggerSwitchResponder::OnDestroy() {
    // Ends the wait for the scene too, so a scene initialised after this does not call
    // OnSceneInitialized.
    _gameDisposable.Dispose();
    _switchDisposables.reset();
}

void OnTriggerSwitchResponder::OnSceneInitialized(const Handle<GameSceneController>& controller) {
    Handle<IGameSceneBehaviour> behaviour;
    // The key is read once, when the scene is initialised; changing it later does not look up
    // another switch. An empty key turns the lookup off.
    if (_key.empty() || !controller->TryGetRegisteredGameSceneBehaviour(_key, behaviour)) {
        return;
    }
    if (const Handle<TriggerSwitch> found = behaviour.As<TriggerSwitch>()) {
        _triggerSwitch = found;
        Subscribe();
    }
}

void OnTriggerSwitchResponder::Subscribe() {
    // Content may call this too. A second call finds the set filled and returns, so one flip of
    // the switch is not answered twice.
    if (!_triggerSwitch || (_switchDisposables && !_switchDisposables->IsEmpty())) {
        return;
    }
    _switchDisposables.emplace();
    *_switchDisposables +=
        _triggerSwitch->OnSwitchOnAsObservable().Subscribe(this, [this](bool current) { Respond(current); });
    *_switchDisposables +=
        _triggerSwitch->OnSwitchOffAsObservable().Subscribe(this, [this](bool current) { Respond(current); });
    // Reports the present state after subscribing: a switch that is already on raises onSwitchOn
    // without having to flip.
    if (_invokeOnSubscribe) {
        Respond();
    }
}

void OnTriggerSwitchResponder::Respond() const {
    if (_triggerSwitch) {
        Respond(_triggerSwitch->Current());
    }
}

// The value passed in picks the event, not the observable that delivered it.
void OnTriggerSwitchResponder::Respond(bool toggle) const {
    (toggle ? _onSwitchOn : _onSwitchOff).Raise();
}

void LoadOnAssetResolutionChanged::Describe(TypeBuilder<LoadOnAssetResolutionChanged>& type) {
    type.Field<&LoadOnAssetResolutionChanged::_assetLoader>("assetLoader");
}

void LoadOnAssetResolutionChanged::OnAwake() {
    // The subscription ends with the component, and so with its object.
    AssetEventBroadcaster::Subscribe(this, &LoadOnAssetResolutionChanged::OnAssetResolutionChanged);
}

void LoadOnAssetResolutionChanged::OnAssetResolutionChanged(const OnAssetResolutionChangedEvent& /*signal*/) {
    // The loader's state counts, not this component's own. A change that arrives while the loader
    // is inactive is dropped, and nothing here makes up for it later.
    if (_assetLoader && _assetLoader->IsActiveAndEnabled()) {
        _assetLoader->LoadAsset();
    }
}

} // namespace Quill::FW2
