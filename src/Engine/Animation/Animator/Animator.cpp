/*
 * Plays an object's animation by stepping state machines once per animation phase and mixing their
 * clips into a pose. Bind turns the shared graph into per-animator layers, states and parameters
 * on first use, and Tick then advances the layers, mixes them and applies the pose, unless a
 * single playing clip takes its place. State behaviours are called in the middle of a tick and may
 * disable or rebind the animator, so Unbind and OnDisable raise `_runNumber`, and the code that
 * called them compares it before going on.
 */
#include "Engine/Animation/Animator/Animator.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/Cloner.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(Animator, Component);

// The lambdas give each method a single string argument, so SetBool appears as two methods with
// its value fixed.
void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field<&Animator::_graph>("graph")
        .Method<[](Animator& animator, std::string name) { animator.SetTrigger(name); }>("SetTrigger")
        .Method<[](Animator& animator, std::string name) { animator.ResetTrigger(name); }>("ResetTrigger")
        .Method<[](Animator& animator, std::string name) { animator.SetBool(name, true); }>("SetTrue")
        .Method<[](Animator& animator, std::string name) { animator.SetBool(name, false); }>("SetFalse")
        .Method<[](Animator& animator, std::string name) { animator.Play(name); }>("Play")
        .Method<&Animator::Rebind>("Rebind");
}

int Animator::GetInteger(int hash) {
    return TruncateToInt(GetParameter(hash));
}

// Only records the request: the layer enters the state in a later Tick, without a fade, and a
// second call for the same layer before then replaces the first. While a clip plays by itself, the
// request waits.
void Animator::Play(std::string_view stateName) {
    Bind();
    for (BoundLayer& layer : _layers) {
        const int state =
            FindIndex(layer.states, [&](const BoundState& other) { return other.info.IsName(stateName); });
        if (state >= 0) {
            layer.requestedState = state;
            return;
        }
    }
    Log::Error(Format("{0} has no state \"{1}\".", ToString(), stateName));
}

AnimatorStateInfo Animator::CurrentState(int layerIndex) {
    Bind();
    const BoundLayer& layer = At(_layers, layerIndex);
    // Before the first tick no state is current, so a default Visit reports state 0 at time 0, the
    // one that will be entered unless another is requested.
    return layer.states.empty() ? AnimatorStateInfo() : InfoOf(layer, layer.current.value_or(Visit()));
}

void Animator::Rebind() {
    // Must come before Bind, which puts a new mixer in place of this one.
    _pose.RestoreFirstPose();
    Unbind();
    Bind();
}

Ref<ClipPlayback> Animator::PlayClip(const Ref<KeyframeClip>& clip) {
    if (!clip) {
        ThrowNullReference();
    }
    Bind();
    if (_playback) {
        // Whoever still holds the old playback sees from IsPlaying that it has ended.
        _playback->Stop();
    }
    _playback = New<ClipPlayback>(clip);
    return _playback;
}

void Animator::OnEnable() {
    _ticking = Global<FrameLoop>().On(FramePhase::Animation).Subscribe(this, &Animator::Tick);
}

void Animator::OnDisable() {
    // Ends a Tick or Enter that is under way when a behaviour switches the animator off.
    ++_runNumber;
    _ticking.Dispose();
    if (_playback) {
        _playback->Stop();
    }
    // The bindings stay, and only the progress is dropped, so the next tick after enabling enters
    // afresh. Parameters that are not triggers keep their values.
    for (BoundLayer& layer : _layers) {
        layer.current.reset();
        layer.requestedState.reset();
        layer.fadingOut.reset();
    }
    for (auto& [hash, parameter] : _parameters) {
        if (parameter.isTrigger) {
            parameter.value = 0.0;
        }
    }
}

void Animator::Bind() {
    // The flag is set even without a graph, in which case there is still a mixer for PlayClip to
    // use.
    if (std::exchange(_isBound, true)) {
        return;
    }
    _pose = PoseMixer(GetObject());
    if (!_graph) {
        return;
    }
    for (const auto& [name, parameter] : _graph->Parameters()) {
        _parameters[AnimatorHash(name)] = parameter;
    }
    for (const AnimatorLayer& definition : _graph->Layers()) {
        BoundLayer& layer = _layers.emplace_back();
        // Points into the graph, which `_graph` keeps alive; the bound layers and states rely on
        // its definitions staying where they are.
        layer.definition = &definition;
        for (const auto& [path, state] : definition.states) {
            layer.states.push_back(BindState(definition, path, state));
        }
    }
}

