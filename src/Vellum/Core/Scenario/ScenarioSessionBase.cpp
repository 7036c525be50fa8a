/*
 * Cues a sequence's events as elapsed time passes them. The player moves the play state first and
 * then calls OnProcess, which cues what lies between the last total and the new one.
 */
#include "Vellum/Core/Scenario/ScenarioSessionBase.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeInfo.h"

namespace Quill::Vellum {

ScenarioSessionBase::ScenarioSessionBase(const Handle<IPlayableSequence>& sequence,
                                         const Ref<IPlayableContext>& context)
    : _lastUpdateContext(context), _sequence(sequence) {
    if (sequence.Is<IScenarioTrack>() || sequence.Is<IScenarioTimeline>()) {
        _events = sequence->Events();
    }
}

Ref<IPlayableState> ScenarioSessionBase::GetStateOfType(const std::type_info& type) const {
    if (const Ref<IPlayableState> registered = StateOwner::GetStateOfType(type)) {
        return registered;
    }
    return FirstOrDefault(OwnStates(),
                          [&type](const Ref<IPlayableState>& state) { return state->GetType().IsA(type); });
}

void ScenarioSessionBase::OnProcess(const Ref<IPlayableContext>& context) {
    if (const Ref<IPlayablePlayState> play = GetState<IPlayablePlayState>()) {
        CueDueEvents(*play, context);
    }
    // Replaced after the cues, so during them LastUpdateTime still belongs to the process before.
    _lastUpdateContext = context;
}

void ScenarioSessionBase::CueEvent(const Handle<IPlayableEvent>& event, const Ref<IPlayableContext>& context,
                                   float cueTime) {
    event->OnCue(New<ScenarioSessionCue>(this, context, cueTime));
}

// With events at 1, 2 and 5, a span from 1.5 to 2.5 and a last update at 10, the first is passed
// over, the second is cued at 10 + (2 - 1.5) = 10.5, and the third ends the loop.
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
            // Both ends of the span count, so an event right on the border of two spans would be
            // cued twice without this.
            _trackerPosition = index + 1;
            CueEvent(event, context, base + (event->CueTime() - lower));
        }
    }
}

} // namespace Quill::Vellum
