/*
 * Reads an animator's state machines from JSON and refuses a graph whose names do not match up.
 * Short spellings are first expanded to the full object form: a bare state name becomes a
 * transition, and a lone layer becomes a list of one. Parameters and conditions parse themselves
 * from single JSON values. After loading, the names that transitions, conditions and speeds refer
 * to are compared with the graph's own maps. Parameters are shared by the whole graph, while
 * states belong to one layer.
 */
#include "Engine/Animation/Animator/AnimatorGraph.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Strings/Format.h"

#include <array>
#include <sstream>

namespace Quill::Engine {

namespace {

/// In the order of `AnimatorCondition::Comparison`.
constexpr std::array<std::string_view, 6> ComparisonSigns = {"==", "!=", "<", "<=", ">", ">="};

// Serves the parameter map and a layer's state map alike, since it reads nothing but the keys. The
// list of names is built on failure alone, for the suggestion that ends the message.
template <class Map>
void RequireGraphName(const Map& known, const std::string& name, std::string_view kind) {
    if (!known.Contains(name)) {
        const std::vector<std::string> names = Select(known, [](const auto& entry) { return entry.first; });
        throw FormatError(Format("unknown {0} \"{1}\"{2}", kind, name, SuggestName(name, names)));
    }
}

// The two steps build on each other: "Idle" becomes {"to": "Idle"} without conditions, and {"to":
// "Idle", "when": "close"} gets the list ["close"]. An object whose "when" is a list already
// passes unchanged.
Json ExpandSingleCondition(const Json& json) {
    Json fields = json.IsString() ? Json::MakeObject({{"to", json}}) : json;
    if (const Json* when = fields.Find("when"); when && when->IsString()) {
        fields.Set("when", Json::MakeArray({*when}));
    }
    return fields;
}

// A "states" field at the top marks the short form: {"parameters": P, "states": S} becomes
// {"layers": [{"states": S}], "parameters": P}. Fields such as the name and weight stay with the
// layer.
Json ExpandSingleLayer(const Json& json) {
    if (!json.Find("states")) {
        return json;
    }
    Json layer = json;
    layer.Remove("parameters");
    Json graph = Json::MakeObject({{"layers", Json::MakeArray({layer})}});
    if (const Json* parameters = json.Find("parameters")) {
        graph.Set("parameters", *parameters);
    }
    return graph;
}

} // namespace

QUILL_REGISTER(AnimatorGraph, Asset);

AnimatorParameter AnimatorParameter::FromJson(const Json& json) {
    if (json == Json("trigger")) {
        return {.isTrigger = true};
    }
    // True becomes 1 and false 0, so a bare condition such as "open", which tests for "not 0",
    // works on switches and numbers alike.
    return {.value = json.IsBool() ? static_cast<double>(json.AsBool()) : json.AsDouble()};
}

Json AnimatorParameter::ToJson() const {
    return isTrigger ? Json("trigger") : Json(value);
}

// Splits at white space, so the sign needs a space on both sides: "mood>=2" is one word and would
// be taken for a parameter's name, which CheckNames then looks up. A single word keeps the
// defaults, "!= 0"; a leading "!" turns that into "== 0".
AnimatorCondition AnimatorCondition::FromJson(const Json& json) {
    std::istringstream words(json.AsString());
    AnimatorCondition condition;
    std::string sign;
    words >> condition.parameter >> sign;
    if (sign.empty()) {
        if (condition.parameter.starts_with('!')) {
            condition.parameter.erase(0, 1);
            condition.comparison = Comparison::Equal;
        }
        return condition;
    }
    const int comparison = IndexOf(ComparisonSigns, sign);
    // The operand must end the text. Reading the 2 of "mood >= 2" runs into the end and sets eof,
    // whereas "mood >= 2x" leaves a letter over and is refused.
    if (comparison < 0 || !(words >> condition.operand) || !words.eof()) {
        throw FormatError("expected a condition such as \"close\", \"!open\" or \"mood >= 2\"");
    }
    condition.comparison = static_cast<Comparison>(comparison);
    return condition;
}

// Writes the long form whichever way it was read: "!open" comes out as open, "==" and the operand
// 0, which FromJson reads as the same test.
Json AnimatorCondition::ToJson() const {
    return Format("{0} {1} {2}", parameter, At(ComparisonSigns, static_cast<int>(comparison)), operand);
}

// Equality is exact, with the float operand widened to double. Whole numbers such as 2 match, but
// a double 0.1 is not equal to the operand 0.1f.
bool AnimatorCondition::IsMetBy(double value) const {
    switch (comparison) {
    case Comparison::Equal:
        return value == operand;
    case Comparison::NotEqual:
        return value != operand;
    case Comparison::Less:
        return value < operand;
    case Comparison::LessOrEqual:
        return value <= operand;
    case Comparison::Greater:
        return value > operand;
    case Comparison::GreaterOrEqual:
        return value >= operand;
    }
    return false;
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
    type.Field<&AnimatorTransition::to>("to")
        .Field<&AnimatorTransition::conditions>("when")
        .Field<&AnimatorTransition::exitTime>("exitTime")
        .Field<&AnimatorTransition::duration>("duration")
        .Shorthand(ExpandSingleCondition);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    type.Field<&AnimatorState::clip>("clip")
        .Field<&AnimatorState::speed>("speed")
        .Field<&AnimatorState::speedParameter>("speedParameter")
        .Field<&AnimatorState::tag>("tag")
        .Field<&AnimatorState::behaviours>("behaviours")
        .Field<&AnimatorState::transitions>("transitions");
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
    type.Field<&AnimatorLayer::name>("name")
        .Field<&AnimatorLayer::weight>("weight")
        .Field<&AnimatorLayer::states>("states")
        .Field<&AnimatorLayer::fromAnyState>("fromAnyState");
}

// The names are checked after loading because a transition may lead to a state that is written
// further down.
void AnimatorGraph::Describe(TypeBuilder<AnimatorGraph>& type) {
    type.Field<&AnimatorGraph::_parameters>("parameters")
        .Field<&AnimatorGraph::_layers>("layers")
        .Shorthand(ExpandSingleLayer)
        .AfterLoad<&AnimatorGraph::CheckNames>();
}

void AnimatorGraph::CheckNames() const {
    for (const AnimatorLayer& layer : _layers) {
        CheckTransitions(layer, layer.fromAnyState);
        for (const auto& [name, state] : layer.states) {
            CheckTransitions(layer, state.transitions);
            // Empty means unset here. A transition's target has no such exception, so leaving it
            // out is an error unless a state has an empty name.
            if (!state.speedParameter.empty()) {
                RequireGraphName(_parameters, state.speedParameter, "parameter");
            }
        }
    }
}

// Targets are looked up in the given layer, so a transition cannot lead into another layer's
// states. The first unknown name throws and ends the check.
void AnimatorGraph::CheckTransitions(const AnimatorLayer& layer,
                                     const std::vector<AnimatorTransition>& transitions) const {
    for (const AnimatorTransition& transition : transitions) {
        RequireGraphName(layer.states, transition.to, "state");
        for (const AnimatorCondition& condition : transition.conditions) {
            RequireGraphName(_parameters, condition.parameter, "parameter");
        }
    }
}

} // namespace Quill::Engine
