#include "Vellum/Core/Scenario/ScenarioSessionBase.h"

#include "Engine/Core/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/TypeNames.h"
#include "Engine/Reflection/TypeInfo.h"

namespace Quill::Vellum {

namespace {

bool IsPlayableStateA(const IPlayableState& state, const std::type_info& type) {
    return IsDerivedFrom(typeid(state), type);
}

} // namespace

ScenarioSessionBase::ScenarioSessionBase(const Handle<IPlayableSequence>& sequence,
                                         const Ref<IPlayableContext>& context)
    : _lastUpdateContext(context), _sequence(sequence) {
    if (sequence.Is<IScenarioTrack>() || sequence.Is<IScenarioTimeline>()) {
        _events = sequence->Events();
    }
}

Ref<IPlayableState> ScenarioSessionBase::GetStateOfType(const std::type_info& type) const {
    if (const auto registered = _statesMap.find(type); registered != _statesMap.end()) {
        return registered->second;
    }
    return FirstOrDefault(_states,
                          [&type](const Ref<IPlayableState>& state) { return IsPlayableStateA(*state, type); });
}

void ScenarioSessionBase::AddState(const Ref<IPlayableState>& state) {
    const TypeList& types = state->RegisteredTypes();
    if (Any(types, [this](std::type_index type) { return _statesMap.contains(type); })) {
        throw ArgumentError("The session already has a state of the same type as " + state->GetType().Name() + ".");
    }
    for (const std::type_index type : types) {
        _statesMap.emplace(type, state);
    }
    _states.push_back(state);
    state->OnAddedTo(this);
    _onStateAdded.Raise(state);
}

void ScenarioSessionBase::RemoveStateOfType(const std::type_info& type) {
    int index = Count(_states) - 1;
    while (index >= 0 && !IsPlayableStateA(*_states[index], type)) {
        --index;
    }
    if (index < 0) {
        return;
    }
    const Ref<IPlayableState> state = RemoveAt(_states, index);
    for (const std::type_index registered : state->RegisteredTypes()) {
        _statesMap.erase(registered);
    }
    state->OnRemovedFrom(this);
    _onStateRemoved.Raise(state);
}

void ScenarioSessionBase::ClearState() {
    _statesMap.clear();
    for (const Ref<IPlayableState>& state : std::exchange(_states, {})) {
        state->OnRemovedFrom(this);
    }
}

void ScenarioSessionBase::OnProcess(const Ref<IPlayableContext>& context) {
    if (const Ref<IPlayablePlayState> play = GetState<IPlayablePlayState>()) {
        CueDueEvents(*play, context);
    }
    _lastUpdateContext = context;
}

void ScenarioSessionBase::CueEvent(const Handle<IPlayableEvent>& event, const Ref<IPlayableContext>& context,
                                   float cueTime) {
    event->OnCue(New<ScenarioSessionCue>(this, context, cueTime));
}

void ScenarioSessionBase::CueDueEvents(const IPlayablePlayState& play, const Ref<IPlayableContext>& context) {
    const float lower = play.LastTotalElapsedTime();
    const float upper = play.TotalElapsedTime();
    const float base = play.LastUpdateTime();
    for (int index = _trackerPosition; index < Count(_events); ++index) {
        const Handle<IPlayableEvent> event = _events[index];
        if (event->CueTime() > upper) {
            return;
        }
        // One that lies below was skipped over.
        if (event->CueTime() >= lower) {
            _trackerPosition = index + 1;
            CueEvent(event, context, base + (event->CueTime() - lower));
        }
    }
}

} // namespace Quill::Vellum
