/*
 * Polls a level session frame by frame and raises an event with the active patron that has the
 * fewest hearts, if its lost time has reached a set minimum. Observe stores the session and starts
 * the routine; UnObserve stops the routine but keeps the session, so Observe without an argument
 * can take it up again.
 */
#include "FW2/Core/InLevel/Responders/InvokeOnActivePatronLostPatience.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatience.h"
#include "FW2/Core/Mechanics/IPatron.h"

#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(InvokeOnActivePatronLostPatience, BaseBehaviour);

void InvokeOnActivePatronLostPatience::Describe(TypeBuilder<InvokeOnActivePatronLostPatience>& type) {
    using Self = InvokeOnActivePatronLostPatience;
    // Observe is overloaded, so a lambda picks the overload for each registration.
    type.Field<&Self::_minLostPatience>("minLostPatience")
        .Field<&Self::_onLostPatience>("onLostPatience")
        .Method<[](Self& self, const Handle<ILevelSession>& session) { self.Observe(session); }>("Observe")
        .Method<[](Self& self) { self.Observe(); }>("Observe")
        .Method<&Self::UnObserve>("UnObserve");
}

void InvokeOnActivePatronLostPatience::Observe(const Handle<ILevelSession>& session) {
    _session = session;
    Observe();
}

void InvokeOnActivePatronLostPatience::Observe() {
    StartRoutine(WatchPatience());
}

Routine InvokeOnActivePatronLostPatience::WatchPatience() {
    co_await NextFrame();
    while (_session) {
        // Sorting works on this member list, which leaves the session's own order alone.
        _activePatrons = _session->ActivePatrons();
        // Patrons without a patience come last; among equals the session's order stands.
        const auto hearts = [](const Handle<IPatron>& patron) {
            const Handle<IPatience> patience = patron ? patron->Patience() : nullptr;
            return patience ? patience->CurrentHearts() : std::numeric_limits<float>::infinity();
        };
        // Hearts of 3, none and 1.5 sort as 1.5, 3, infinity, so the patron with 1.5 is in front.
        SortBy(_activePatrons, hearts);
        const Handle<IPatron> first = _activePatrons.empty() ? nullptr : _activePatrons.front();
        const Handle<IPatience> patience = first ? first->Patience() : nullptr;
        if (patience && patience->LostTime() >= _minLostPatience) {
            _onLostPatience.Raise(first);
        }
        co_await NextFrame();
    }
}

} // namespace Quill::FW2
