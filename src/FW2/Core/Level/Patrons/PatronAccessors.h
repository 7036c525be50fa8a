#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

class PatienceBehaviour;
class PatronAnimator;
class PatronView;

/// Hands on each patron that is in a level now, in the order they came.
class GetActivePatronFromSession final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetActivePatronFromSession>& type);

    Handle<ILevelSession> Session() const { return _session; }
    void SetSession(const Handle<ILevelSession>& session) { _session = session; }

    /// Remembers the session for the form without one.
    void GetActivePatron(const Handle<ILevelSession>& session);
    void GetActivePatron();

    Observable<Handle<IPatron>> OnGetAsObservable() const { return _onGet; }

private:
    Event<Handle<IPatron>> _onGet;
    Handle<ILevelSession> _session;
};

/// Hands on the animator of a patron's looks.
class GetAnimatorFromPatronView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetAnimatorFromPatronView>& type);

    void GetAnimator(const Handle<PatronView>& patronView);

    Observable<Handle<PatronAnimator>> OnGetAsObservable() const { return _onGet; }

private:
    Event<Handle<PatronAnimator>> _onGet;
};

/// Hands on a patron's current order, and again as the game's order when it is one; only then does it count as found.
class GetOrderFromPatron final : public GetComponent<IOrder, OrderBehaviourBridge> {
public:
    static void Describe(TypeBuilder<GetOrderFromPatron>& type);

    /// Remembers the order as a behaviour too before anyone hears of it.
    bool TryGetAndCacheTarget(const Handle<Component>& patron, Handle<IOrder>& order) override;

protected:
    bool TryFindTarget(const Handle<Component>& patron, Handle<IOrder>& order) const override;
};

/// Hands on the patience beside a patron.
class GetPatienceFromPatron final : public GetComponent<IPatience, PatienceBehaviour> {
public:
    static void Describe(TypeBuilder<GetPatienceFromPatron>& type);
};

/// Hands on the patron itself, and again as the game's patron when it is one.
class GetPatronComponent final : public GetComponent<IPatron, PatronBehaviour> {
public:
    static void Describe(TypeBuilder<GetPatronComponent>& type);

    /// Remembers the patron as the game's too before anyone hears of it.
    bool TryGetAndCacheTarget(const Handle<Component>& patron, Handle<IPatron>& target) override;

protected:
    /// The component itself, where it is a patron.
    bool TryFindTarget(const Handle<Component>& patron, Handle<IPatron>& target) const override;
};

/// Hands on the level that a patron is in.
class GetSessionFromPatron final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetSessionFromPatron>& type);

    void GetSession(const Handle<IPatron>& patron);

    Observable<Handle<IModdableLevelSession>> OnGetAsObservable() const { return _onGet; }

private:
    Event<Handle<IModdableLevelSession>> _onGet;
};

} // namespace Quill::FW2