void Animator::Unbind() {
    if (!_isBound) {
        return;
    }
    // Must run while `_isBound` is still true: AllBehaviours calls Bind, which would otherwise
    // bind a second time and append the layers again.
    for (const Ref<StateBehaviour>& behaviour : AllBehaviours()) {
        behaviour->Retire();
    }
    ++_runNumber;
    _isBound = false;
    _layers.clear();
    _parameters.clear();
}

Animator::BoundState Animator::BindState(const AnimatorLayer& layer, const std::string& path,
                                         const AnimatorState& state) {
    BoundState bound{.definition = &state, .path = path};
    // For the path "Move.Run" in a layer "Base", the hashes are those of "Run", "Move.Run" and
    // "Base.Move.Run". A path without a dot is its own name, since `npos + 1` wraps to 0.
    bound.info = {
        .nameHash = AnimatorHash(path.substr(path.rfind('.') + 1)),
        .pathHash = AnimatorHash(path),
        .fullPathHash = AnimatorHash(layer.name + "." + path),
        .tagHash = state.tag.empty() ? 0 : AnimatorHash(state.tag),
        .length = state.Length(),
        .speed = state.speed,
        .isLooping = state.clip && state.clip->IsLooping(),
    };
    for (const Ref<StateBehaviour>& behaviour : state.behaviours) {
        if (behaviour) {
            // Cloned so that animators sharing a graph do not share the fields of its behaviours.
            // Empty entries are skipped.
            bound.behaviours.push_back(Clone(*behaviour));
        }
    }
    return bound;
}

std::vector<Ref<StateBehaviour>> Animator::AllBehaviours() {
    Bind();
    std::vector<Ref<StateBehaviour>> behaviours;
    for (const BoundLayer& layer : _layers) {
        for (const BoundState& state : layer.states) {
            AddRange(behaviours, state.behaviours);
        }
    }
    return behaviours;
}

void Animator::SetParameter(std::string_view name, double value) {
    Bind();
    const auto parameter = _parameters.find(AnimatorHash(name));
    if (parameter == _parameters.end()) {
        Log::Warning(Format("{0} has no parameter \"{1}\".", ToString(), name));
        return;
    }
    parameter->second.value = value;
}

double Animator::GetParameter(int hash) {
    Bind();
    const auto parameter = _parameters.find(hash);
    if (parameter == _parameters.end()) {
        Log::Warning(Format("{0} has no parameter with the hash {1}.", ToString(), hash));
        return 0.0;
    }
    return parameter->second.value;
}

void Animator::Tick() {
    Bind();
    if (_playback && _playback->IsPlaying()) {
        _playback->_time += Time::Delta();
        _pose.Mix(*_playback->_clip, static_cast<float>(_playback->_time));
        _pose.Apply();
        return;
    }
    // A behaviour told of a change may rebind or disable the animator, which clears the layers or
    // their progress. The rest of this tick is then abandoned, without applying a pose.
    const int runNumber = _runNumber;
    for (int layerIndex = 0; layerIndex < Count(_layers); ++layerIndex) {
        AdvanceLayer(layerIndex);
        if (runNumber != _runNumber) {
            return;
        }
    }
    for (const BoundLayer& layer : _layers) {
        MixLayer(layer);
    }
    _pose.Apply();
}

void Animator::AdvanceLayer(int layerIndex) {
    BoundLayer& layer = _layers[layerIndex];
    if (layer.states.empty()) {
        return;
    }
    if (!layer.current || layer.requestedState) {
        // The request is cleared before Enter runs, so a Play call made by a behaviour during the
        // entry is kept for the next tick.
        Enter(layerIndex, std::exchange(layer.requestedState, std::nullopt).value_or(0), 0.0f);
        return;
    }
    Advance(layer, *layer.current);
    layer.fadeTime += Time::Delta();
    // Checked before the old state advances, so `fadingOut` survives only while `fadeTime` is
    // below `fadeDuration`; MixLayer divides by that duration.
    if (layer.fadeTime >= layer.fadeDuration) {
        layer.fadingOut.reset();
    } else if (layer.fadingOut) {
        Advance(layer, *layer.fadingOut);
    }
    const AnimatorTransition* transition = FindOpenTransition(layer);
    if (!transition) {
        return;
    }
    const int next = FindIndex(layer.states, [&](const BoundState& state) { return state.path == transition->to; });
    if (next >= 0) {
        // Done before Enter, so a trigger set by a behaviour during the change is not lost. If the
        // target state does not exist, the triggers stay set.
        ConsumeTriggers(*transition);
        // The state's last pose must stay on whatever the next one does not drive.
        MixLayer(layer);
        Enter(layerIndex, next, transition->duration);
    }
}

