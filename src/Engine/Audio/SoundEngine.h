#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Audio/SoundBank.h"
#include "Engine/Audio/SoundNames.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/SceneObject.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quill::Engine {

/// Plays the events of the loaded sound banks. The game says what happened and where; the banks say how it sounds.
/// A `Global`. Any scene object is an emitter; when it is destroyed its loops stop and its other sounds play out.
class SoundEngine final : public Object {
public:
    SoundEngine();

    /// Completes in a later frame, or at once for a bank that is loaded. Each call needs its own `UnloadBank`.
    Task<> LoadBankAsync(Handle<SoundBank> bank);
    /// The last one stops the bank's sounds. Harmless for a bank that is not loaded.
    void UnloadBank(const Handle<SoundBank>& bank);
    bool IsBankLoaded(const Handle<SoundBank>& bank) const;
    bool IsBankLoading(const Handle<SoundBank>& bank) const;

    /// An event that is not set does nothing; one that no loaded bank has is warned of.
    void Post(const SoundEvent& event, const Handle<SceneObject>& emitter);
    /// Emits the name and the emitter of each event that is posted, whether or not a bank has it.
    Observable<std::string, Handle<SceneObject>> Posted() const { return _posted; }
    /// The sounds that the event started and that have not ended, the oldest first.
    std::vector<Handle<Voice>> VoicesOf(const SoundEvent& event) const;

    /// 0 for a parameter that has no value.
    float GetParameter(const SoundParameter& parameter) const;
    void SetParameter(const SoundParameter& parameter, float value);

    /// The value that a group has; empty when it has none.
    std::string GetState(const std::string& group) const;
    void SetState(const SoundState& state);

    /// The emitter's own value for the group, or else the group's state.
    std::string GetSwitch(const std::string& group, const Handle<SceneObject>& emitter) const;
    void SetSwitch(const SoundSwitch& choice, const Handle<SceneObject>& emitter);

    /// Holds every sound where it is, until `WakeUp`.
    void Suspend();
    void WakeUp();
    bool IsSuspended() const;

private:
    struct BankUse {
        int users = 0;
        bool isReady = false;
    };

    struct Sound {
        Handle<Voice> voice;
        Handle<SceneObject> emitter;
        Handle<SoundBank> bank;
        std::string event;
        std::string bus;
        float volume = 1.0f;
    };

    using Choices = OrderedMap<std::string, std::string>;

    void Install(const SoundBank& bank);
    Handle<SoundBank> FindBankOf(const SoundEvent& event) const;
    void Perform(const SoundAction& action, Sound sound);
    std::vector<Handle<Voice>> VoicesNamed(const std::string& eventOrBus, const Handle<SceneObject>& emitter) const;
    float VolumeOf(const Sound& sound) const;
    void RefreshVolumes() const;
    void ForgetWhatIsGone();

    OrderedMap<Handle<SoundBank>, BankUse> _banks;
    OrderedMap<std::string, SoundBus> _buses;
    OrderedMap<std::string, float> _parameters;
    Choices _states;
    std::unordered_map<Handle<SceneObject>, Choices> _switches;
    std::unordered_map<const SoundAction*, std::size_t> _timesPlayed;
    std::vector<Sound> _sounds;
    Event<std::string, Handle<SceneObject>> _posted;
};

} // namespace Quill::Engine
