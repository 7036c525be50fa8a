/*
 * Turns the start of a level session into a request for a bonus, and ties the spawned bonus to
 * that session. The session is remembered between the two steps, since the instantiated event
 * brings only the instance.
 */
#include "FW2/Core/Level/Decorations/InstantiateDecorationBonusForSession.h"

#include "FW2/Core/Level/Decorations/DecorationBonusBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(InstantiateDecorationBonusForSession, BaseBehaviour);

void InstantiateDecorationBonusForSession::Describe(TypeBuilder<InstantiateDecorationBonusForSession>& type) {
    type.Field<&InstantiateDecorationBonusForSession::_instantiateOnce>("instantiateOnce")
        .Field<&InstantiateDecorationBonusForSession::_onInstantiate>("onInstantiate")
        .Method<&InstantiateDecorationBonusForSession::InstantiateOnLevelInitialized>("InstantiateOnLevelInitialized")
        .Method<&InstantiateDecorationBonusForSession::InstantiateForSession>("InstantiateForSession")
        .Method<&InstantiateDecorationBonusForSession::OnInstantiate>("OnInstantiate")
        .Method<&InstantiateDecorationBonusForSession::OnInstantiated>("OnInstantiated");
}

void InstantiateDecorationBonusForSession::InstantiateOnLevelInitialized(const OnLevelInitEventData& e) {
    InstantiateForSession(e.levelSession);
}

void InstantiateDecorationBonusForSession::InstantiateForSession(const Handle<ILevelSession>& levelSession) {
    // Both must hold: with `instantiateOnce` set, the first session still passes, because none is
    // held yet.
    if (_instantiateOnce && _levelSession) {
        return;
    }
    // Set before the event is raised, since a bonus spawned during the raise comes back through
    // `OnInstantiated`, which reads it.
    _levelSession = levelSession;
    _onInstantiate.Raise();
    // Drops the watch on the previous session. A null session stops here: the event has been
    // raised, but nothing is held or watched.
    _onDispose.Dispose();
    if (levelSession) {
        _onDispose =
            levelSession->OnDisposeAsObservable().Subscribe(this, [this](const Handle<ILevelSession>& disposed) {
                // Forgets a session only while it is still the one held.
                if (disposed == _levelSession) {
                    _levelSession = nullptr;
                }
            });
    }
}

void InstantiateDecorationBonusForSession::OnInstantiated(const Handle<DecorationBonusBehaviour>& instance) {
    if (instance) {
        instance->AttachToSession(_levelSession);
    }
}

} // namespace Quill::FW2
