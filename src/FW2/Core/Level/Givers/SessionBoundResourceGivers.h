#pragma once

#include "FW2/Core/Level/Givers/SessionBoundResourceGiverBehaviour.h"

namespace Quill::FW2 {

/// Gives its patron whole tokens, which the level grants to that patron when it saves.
class PatronTokenGiverBehaviour final : public SessionBoundResourceGiverBehaviour<PatronTokenGiverBehaviour>,
                                        public virtual IModdablePatronTokenGiver {
public:
    static void Describe(TypeBuilder<PatronTokenGiverBehaviour>& type);

    Handle<IPatron> Patron() const { return _patron; }
    /// Gives to that patron, in its level.
    void AttachToPatron(const Handle<IPatron>& patron);

protected:
    /// Credits nothing without a patron.
    bool AddResourceToSession(const Handle<ILevelSession>& session) override;

private:
    Handle<IPatron> _patron;
};

/// Gives the player experience.
class PlayerXPGiverBehaviour final : public SessionBoundResourceGiverBehaviour<PlayerXPGiverBehaviour>,
                                     public virtual IModdablePlayerXPGiver {
public:
    static void Describe(TypeBuilder<PlayerXPGiverBehaviour>& /*type*/) {}

protected:
    bool AddResourceToSession(const Handle<ILevelSession>& session) override;
};

/// Gives the workers proficiency.
class WorkerPPGiverBehaviour final : public SessionBoundResourceGiverBehaviour<WorkerPPGiverBehaviour>,
                                     public virtual IModdableWorkerPPGiver {
public:
    static void Describe(TypeBuilder<WorkerPPGiverBehaviour>& /*type*/) {}

protected:
    bool AddResourceToSession(const Handle<ILevelSession>& session) override;
};

/// Lets a second giver give whenever the first one's roll fails.
class SessionBoundResourceGiverFallbackConnector final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SessionBoundResourceGiverFallbackConnector>& type);

    Handle<SessionBoundResourceGiverBase> Primary() const { return _primary; }
    void SetPrimary(const Handle<SessionBoundResourceGiverBase>& primary);
    Handle<SessionBoundResourceGiverBase> Fallback() const { return _fallback; }
    void SetFallback(const Handle<SessionBoundResourceGiverBase>& fallback);

    /// Needs both givers and the component enabled; otherwise the connection there is stays.
    void ConnectResourceGivers();

private:
    void OnEnable() override;
    void OnDisable() override { _disposableConnection.Clear(); }
    void ConnectIfAutomatic();
    void OnPrimaryFailed();

    bool _autoConnect = false;
    Subscriptions _disposableConnection;
    Handle<SessionBoundResourceGiverBase> _primary;
    Handle<SessionBoundResourceGiverBase> _fallback;
};

} // namespace Quill::FW2
