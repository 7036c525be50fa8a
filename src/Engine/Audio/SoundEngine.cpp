/*
 * Plays the sounds of loaded banks as events are posted. A post finds a ready bank that has the
 * event, then performs those of its actions whose condition holds, and each clip started is
 * remembered in `_sounds` with its emitter, bank, event and bus. Later actions find voices to
 * stop, pause or resume through that list, and a change of a parameter or state goes through it to
 * set the volumes anew. After each frame's late updates, the entries whose voice has gone are
 * dropped.
 */
#include "Engine/Audio/SoundEngine.h"

#include "Engine/Async/Wait.h"
#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/FrameLoop.h"

#include <algorithm>

namespace Quill::Engine {

namespace {

// Has the device decode the clips now, so that the first post does not have to wait for it.
void PrepareClips(const SoundBank& bank, IAudioDevice& device) {
    for (const auto& [name, event] : bank.events) {
        for (const SoundAction& action : event.actions) {
            for (const Handle<AudioClip>& clip : action.play) {
                device.Prepare(clip);
            }
        }
    }
}

} // namespace

SoundEngine::SoundEngine() {
    Global<FrameLoop>().On(FramePhase::LateUpdate).Subscribe(this, &SoundEngine::ForgetWhatIsGone);
}

// Each call adds a user, which an `UnloadBank` takes away again. A bank that is ready already ends
// the task without a wait. If two callers load the same bank in one frame, the first to resume
// installs it and the other finds it ready.
Task<> SoundEngine::LoadBankAsync(Handle<SoundBank> bank) {
    if (!bank) {
        ThrowNullReference();
    }
    ++_banks[bank].users;
    if (IsBankLoading(bank)) {
        co_await NextFrame();
    }
    // Meanwhile it may have been unloaded, or finished by another caller.
    if (IsBankLoading(bank)) {
        _banks.At(bank).isReady = true;
        Install(*bank);
    }
}

void SoundEngine::UnloadBank(const Handle<SoundBank>& bank) {
    BankUse* use = _banks.Find(bank);
    // Only the last user's call gets past this line: with two users, the first call leaves 1 and
    // returns.
    if (!use || --use->users > 0) {
        return;
    }
    _banks.Remove(bank);
    for (const Sound& sound : _sounds) {
        if (sound.bank == bank && sound.voice) {
            sound.voice->Stop();
        }
    }
}

bool SoundEngine::IsBankLoaded(const Handle<SoundBank>& bank) const {
    return _banks.GetOrDefault(bank).isReady;
}

bool SoundEngine::IsBankLoading(const Handle<SoundBank>& bank) const {
    return _banks.Contains(bank) && !IsBankLoaded(bank);
}

void SoundEngine::Post(const SoundEvent& event, const Handle<SceneObject>& emitter) {
    if (!event.IsSet()) {
        return;
    }
    // Raised before the bank is looked up, so listeners hear of events that no loaded bank has.
    _posted.Raise(event.name, emitter);
    const Handle<SoundBank> bank = FindBankOf(event);
    if (!bank) {
        Log::Warning("No loaded sound bank has the event \"" + event.name + "\".");
        return;
    }
    for (const SoundAction& action : bank->events.At(event.name).actions) {
        if (!action.when.IsSet() || GetSwitch(action.when.group, emitter) == action.when.value) {
            Perform(
                action,
                {.emitter = emitter, .bank = bank, .event = event.name, .bus = action.bus, .volume = action.volume});
        }
    }
}

std::vector<Handle<Voice>> SoundEngine::VoicesOf(const SoundEvent& event) const {
    std::vector<Handle<Voice>> voices;
    for (const Sound& sound : _sounds) {
        if (sound.voice && sound.event == event.name) {
            voices.push_back(sound.voice);
        }
    }
    return voices;
}

float SoundEngine::GetParameter(const SoundParameter& parameter) const {
    return _parameters.GetOrDefault(parameter.name);
}

void SoundEngine::SetParameter(const SoundParameter& parameter, float value) {
    _parameters[parameter.name] = value;
    RefreshVolumes();
}

std::string SoundEngine::GetState(const std::string& group) const {
    return _states.GetOrDefault(group);
}

void SoundEngine::SetState(const SoundState& state) {
    _states[state.group] = state.value;
    RefreshVolumes();
}

// The emitter's own switch comes first, then the state of the same group.
std::string SoundEngine::GetSwitch(const std::string& group, const Handle<SceneObject>& emitter) const {
    const auto own = _switches.find(emitter);
    return own == _switches.end() ? GetState(group) : own->second.GetOrDefault(group, GetState(group));
}

// No volumes to refresh here: buses are muted by states alone, never by an emitter's switch.
void SoundEngine::SetSwitch(const SoundSwitch& choice, const Handle<SceneObject>& emitter) {
    _switches[emitter][choice.group] = choice.value;
}

void SoundEngine::Suspend() {
    Global<Voices>().SetSuspended(true);
}

void SoundEngine::WakeUp() {
    Global<Voices>().SetSuspended(false);
}

bool SoundEngine::IsSuspended() const {
    return Global<Voices>().IsSuspended();
}

// A bus replaces one of the same name from an earlier bank, while parameters and states keep the
// values they have. Sounds that already play may use a replaced bus, hence the refresh at the end.
void SoundEngine::Install(const SoundBank& bank) {
    for (const auto& [name, bus] : bank.buses) {
        _buses[name] = bus;
    }
    for (const auto& [name, value] : bank.parameters) {
        _parameters.TryAdd(name, value);
    }
    for (const SoundState& state : bank.states) {
        _states.TryAdd(state.group, state.value);
    }
    if (const Handle<IAudioDevice> device = FindPort<IAudioDevice>()) {
        PrepareClips(bank, *device);
    }
    RefreshVolumes();
}

// If several ready banks have the event, the first in the order of `_banks` wins.
Handle<SoundBank> SoundEngine::FindBankOf(const SoundEvent& event) const {
    for (const auto& [bank, use] : _banks) {
        if (use.isReady && bank && bank->events.Contains(event.name)) {
            return bank;
        }
    }
    return nullptr;
}

// Stops, pauses and resumes come before the new voice is listed, so an action can stop its own
// event's earlier sounds and start afresh. While suspended they still take effect, and loops still
// start.
void SoundEngine::Perform(const SoundAction& action, Sound sound) {
    for (const Handle<Voice>& voice : VoicesNamed(action.stop, sound.emitter)) {
        voice->Stop(action.fade);
    }
    for (const Handle<Voice>& voice : VoicesNamed(action.pause, sound.emitter)) {
        voice->SetPaused(true);
    }
    for (const Handle<Voice>& voice : VoicesNamed(action.resume, sound.emitter)) {
        voice->SetPaused(false);
    }
    // Short sounds posted while suspended would all burst out together on waking.
    if (action.play.empty() || (IsSuspended() && !action.loop)) {
        return;
    }
    // The count is kept per action, so with three clips successive plays take 0, 1, 2, then 0
    // again. An action skipped above does not use up a turn.
    const Handle<AudioClip>& clip = action.play[_timesPlayed[&action]++ % action.play.size()];
    sound.voice = Voice::Play(clip, {.volume = VolumeOf(sound), .loops = action.loop, .fadeInSeconds = action.fade});
    _sounds.push_back(std::move(sound));
}

std::vector<Handle<Voice>> SoundEngine::VoicesNamed(const std::string& eventOrBus,
                                                    const Handle<SceneObject>& emitter) const {
    // Sounds without a bus have an empty bus name, so an empty name would otherwise match them
    // all.
    if (eventOrBus.empty()) {
        return {};
    }
    std::vector<Handle<Voice>> voices;
    for (const Sound& sound : _sounds) {
        if (sound.voice && (sound.bus == eventOrBus || (sound.event == eventOrBus && sound.emitter == emitter))) {
            voices.push_back(sound.voice);
        }
    }
    return voices;
}

// A sound at 0.8 on a bus at 0.5 whose parameter stands at 50 plays at 0.8 * 0.5 * 0.5 = 0.2. A
// parameter without a value counts as 100, and one above 100 adds nothing.
float SoundEngine::VolumeOf(const Sound& sound) const {
    const SoundBus* bus = _buses.Find(sound.bus);
    if (!bus) {
        return sound.volume;
    }
    if (bus->mutedWhen.IsSet() && GetState(bus->mutedWhen.group) == bus->mutedWhen.value) {
        return 0.0f;
    }
    constexpr float FullPercentage = 100.0f;
    const float percentage = _parameters.GetOrDefault(bus->parameter.name, FullPercentage);
    return sound.volume * bus->volume * std::clamp(percentage / FullPercentage, 0.0f, 1.0f);
}

void SoundEngine::RefreshVolumes() const {
    for (const Sound& sound : _sounds) {
        if (sound.voice) {
            sound.voice->SetVolume(VolumeOf(sound));
        }
    }
}

// A sound that plays once may outlive its emitter, since it ends by itself.
void SoundEngine::ForgetWhatIsGone() {
    for (const Sound& sound : _sounds) {
        // Nobody could stop or resume it any more.
        if (sound.voice && sound.emitter.IsStale() && (sound.voice->Loops() || sound.voice->IsPaused())) {
            sound.voice->Stop();
        }
    }
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.voice; });
    std::erase_if(_switches, [](const auto& entry) { return entry.first.IsStale(); });
}

} // namespace Quill::Engine
