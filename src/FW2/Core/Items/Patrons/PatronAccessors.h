#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Items/Fwd.h"
#include "FW2/Core/Level/Fwd.h"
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

    bool TryGetTarget(const Handle<Component>& patron, Handle<IOrder>& order) override;
    bool TryGetAndCacheTarget(const Handle<Component>& patron, Handle<IOrder>& order) override;
    bool TryCacheTarget(const Handle<Component>& patron, Handle<IOrder>& order) override;

private:
    static bool TryFindOrder(const Handle<Component>& patron, Handle<IOrder>& order);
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

    bool TryGetTarget(const Handle<Component>& patron, Handle<IPatron>& target) override;
    bool TryGetAndCacheTarget(const Handle<Component>& patron, Handle<IPatron>& target) override;
    bool TryCacheTarget(const Handle<Component>& patron, Handle<IPatron>& target) override;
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
