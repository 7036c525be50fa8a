#pragma once

#include "Engine/Animation/Animator/AnimatorGraph.h"
#include "Engine/Animation/Animator/PoseMixer.h"
#include "Engine/Events/Subscription.h"
#include "Engine/Scene/Component.h"

#include <unordered_map>
#include <vector>

namespace Quill::Engine {

/// One clip playing on an animator by itself, in place of the state machine.
class ClipPlayback final : public Object {
public:
    explicit ClipPlayback(Ref<KeyframeClip> clip) : _clip(std::move(clip)) {}

    /// Seconds since it started. It runs on past the clip's length.
    double Time() const { return _time; }
    /// Until it is stopped or replaced, or its animator is switched off.
    bool IsPlaying() const { return _isPlaying; }
    void Stop() { _isPlaying = false; }

private:
    friend class Animator;

    Ref<KeyframeClip> _clip;
    double _time = 0.0;
    bool _isPlaying = true;
};

/// Runs a graph's state machines, and poses its object by their clips. Whenever it is enabled it starts over, entering
/// the first states in that frame's animation phase. A layer takes at most one transition a frame.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    // A parameter goes by its name or by its `AnimatorHash`. An unknown one is warned of and reads as zero.
    void SetTrigger(std::string_view name) { SetParameter(name, 1.0); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0.0); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, value ? 1.0 : 0.0); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
    bool GetBool(std::string_view name) { return GetParameter(AnimatorHash(name)) != 0.0; }
    int GetInteger(std::string_view name) { return GetInteger(AnimatorHash(name)); }
    int GetInteger(int hash);
    float GetFloat(std::string_view name) { return GetFloat(AnimatorHash(name)); }
    float GetFloat(int hash) { return static_cast<float>(GetParameter(hash)); }

    /// Has the first layer with a state of that name, path or full path enter it at its next update.
    void Play(std::string_view stateName);
    /// Throws `OutOfRangeError` for a layer that it does not have.
    AnimatorStateInfo CurrentState(int layerIndex = 0);

    /// Starts over with the first pose, the parameters' first values and new copies of the state behaviours.
    void Rebind();

    /// Its own copies, by layer, state and place in the state's list.
    template <class T>
    std::vector<Handle<T>> GetBehaviours() {
        std::vector<Handle<T>> found;
        for (const Ref<StateBehaviour>& behaviour : AllBehaviours()) {
            if (behaviour.Is<T>()) {
                found.push_back(behaviour.As<T>());
            }
        }
        return found;
    }

    /// Needs no graph. The state machines stand still until the playback is stopped.
    Ref<ClipPlayback> PlayClip(const Ref<KeyframeClip>& clip);

private:
    /// A state of the graph with this animator's copies of its behaviours.
    struct BoundState {
        const AnimatorState* definition = nullptr;
        std::string path;
        AnimatorStateInfo info;
        std::vector<Ref<StateBehaviour>> behaviours;
    };

    /// A stay in one state.
    struct Visit {
        int state = 0;
        float time = 0.0f;
    };

    struct BoundLayer {
        const AnimatorLayer* definition = nullptr;
        std::vector<BoundState> states;
        std::optional<Visit> current;
        std::optional<int> requestedState;
        std::optional<Visit> fadingOut;
        float fadeTime = 0.0f;
        float fadeDuration = 0.0f;
    };

    using BehaviourHook = void (StateBehaviour::*)(const Handle<Animator>&, const AnimatorStateInfo&, int);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Unbind(); }

    /// Done on first use, since other components may ask before this one wakes.
    void Bind();
    void Unbind();
    static BoundState BindState(const AnimatorLayer& layer, const std::string& path, const AnimatorState& state);
    std::vector<Ref<StateBehaviour>> AllBehaviours();

    void SetParameter(std::string_view name, double value);
    double GetParameter(int hash);

    void Tick();
    void AdvanceLayer(int layerIndex);
    void Advance(const BoundLayer& layer, Visit& visit);
    const AnimatorTransition* FindOpenTransition(const BoundLayer& layer);
    bool IsOpen(const AnimatorTransition& transition, float normalizedTime);
    void ConsumeTriggers(const AnimatorTransition& transition);
    void Enter(int layerIndex, int state, float fadeDuration);
    void Tell(int layerIndex, Visit visit, BehaviourHook hook);
    AnimatorStateInfo InfoOf(const BoundLayer& layer, const Visit& visit);
    void MixLayer(const BoundLayer& layer);

    Ref<AnimatorGraph> _graph;

    Subscription _ticking;
    std::unordered_map<int, AnimatorParameter> _parameters;
    std::vector<BoundLayer> _layers;
    PoseMixer _pose;
    Ref<ClipPlayback> _playback;
    bool _isBound = false;
    /// Changes whenever it starts over, which a state behaviour may cause.
    int _runNumber = 0;
};

} // namespace Quill::Engine