void Animator::Advance(const BoundLayer& layer, Visit& visit) {
    const AnimatorStateInfo info = InfoOf(layer, visit);
    visit.time += Time::Delta() * info.speed * info.speedMultiplier;
}

const AnimatorTransition* Animator::FindOpenTransition(const BoundLayer& layer) {
    const BoundState& state = layer.states[layer.current->state];
    // Not wrapped for loops: 3 seconds in a 2 second state give 1.5.
    const float normalizedTime = layer.current->time / state.info.length;
    for (const AnimatorTransition& transition : layer.definition->fromAnyState) {
        // Skips transitions into the current state, which would otherwise restart it each frame
        // while their conditions hold. A state's own transitions, tried afterwards, may lead back
        // to itself.
        if (transition.to != state.path && IsOpen(transition, normalizedTime)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : state.definition->transitions) {
        if (IsOpen(transition, normalizedTime)) {
            return &transition;
        }
    }
    return nullptr;
}

bool Animator::IsOpen(const AnimatorTransition& transition, float normalizedTime) {
    // With neither an exit time nor conditions, a transition waits for normalized time 1, the end
    // of one pass. With conditions alone, time does not matter. An exit time of 0.75 on a 2 second
    // state holds it back until 1.5 seconds.
    const bool waitsForTime = transition.exitTime || transition.conditions.empty();
    if (waitsForTime && normalizedTime < transition.exitTime.value_or(1.0f)) {
        return false;
    }
    return All(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.IsMetBy(_parameters[AnimatorHash(condition.parameter)].value);
    });
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        AnimatorParameter& parameter = _parameters[AnimatorHash(condition.parameter)];
        if (parameter.isTrigger) {
            parameter.value = 0.0;
        }
    }
}

void Animator::Enter(int layerIndex, int state, float fadeDuration) {
    BoundLayer& layer = _layers[layerIndex];
    // The new state is current before the behaviours hear of the change, so CurrentState called
    // from OnStateExit already reports it. A change in the middle of a fade drops the older
    // outgoing state.
    const std::optional<Visit> left = std::exchange(layer.current, Visit{.state = state});
    layer.fadingOut = fadeDuration > 0.0f ? left : std::nullopt;
    layer.fadeTime = 0.0f;
    layer.fadeDuration = fadeDuration;

    const int runNumber = _runNumber;
    if (left) {
        Tell(layerIndex, *left, &StateBehaviour::OnStateExit);
    }
    // If an exit hook made the animator start over, this entry no longer stands and is not
    // announced.
    if (runNumber == _runNumber) {
        Tell(layerIndex, {.state = state}, &StateBehaviour::OnStateEnter);
    }
}

void Animator::Tell(int layerIndex, Visit visit, BehaviourHook hook) {
    const AnimatorStateInfo info = InfoOf(_layers[layerIndex], visit);
    // The list is copied, and the info computed beforehand, because a hook may rebind and so
    // destroy the layers. A behaviour retired by an earlier hook is passed over by the check
    // below.
    const std::vector<Ref<StateBehaviour>> behaviours = _layers[layerIndex].states[visit.state].behaviours;
    for (const Ref<StateBehaviour>& behaviour : behaviours) {
        if (behaviour->IsAlive()) {
            LogFailureOf(this, [&] { (behaviour.Get()->*hook)(this, info, layerIndex); });
        }
    }
}

AnimatorStateInfo Animator::InfoOf(const BoundLayer& layer, const Visit& visit) {
    const BoundState& state = layer.states[visit.state];
    AnimatorStateInfo info = state.info;
    info.normalizedTime = visit.time / info.length;
    // Looked up on every call, so a changed parameter alters the speed of a state already running.
    if (!state.definition->speedParameter.empty()) {
        info.speedMultiplier = static_cast<float>(_parameters[AnimatorHash(state.definition->speedParameter)].value);
    }
    return info;
}

void Animator::MixLayer(const BoundLayer& layer) {
    const auto mix = [&](const std::optional<Visit>& visit, float weight) {
        if (const Ref<KeyframeClip> clip = visit ? layer.states[visit->state].definition->clip : nullptr) {
            _pose.Mix(*clip, visit->time, weight * layer.definition->weight);
        }
    };
    // The outgoing state goes first at full weight and the incoming one over it at a growing
    // weight: 0.1 seconds into a 0.5 second fade, that is 0.2. Both are scaled by the layer's
    // weight, and a state without a clip mixes nothing.
    mix(layer.fadingOut, 1.0f);
    mix(layer.current, layer.fadingOut ? layer.fadeTime / layer.fadeDuration : 1.0f);
}

} // namespace Quill::Engine
