#pragma once

#include "Engine/Audio/SoundNames.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Enum.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Trellis {
class UIButton;
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class ResourceAnimator;

/// Where a component posts: on the music's emitter when asked and there is one, else on its target, else on its own
/// object.
Handle<SceneObject> SoundTargetOf(const Component& component, const Handle<SceneObject>& target,
                                  bool targetAudioEngine);

/// Posts a sound event when content says so, and at the moments of its life that it is told.
class PostWwiseEvent final : public BaseBehaviour {
public:
    enum class AutoTriggerFlags : int32_t {
        None = 0,
        Created = 1,
        Enabled = 2,
        Started = 4,
        Disabled = 8,
        Destroyed = 16,
        All = Created | Enabled | Started | Disabled | Destroyed,
    };

    static void Describe(TypeBuilder<PostWwiseEvent>& type);

    Handle<SceneObject> Target() const { return SoundTargetOf(*this, _target, _targetAudioEngine); }
    void PostEvent();

private:
    void OnAwake() override { PostOn(AutoTriggerFlags::Created); }
    void OnEnable() override { PostOn(AutoTriggerFlags::Enabled); }
    void OnFirstFrame() override { PostOn(AutoTriggerFlags::Started); }
    void OnDisable() override { PostOn(AutoTriggerFlags::Disabled); }
    void OnDestroy() override { PostOn(AutoTriggerFlags::Destroyed); }
    void PostOn(AutoTriggerFlags moment);

    bool _targetAudioEngine = false;
    Handle<SceneObject> _target;
    SoundEvent _event;
    AutoTriggerFlags _autoTrigger = AutoTriggerFlags::None;
};

QUILL_FLAGS(PostWwiseEvent::AutoTriggerFlags);
QUILL_ENUM(PostWwiseEvent::AutoTriggerFlags, None, Created, Enabled, Started, Disabled, Destroyed, All);

/// Posts a sound event on each click of some buttons, or of every button that tells the others of its clicks.
class PostWwiseEventOnButtonClick final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PostWwiseEventOnButtonClick>& type);

    void OnButtonClick(const Ref<UIButtonClickEvent>& clickEvent);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<SceneObject> _target;
    SoundEvent _event;
    std::vector<Handle<UIButton>> _buttons;
    bool _listenToBroadcastEvents = false;
    std::vector<Subscription> _onClicks;
    Subscription _onBroadcastClick;
};

/// Gives the flight of each kind of resource, such as coins or hearts, its own burst and count-up sounds.
class SetWwiseAudioForResourceAnimator final : public BaseBehaviour {
public:
    /// The sounds of one resource, by the animator's id for it.
    struct ResourceAudioEvent {
        static void Describe(TypeBuilder<ResourceAudioEvent>& type);

        std::string key;
        SoundEvent burstAudioEvent;
        SoundEvent incrementAudioEvent;

        bool operator==(const ResourceAudioEvent&) const = default;
    };

    static void Describe(TypeBuilder<SetWwiseAudioForResourceAnimator>& type);

    Handle<SceneObject> Target() const { return SoundTargetOf(*this, _target, _targetAudioEngine); }
    /// The key last matched.
    const std::string& DebugKey() const { return _debugKey; }

    void OnBurstStart();
    void OnIncrementStart();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { Detach(); }
    void OnDestroy() override { Detach(); }
    void Detach();
    void OnResourceAssigned(const std::string& animatorId);

    bool _targetAudioEngine = false;
    Handle<SceneObject> _target;
    Handle<ResourceAnimator> _resourceAnimator;
    std::vector<ResourceAudioEvent> _eventEntries;
    OrderedMap<std::string, ResourceAudioEvent> _audioDictionary;
    std::optional<ResourceAudioEvent> _currentAudio;
    std::string _debugKey;
    bool _isAttached = false;
};

/// A loop that plays while any refill is under way, such as a tool being topped up, however many overlap.
class WwiseRefillAudioLoop final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WwiseRefillAudioLoop>& type);

    int ActiveRefills() const { return _activeRefills; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }

    void StartRefill();
    void EndRefill();
    void PauseRefill();
    void ResumeRefill();
    void ForceStop();

private:
    /// No refill runs any more, and the loop's sound stops if it plays.
    void StopPlaying();

    Event<> _onPlayRefill;
    Event<> _onStopRefill;
    Event<> _onPauseRefill;
    Event<> _onResumeRefill;
    int32_t _activeRefills = 0;
    bool _isPlaying = false;
    bool _isPaused = false;
};

/// Carries one object, as a rule the emitter of the music, across scene loads; a later one takes its place.
class SceneObjectPreserver final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SceneObjectPreserver>& type);

    void Preserve();
    /// Once another scene replaces the one it came from, it goes.
    void DestroyOnRootSceneChanged();

    static Handle<SceneObject> PreservedObject();

private:
    void OnDestroy() override;

    Subscription _onSceneLoaded;
};

} // namespace Quill::FW2
