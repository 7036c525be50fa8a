/*
 * Posts sound events in answer to component moments, button clicks and resource animations, runs a
 * counted refill loop, and carries one object across scene loads. Most posts go to an object
 * chosen by a shared fallback: an explicit target, else the component's own object, with the audio
 * engine's object first where asked for. The refill loop raises its own events and leaves the
 * sound to their listeners. The preserver components share a single global record, so one object
 * at a time is preserved.
 */
#include "FW2/Audio/WwiseEventComponents.h"

#include "Engine/Audio/SoundEngine.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Audio/WwiseAudioEngine.h"
#include "FW2/Core/AppServices/AudioService.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Signals/UIViewEventChannel.h"

namespace Quill::FW2 {

QUILL_REGISTER(PostWwiseEvent, BaseBehaviour);
QUILL_REGISTER(PostWwiseEventOnButtonClick, BaseBehaviour);
QUILL_REGISTER(SetWwiseAudioForResourceAnimator, BaseBehaviour);
QUILL_REGISTER(WwiseRefillAudioLoop, BaseBehaviour);
QUILL_REGISTER(SceneObjectPreserver, BaseBehaviour);

namespace {

/// The one object that is carried across scene loads, and the scene it came from.
struct PreservedSceneObject {
    std::string _preservedObjectOriginalScene;
    Handle<SceneObject> _preservedObject;
};

Handle<SceneObject> OwnOrTarget(const Component& component, const Handle<SceneObject>& target) {
    return target ? target : component.GetObject();
}

} // namespace

// Asking for the audio engine is a preference, not a demand. If there is no controller yet, or its
// engine is of another type, the choice falls back to `target` and then to the component's own
// object.
Handle<SceneObject> SoundTargetOf(const Component& component, const Handle<SceneObject>& target,
                                  bool targetAudioEngine) {
    if (targetAudioEngine) {
        Ref<AudioController> controller;
        if (AudioController::TryGetInstance(controller)) {
            if (const Handle<WwiseAudioEngine> engine = controller->AudioEngine().As<WwiseAudioEngine>()) {
                return engine->GetObject();
            }
        }
    }
    return OwnOrTarget(component, target);
}

void PostWwiseEvent::Describe(TypeBuilder<PostWwiseEvent>& type) {
    using Self = PostWwiseEvent;
    type.Field<&Self::_targetAudioEngine>("targetAudioEngine")
        .Field<&Self::_target>("target")
        .Field<&Self::_event>("event")
        .Field<&Self::_autoTrigger>("autoTrigger")
        .Method<&Self::PostEvent>("PostEvent");
}

void PostWwiseEvent::PostEvent() {
    Global<SoundEngine>().Post(_event, Target());
}

void PostWwiseEvent::PostOn(AutoTriggerFlags moment) {
    // All bits of `moment` must be set in `_autoTrigger`. With flags of binary 101, a moment of
    // 100 posts and a moment of 010 does not.
    if ((_autoTrigger & moment) == moment) {
        PostEvent();
    }
}

void PostWwiseEventOnButtonClick::Describe(TypeBuilder<PostWwiseEventOnButtonClick>& type) {
    using Self = PostWwiseEventOnButtonClick;
    type.Field<&Self::_target>("target")
        .Field<&Self::_event>("event")
        .Field<&Self::_buttons>("buttons")
        .Field<&Self::_listenToBroadcastEvents>("listenToBroadcastEvents")
        .Method<&Self::OnButtonClick>("OnButtonClick");
}

void PostWwiseEventOnButtonClick::OnEnable() {
    for (const Handle<UIButton>& button : _buttons) {
        // Empty slots in the list are skipped.
        if (button) {
            _onClicks.push_back(
                button->OnClickAsObservable().Subscribe(this, &PostWwiseEventOnButtonClick::OnButtonClick));
        }
    }
    if (_listenToBroadcastEvents) {
        _onBroadcastClick = UIViewEventBroadcaster::Subscribe<OnUIButtonClickEvent>(
            this, [this](const OnUIButtonClickEvent& click) { OnButtonClick(click.Event()); });
    }
}

void PostWwiseEventOnButtonClick::OnDisable() {
    for (Subscription& click : _onClicks) {
        click.Dispose();
    }
    // Emptied as well as disposed, since `OnEnable` appends and the list would otherwise grow with
    // each round.
    _onClicks.clear();
    _onBroadcastClick.Dispose();
}

void PostWwiseEventOnButtonClick::OnButtonClick(const Ref<UIButtonClickEvent>& /*clickEvent*/) {
    Global<SoundEngine>().Post(_event, OwnOrTarget(*this, _target));
}

void SetWwiseAudioForResourceAnimator::ResourceAudioEvent::Describe(TypeBuilder<ResourceAudioEvent>& type) {
    type.Field<&ResourceAudioEvent::key>("key")
        .Field<&ResourceAudioEvent::burstAudioEvent>("burstAudioEvent")
        .Field<&ResourceAudioEvent::incrementAudioEvent>("incrementAudioEvent");
}

void SetWwiseAudioForResourceAnimator::Describe(TypeBuilder<SetWwiseAudioForResourceAnimator>& type) {
    using Self = SetWwiseAudioForResourceAnimator;
    type.Field<&Self::_targetAudioEngine>("targetAudioEngine")
        .Field<&Self::_target>("target")
        .Field<&Self::_resourceAnimator>("resourceAnimator")
        .Field<&Self::_eventEntries>("eventEntries")
        .Method<&Self::OnBurstStart>("OnBurstStart")
        .Method<&Self::OnIncrementStart>("OnIncrementStart");
}

void SetWwiseAudioForResourceAnimator::OnAwake() {
    for (const ResourceAudioEvent& entry : _eventEntries) {
        if (!entry.key.empty()) {
            // Keys are stored in lower case, so entries for "Coins" and "coins" share one place
            // and the later one in the list wins.
            _audioDictionary[ToLower(entry.key)] = entry;
        }
    }
}

void SetWwiseAudioForResourceAnimator::OnEnable() {
    if (!_resourceAnimator) {
        return;
    }
    // This is a single slot, not a list of listeners: assigning replaces whatever callback was
    // there. `WhileAlive` ties the callback to this component's life.
    _resourceAnimator->OnAssignResource =
        WhileAlive(this, [this](const std::string& animatorId) { OnResourceAssigned(animatorId); });
    _isAttached = true;
}

void SetWwiseAudioForResourceAnimator::Detach() {
    // The slot is cleared only if this component filled it, and only while the animator still
    // exists.
    if (_isAttached && _resourceAnimator) {
        _resourceAnimator->OnAssignResource = nullptr;
    }
    _isAttached = false;
}

void SetWwiseAudioForResourceAnimator::OnResourceAssigned(const std::string& animatorId) {
    const ResourceAudioEvent* entry = animatorId.empty() ? nullptr : _audioDictionary.Find(animatorId);
    if (!entry) {
        // An empty or unknown id clears the earlier choice, so the next burst or increment stays
        // silent instead of playing the previous resource's sound.
        _currentAudio.reset();
        return;
    }
    _currentAudio = *entry;
    _debugKey = animatorId;
}

void SetWwiseAudioForResourceAnimator::OnBurstStart() {
    // An entry may leave one of its two events unset, so each is checked before it is posted.
    if (_currentAudio && _currentAudio->burstAudioEvent.IsSet()) {
        Global<SoundEngine>().Post(_currentAudio->burstAudioEvent, Target());
    }
}

void SetWwiseAudioForResourceAnimator::OnIncrementStart() {
    if (_currentAudio && _currentAudio->incrementAudioEvent.IsSet()) {
        Global<SoundEngine>().Post(_currentAudio->incrementAudioEvent, Target());
    }
}

void WwiseRefillAudioLoop::Describe(TypeBuilder<WwiseRefillAudioLoop>& type) {
    using Self = WwiseRefillAudioLoop;
    type.Field<&Self::_onPlayRefill>("onPlayRefill")
        .Field<&Self::_onStopRefill>("onStopRefill")
        .Field<&Self::_onPauseRefill>("onPauseRefill")
        .Field<&Self::_onResumeRefill>("onResumeRefill")
        .Method<&Self::StartRefill>("StartRefill")
        .Method<&Self::EndRefill>("EndRefill")
        .Method<&Self::PauseRefill>("PauseRefill")
        .Method<&Self::ResumeRefill>("ResumeRefill")
        .Method<&Self::ForceStop>("ForceStop");
}

void WwiseRefillAudioLoop::StartRefill() {
    // Counts overlapping refills, so that one loop serves them all. Two starts take the count from
    // 0 to 1, which raises the play event, and then to 2, which raises nothing. The first end
    // takes it to 1 and the loop goes on; the second stops it.
    const int before = _activeRefills++;
    if (before == 0 && !_isPlaying) {
        _onPlayRefill.Raise();
        _isPlaying = true;
        _isPaused = false;
    }
}

void WwiseRefillAudioLoop::EndRefill() {
    const int before = _activeRefills--;
    // `before` is the count prior to this end, so 2 or more means that another refill is still
    // running. An end without a start brings the count to -1, and `StopPlaying` sets it back to 0.
    if (before >= 2) {
        return;
    }
    StopPlaying();
}

void WwiseRefillAudioLoop::PauseRefill() {
    // Pausing leaves the count alone, so refills may start and end meanwhile. Repeated pauses
    // raise the event once.
    if (_isPlaying && !_isPaused) {
        _onPauseRefill.Raise();
        _isPaused = true;
    }
}

void WwiseRefillAudioLoop::ResumeRefill() {
    if (_isPlaying && _isPaused) {
        _onResumeRefill.Raise();
        _isPaused = false;
    }
}

void WwiseRefillAudioLoop::ForceStop() {
    // A paused loop that is stopped starts afresh, not paused.
    _isPaused = _isPaused && !_isPlaying;
    // Stops whatever the count: with three refills open it drops straight to 0 and the stop event
    // is raised once.
    StopPlaying();
}

void WwiseRefillAudioLoop::StopPlaying() {
    _activeRefills = 0;
    if (_isPlaying) {
        _onStopRefill.Raise();
        _isPlaying = false;
    }
}

void SceneObjectPreserver::Describe(TypeBuilder<SceneObjectPreserver>& type) {
    type.Method<&SceneObjectPreserver::Preserve>("Preserve")
        .Method<&SceneObjectPreserver::DestroyOnRootSceneChanged>("DestroyOnRootSceneChanged");
}

Handle<SceneObject> SceneObjectPreserver::PreservedObject() {
    return Global<PreservedSceneObject>()._preservedObject;
}

void SceneObjectPreserver::Preserve() {
    PreservedSceneObject& preserved = Global<PreservedSceneObject>();
    // Preserving the same object again must not destroy it, so only a different earlier object is
    // replaced.
    if (preserved._preservedObject && preserved._preservedObject != GetObject()) {
        const Handle<SceneObject> earlier = preserved._preservedObject;
        // Cleared before the destruction, with the handle copied out first, so that a preserver on
        // the earlier object finds a record that is not its own in `OnDestroy`.
        preserved = {};
        Destroy(earlier);
    }
    const Handle<Scene> scene = GetObject()->GetScene();
    // Taken before the object is made lasting, as this is the origin that later scene loads are
    // compared with.
    preserved._preservedObjectOriginalScene = scene ? scene->Name() : "";
    GetObject()->SetParent(nullptr);
    preserved._preservedObject = GetObject();
    Global<SceneManager>().MakeLasting(GetObject());
}

void SceneObjectPreserver::DestroyOnRootSceneChanged() {
    // Repeated calls keep the one subscription, so a scene load is handled once.
    if (_onSceneLoaded.IsActive()) {
        return;
    }
    _onSceneLoaded =
        Global<SceneManager>().SceneLoaded().Subscribe(this, [this](const Handle<Scene>& scene, SceneLoadMode mode) {
            // Additive loads do not count, and neither does loading the original scene again. An
            // object preserved in "Shop" survives a single load of "Shop" and is destroyed by one
            // of "Map". The name is read from the record at the time of the load, not when
            // subscribing.
            if (mode == SceneLoadMode::Single && scene &&
                scene->Name() != Global<PreservedSceneObject>()._preservedObjectOriginalScene) {
                Destroy(GetObject());
            }
        });
}

void SceneObjectPreserver::OnDestroy() {
    _onSceneLoaded.Dispose();
    PreservedSceneObject& preserved = Global<PreservedSceneObject>();
    // The record may already belong to a newer object, which must stay preserved when this one
    // goes.
    if (preserved._preservedObject == GetObject()) {
        preserved = {};
    }
}

} // namespace Quill::FW2
