#pragma once

#include "Engine/Animation/Animator/KeyframeClip.h"
#include "Engine/Animation/Animator/StateBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {

/// A parameter's first value, written as a number, as true or false, or as "trigger".
struct AnimatorParameter {
    static AnimatorParameter FromJson(const Json& json);
    Json ToJson() const;

    double value = 0.0;
    /// A switch that the transition which it lets through turns off again.
    bool isTrigger = false;
};

/// A test of one parameter, written as "close", "!open" or "mood >= 2".
struct AnimatorCondition {
    enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    static AnimatorCondition FromJson(const Json& json);
    Json ToJson() const;

    bool IsMetBy(double value) const;

    std::string parameter;
    Comparison comparison = Comparison::NotEqual;
    float operand = 0.0f;
};

/// A way out of a state.
struct AnimatorTransition {
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    std::string to;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// The normalized time that the state must have reached. A transition without conditions waits for 1.
    std::optional<float> exitTime;
    /// Seconds of cross-fade.
    float duration = 0.0f;
};

/// One thing that an animated object can be doing.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    /// Its clip's, or one second without one.
    float Length() const { return clip && clip->Length() > 0.0f ? clip->Length() : 1.0f; }

    Ref<KeyframeClip> clip;
    float speed = 1.0f;
    /// If set, the parameter that multiplies its speed.
    std::string speedParameter;
    std::string tag;
    std::vector<Ref<StateBehaviour>> behaviours;
    /// The first that is open is taken.
    std::vector<AnimatorTransition> transitions;
};

/// A state machine that runs beside the graph's other ones. Its pose covers theirs by its weight.
struct AnimatorLayer {
    static void Describe(TypeBuilder<AnimatorLayer>& type);

    std::string name = "Base";
    float weight = 1.0f;
    /// It starts in the first.
    OrderedMap<std::string, AnimatorState> states;
    /// Transitions that lead from every other state, and go before that state's own.
    std::vector<AnimatorTransition> fromAnyState;
};

/// The parameters, states and transitions that an `Animator` follows. A graph with one layer may write that layer's
/// fields as its own.
class AnimatorGraph final : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorGraph>& type);

    const OrderedMap<std::string, AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }

private:
    void CheckNames() const;
    void CheckTransitions(const AnimatorLayer& layer, const std::vector<AnimatorTransition>& transitions) const;

    OrderedMap<std::string, AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

} // namespace Quill::Engine
