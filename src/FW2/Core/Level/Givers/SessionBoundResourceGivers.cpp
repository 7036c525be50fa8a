/*
 * Credits patron tokens, player experience and worker proficiency to the session's progress, and
 * links two givers so that one steps in for the other. The link listens to the failed roll of the
 * primary and then tells the fallback to give. It is made on enabling or on a change of either
 * giver when it is automatic, and otherwise only by calling ConnectResourceGivers.
 */
#include "FW2/Core/Level/Givers/SessionBoundResourceGivers.h"

#include "Engine/Core/Log.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/IPatron.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronTokenGiverBehaviour, SessionBoundResourceGiverBehaviour<PatronTokenGiverBehaviour>);
QUILL_REGISTER(PlayerXPGiverBehaviour, SessionBoundResourceGiverBehaviour<PlayerXPGiverBehaviour>);
QUILL_REGISTER(WorkerPPGiverBehaviour, SessionBoundResourceGiverBehaviour<WorkerPPGiverBehaviour>);
QUILL_REGISTER(SessionBoundResourceGiverFallbackConnector, BaseBehaviour);

void PatronTokenGiverBehaviour::Describe(TypeBuilder<PatronTokenGiverBehaviour>& type) {
    type.Method<&PatronTokenGiverBehaviour::AttachToPatron>("AttachToPatron");
}

void PatronTokenGiverBehaviour::AttachToPatron(const Handle<IPatron>& patron) {
    _patron = patron;
    // The session follows the patron, so without a patron it is emptied too and the shared giving
    // step stops before its roll.
    SetLevelSession(patron ? patron->LevelSession() : nullptr);
}

bool PatronTokenGiverBehaviour::AddResourceToSession(const Handle<ILevelSession>& session) {
    // Still needed, as a session can be set directly without a patron. The false result raises
    // neither the given nor the failed event, so a connected fallback stays quiet as well.
    if (!_patron) {
        return false;
    }
    session->Progress()->AddPatronTokens(_patron, PatronTokensGiven());
    return true;
}

bool PlayerXPGiverBehaviour::AddResourceToSession(const Handle<ILevelSession>& session) {
    session->Progress()->AddPlayerXP(PlayerXPGiven());
    return true;
}

bool WorkerPPGiverBehaviour::AddResourceToSession(const Handle<ILevelSession>& session) {
    session->Progress()->AddWorkerPP(WorkerPPGiven());
    return true;
}

void SessionBoundResourceGiverFallbackConnector::Describe(
    TypeBuilder<SessionBoundResourceGiverFallbackConnector>& type) {
    type.Base<BaseBehaviour>()
        .Field<&SessionBoundResourceGiverFallbackConnector::_autoConnect>("autoConnect")
        .Field<&SessionBoundResourceGiverFallbackConnector::_primary>("primary")
        .Field<&SessionBoundResourceGiverFallbackConnector::_fallback>("fallback")
        .Method<&SessionBoundResourceGiverFallbackConnector::SetPrimary>("SetPrimary")
        .Method<&SessionBoundResourceGiverFallbackConnector::SetFallback>("SetFallback")
        .Method<&SessionBoundResourceGiverFallbackConnector::ConnectResourceGivers>("ConnectResourceGivers");
}

void SessionBoundResourceGiverFallbackConnector::SetPrimary(const Handle<SessionBoundResourceGiverBase>& primary) {
    // Without automatic connection, failures of the former primary keep reaching the fallback
    // until ConnectResourceGivers is called.
    _primary = primary;
    ConnectIfAutomatic();
}

void SessionBoundResourceGiverFallbackConnector::SetFallback(const Handle<SessionBoundResourceGiverBase>& fallback) {
    // Counts at once even without a new connection, since the fallback is read only when the
    // primary fails.
    _fallback = fallback;
    ConnectIfAutomatic();
}

void SessionBoundResourceGiverFallbackConnector::OnEnable() {
    ConnectIfAutomatic();
}

void SessionBoundResourceGiverFallbackConnector::ConnectIfAutomatic() {
    // A setter may be called while the component is disabled; the giver is then just stored, and
    // OnEnable makes the connection.
    if (IsActiveAndEnabled() && _autoConnect) {
        ConnectResourceGivers();
    }
}

void SessionBoundResourceGiverFallbackConnector::ConnectResourceGivers() {
    if (!IsActiveAndEnabled() || !_primary || !_fallback) {
        return;
    }
    // Dropped first, so repeated calls leave one subscription and a failed roll triggers the
    // fallback once.
    _disposableConnection.Clear();
    // Only a lost roll raises this event. A primary with nothing to give or without a session
    // fails silently, and the fallback then does not run.
    _disposableConnection += _primary->OnResourceGiveFailedAsObservable().Subscribe(
        this, &SessionBoundResourceGiverFallbackConnector::OnPrimaryFailed);
}

void SessionBoundResourceGiverFallbackConnector::OnPrimaryFailed() {
    Log::Info("FALLBACK GIVING RESOURCES.");
    // Tested again because the fallback may have been emptied since connecting, which leaves the
    // connection in place.
    if (_fallback) {
        _fallback->GiveResource();
    }
}

} // namespace Quill::FW2
