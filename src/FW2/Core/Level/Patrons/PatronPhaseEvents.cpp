/*
 * Turns a patron's mood and phase signals into separate events that content can bind to. Both
 * components work alike: enabling subscribes to the assigned patron, a change picks one event from
 * a list by its value, and disabling drops the subscription.
 */
#include "FW2/Core/Level/Patrons/PatronPhaseEvents.h"

#include "FW2/Core/Level/Patrons/PatronBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronMoodEvents, BaseBehaviour);
QUILL_REGISTER(PatronPhaseEvents, BaseBehaviour);

namespace {

using PhaseEventRelay::RaiseFor;
using PhaseEventRelay::Renew;

} // namespace

void PatronMoodEvents::Describe(TypeBuilder<PatronMoodEvents>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PatronMoodEvents::_patronBehaviour>("patronBehaviour")
        .Field<&PatronMoodEvents::_happy>("happy")
        .Field<&PatronMoodEvents::_bored>("bored")
        .Field<&PatronMoodEvents::_angry>("angry")
        .Method<&PatronMoodEvents::OnMoodChanged>("OnMoodChanged");
}

void PatronMoodEvents::OnEnable() {
    // OnDisable resets the optional set, so each enabling starts from a renewed one. OnEnable
    // raises no event itself; the handler does that when a signal arrives.
    Subscriptions& disposables = Renew(_disposables);
    if (_patronBehaviour) {
        disposables += _patronBehaviour->OnMoodChangedAsObservable().Subscribe(this, &PatronMoodEvents::OnMoodChanged);
    }
}

void PatronMoodEvents::OnMoodChanged(const Handle<IPatron>& patron) {
    // The list carries no names, only places: happy, bored, angry. Reordering it would change
    // which event a mood raises. The event hands on the assigned behaviour, not the argument the
    // mood was read from.
    RaiseFor(patron->Mood(), _patronBehaviour, {&_happy, &_bored, &_angry});
}

void PatronPhaseEvents::Describe(TypeBuilder<PatronPhaseEvents>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PatronPhaseEvents::_patronBehaviour>("patronBehaviour")
        .Field<&PatronPhaseEvents::_queued>("queued")
        .Field<&PatronPhaseEvents::_entering>("entering")
        .Field<&PatronPhaseEvents::_waiting>("waiting")
        .Field<&PatronPhaseEvents::_fulfilled>("fulfilled")
        .Field<&PatronPhaseEvents::_unfulfilled>("unfulfilled")
        .Field<&PatronPhaseEvents::_exiting>("exiting")
        .Field<&PatronPhaseEvents::_exited>("exited")
        .Method<&PatronPhaseEvents::OnPhaseChanged>("OnPhaseChanged");
}

void PatronPhaseEvents::OnEnable() {
    Subscriptions& disposables = Renew(_disposables);
    if (_patronBehaviour) {
        disposables +=
            _patronBehaviour->OnPhaseChangedAsObservable().Subscribe(this, &PatronPhaseEvents::OnPhaseChanged);
    }
}

void PatronPhaseEvents::OnPhaseChanged(const Handle<IPatron>& patron) {
    // Place matters here as well, from queued to exited, so a new phase needs its event at the
    // matching position.
    RaiseFor(patron->Phase(), _patronBehaviour,
             {&_queued, &_entering, &_waiting, &_fulfilled, &_unfulfilled, &_exiting, &_exited});
}

} // namespace Quill::FW2
