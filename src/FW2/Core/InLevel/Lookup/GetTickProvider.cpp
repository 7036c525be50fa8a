/*
 * Picks one clock of a running level by its kind and raises it through an event. The three
 * components differ only in where they get the session: from a patron, from a pest, or directly as
 * the argument. Each then calls SelectTickProvider with its own configured kind and raises _onGet
 * with the result. Without a session they raise nothing, so listeners keep whatever they had
 * before.
 */
#include "FW2/Core/InLevel/Lookup/GetTickProvider.h"

#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/IPest.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetTickProviderFromPatron, BaseBehaviour);
QUILL_REGISTER(GetTickProviderFromPest, BaseBehaviour);
QUILL_REGISTER(GetTickProviderFromSession, BaseBehaviour);

// The session must not be null, since it is dereferenced without a check; the three callers below
// test it first.
Handle<ITickProvider> SelectTickProvider(const Handle<ILevelSession>& session, LevelTickProviderType type) {
    switch (type) {
    case LevelTickProviderType::Timeline:
        return session->TimelineTimer();
    case LevelTickProviderType::Duration:
        return session->DurationTimer();
    case LevelTickProviderType::Simulation:
        return session->SimulationTimer();
    case LevelTickProviderType::Session:
        // The session is a tick provider itself, so this case returns it rather than one of its
        // timers.
        return Handle<ITickProvider>(session);
    case LevelTickProviderType::Patience:
        return session->PatienceTimer();
    case LevelTickProviderType::Tool:
        return session->ToolTimer();
    case LevelTickProviderType::Combo:
        return session->ComboTimer();
    case LevelTickProviderType::Ability:
        return session->AbilityTimer();
    case LevelTickProviderType::Movement:
        return session->MovementTimer();
    case LevelTickProviderType::Action:
        return session->ActionTimer();
    }
    // Reached when the number matches no enumerator, such as a stored 12, which gives "No level
    // clock has the kind 12." With no default case in the switch, a compiler can warn when a new
    // enumerator is left out.
    throw OutOfRangeError("No level clock has the kind " + std::to_string(static_cast<int>(type)) + ".");
}

void GetTickProviderFromPatron::Describe(TypeBuilder<GetTickProviderFromPatron>& type) {
    type.Field<&GetTickProviderFromPatron::_tickProviderType>("tickProviderType")
        .Field<&GetTickProviderFromPatron::_onGet>("onGet")
        .Method<&GetTickProviderFromPatron::GetTickProvider>("GetTickProvider");
}

void GetTickProviderFromPatron::GetTickProvider(const Handle<IPatron>& patron) {
    // A null patron and a patron without a session end the same way, with no event.
    const Handle<ILevelSession> session = patron ? patron->LevelSession() : nullptr;
    if (!session) {
        return;
    }
    _onGet.Raise(SelectTickProvider(session, _tickProviderType));
}

void GetTickProviderFromPest::Describe(TypeBuilder<GetTickProviderFromPest>& type) {
    type.Field<&GetTickProviderFromPest::_tickProviderType>("tickProviderType")
        .Field<&GetTickProviderFromPest::_onGet>("onGet")
        .Method<&GetTickProviderFromPest::GetTickProvider>("GetTickProvider");
}

void GetTickProviderFromPest::GetTickProvider(const Handle<IPest>& pest) {
    const Handle<ILevelSession> session = pest ? pest->LevelSession() : nullptr;
    if (!session) {
        return;
    }
    // The kind is read at each call, so a changed setting applies from the next request on.
    _onGet.Raise(SelectTickProvider(session, _tickProviderType));
}

void GetTickProviderFromSession::Describe(TypeBuilder<GetTickProviderFromSession>& type) {
    type.Field<&GetTickProviderFromSession::_tickProviderType>("tickProviderType")
        .Field<&GetTickProviderFromSession::_onGet>("onGet")
        .Method<&GetTickProviderFromSession::GetTickProvider>("GetTickProvider");
}

void GetTickProviderFromSession::GetTickProvider(const Handle<ILevelSession>& session) {
    if (!session) {
        return;
    }
    // The clock is looked up again for each call, so a new session passed in yields its own clock.
    _onGet.Raise(SelectTickProvider(session, _tickProviderType));
}

} // namespace Quill::FW2
