/*
 * Raises content events when pests enter, become vulnerable, change phase, pester or bring an
 * ability effect into being. Observed pests are followed through their own streams, except for
 * pestering, which is heard on the broadcast channel and narrowed down to the observed pest.
 * Entering and pestering can also be reported for pests that nobody observes. Where a responder
 * tests for wiring, it does so when it subscribes, and returns an empty subscription if nothing is
 * wired.
 */
#include "FW2/Core/InLevel/Responders/InvokeOnPestEvents.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/Pests/PestEffectBehaviour.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/IPest.h"

namespace Quill::FW2 {

// The comma inside the template arguments splits them for the preprocessor, so the macro has to
// accept more than two arguments here.
QUILL_REGISTER(InvokeOnPestEntered, InvokeOnTargetBase<IPest, OnPestEventResponder>);
QUILL_REGISTER(InvokeOnPestVulnerable, InvokeOnTargetBase<IPest, OnPestEventResponder>);
QUILL_REGISTER(InvokeOnPestPhaseChanged, OnPestEventResponder);
QUILL_REGISTER(InvokeOnPestPestered, OnPestEventResponder);
QUILL_REGISTER(InvokeOnPestAbilityInstantiated, OnPestEventResponder);

using Constants::PestPhase;

void InvokeOnPestEntered::Describe(TypeBuilder<InvokeOnPestEntered>& type) {
    type.Field<&InvokeOnPestEntered::_onEntered>("onEntered");
}

// Assigned, Invulnerable and Vulnerable count as present; Queued, Eliminated and Escaped do not.
// The pest must not be null.
void InvokeOnPestEntered::RaiseIfPresent(const Handle<IPest>& pest) const {
    const PestPhase phase = pest->Phase();
    if (phase == PestPhase::Assigned || phase == PestPhase::Invulnerable || phase == PestPhase::Vulnerable) {
        _onEntered.Raise(pest);
    }
}

Subscription InvokeOnPestEntered::ObserveBroadcasts() {
    if (!_onEntered.IsWired()) {
        return {};
    }
    // The signal is enough by itself, so no phase is tested on this path.
    return GameSessionEventBroadcaster::Subscribe<IOnPestEnteredEventData>(
        this, [this](const IOnPestEnteredEventData& signal) { _onEntered.Raise(signal.pest); });
}

Subscription InvokeOnPestEntered::ObserveLocalizedEvents(const Handle<IPest>& pest) {
    if (!_onEntered.IsWired()) {
        return {};
    }
    // Each phase change is tested anew, so a pest that goes from Assigned to Invulnerable while
    // observed raises the event for both.
    return pest->OnPhaseChangedAsObservable().Subscribe(
        this, [this](const Handle<IPest>& changed) { RaiseIfPresent(changed); });
}

void InvokeOnPestVulnerable::Describe(TypeBuilder<InvokeOnPestVulnerable>& type) {
    type.Field<&InvokeOnPestVulnerable::_onVulnerable>("onVulnerable");
}

// The phase is read at the time of the call, and the pest must not be null.
void InvokeOnPestVulnerable::RaiseIfVulnerable(const Handle<IPest>& pest) const {
    if (pest->Phase() == PestPhase::Vulnerable) {
        _onVulnerable.Raise(pest);
    }
}

Subscription InvokeOnPestVulnerable::ObserveLocalizedEvents(const Handle<IPest>& pest) {
    if (!_onVulnerable.IsWired()) {
        return {};
    }
    return pest->OnPhaseChangedAsObservable().Subscribe(
        this, [this](const Handle<IPest>& changed) { RaiseIfVulnerable(changed); });
}

void InvokeOnPestPhaseChanged::Describe(TypeBuilder<InvokeOnPestPhaseChanged>& type) {
    using Self = InvokeOnPestPhaseChanged;
    type.Field<&Self::_onInvulnerable>("onInvulnerable")
        .Field<&Self::_onVulnerable>("onVulnerable")
        .Field<&Self::_onEliminated>("onEliminated")
        .Field<&Self::_onEscaped>("onEscaped")
        .Method<&Self::InvokeEventOnCurrentPhase>("InvokeEventOnCurrentPhase");
}

Subscription InvokeOnPestPhaseChanged::ObserveLocalizedEvents(const Handle<IPest>& pest) {
    // One subscription serves all four events, so a single wired one is reason enough to
    // subscribe.
    if (!_onInvulnerable.IsWired() && !_onVulnerable.IsWired() && !_onEliminated.IsWired() && !_onEscaped.IsWired()) {
        return {};
    }
    return pest->OnPhaseChangedAsObservable().Subscribe(
        this, [this](const Handle<IPest>& changed) { InvokeEventOnCurrentPhase(changed); });
}

// Raises the event of the phase the pest is in now. Since content can call this directly, a null
// pest is let pass without an event.
void InvokeOnPestPhaseChanged::InvokeEventOnCurrentPhase(const Handle<IPest>& pest) {
    if (!pest) {
        return;
    }
    switch (pest->Phase()) {
    case PestPhase::Invulnerable:
        _onInvulnerable.Raise(pest);
        return;
    case PestPhase::Vulnerable:
        _onVulnerable.Raise(pest);
        return;
    case PestPhase::Eliminated:
        _onEliminated.Raise(pest);
        return;
    case PestPhase::Escaped:
        _onEscaped.Raise(pest);
        return;
    // These two phases have no event. They are listed instead of left to a default, so a compiler
    // that warns of unhandled enumerators can point out a newly added phase.
    case PestPhase::Queued:
    case PestPhase::Assigned:
        return;
    }
}

void InvokeOnPestPestered::Describe(TypeBuilder<InvokeOnPestPestered>& type) {
    type.Field<&InvokeOnPestPestered::_onPestered>("onPestered");
}

Subscription InvokeOnPestPestered::ObserveBroadcasts() {
    // With the flag false the null pest is never compared, and every pestering signal gets
    // through.
    return ObservePestering(nullptr, false);
}

Subscription InvokeOnPestPestered::ObserveLocalizedEvents(const Handle<IPest>& pest) {
    return ObservePestering(pest, true);
}

// Both kinds of observing share this one subscription to the channel and differ just in the
// filter. The flag keeps "any pest" apart from a pest that happens to be null.
Subscription InvokeOnPestPestered::ObservePestering(const Handle<IPest>& pest, bool onlyThatPest) {
    if (!_onPestered.IsWired()) {
        return {};
    }
    return GameSessionEventBroadcaster::Subscribe<IOnPestPesteredEventData>(
        this, [this, pest, onlyThatPest](const IOnPestPesteredEventData& signal) {
            // With pest A observed, a signal naming pest B is dropped; without the flag both are
            // raised.
            if (!onlyThatPest || signal.pest == pest) {
                _onPestered.Raise(signal.pest);
            }
        });
}

void InvokeOnPestAbilityInstantiated::Describe(TypeBuilder<InvokeOnPestAbilityInstantiated>& type) {
    type.Field<&InvokeOnPestAbilityInstantiated::_onInstantiatedEffect>("onInstantiatedEffect")
        .Field<&InvokeOnPestAbilityInstantiated::_onInstantiatedEffectAsBehaviour>("onInstantiatedEffectAsBehaviour");
}

Subscription InvokeOnPestAbilityInstantiated::ObserveLocalizedEvents(const Handle<IPest>& pest) {
    return pest->OnAbilityInstantiatedAsObservable().Subscribe(this, [this](const Handle<IPestEffect>& effect) {
        const Handle<PestEffectBehaviour> behaviour = effect.As<PestEffectBehaviour>();
        // Both events depend on the cast, so an effect that is not a PestEffectBehaviour raises
        // neither. For one that is, the interface event comes first and the behaviour event
        // second.
        if (behaviour) {
            _onInstantiatedEffect.Raise(effect);
            _onInstantiatedEffectAsBehaviour.Raise(behaviour);
        }
    });
}

} // namespace Quill::FW2
