/*
 * Small adapters that take one object of a level, find a related one and raise it through an
 * event. Those built on GetComponent supply the lookup in TryFindTarget and the order of caching
 * and raising in TryGetAndCacheTarget; the others raise directly from the method they expose to
 * content. When the lookup finds nothing, no event is raised.
 */
#include "FW2/Core/Level/Patrons/PatronAccessors.h"

#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronAnimator.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::FW2 {

QUILL_REGISTER(GetActivePatronFromSession, BaseBehaviour);
QUILL_REGISTER(GetAnimatorFromPatronView, BaseBehaviour);
QUILL_REGISTER(GetOrderFromPatron, GetComponent<IOrder, OrderBehaviourBridge>);
QUILL_REGISTER(GetPatienceFromPatron, GetComponent<IPatience, PatienceBehaviour>);
QUILL_REGISTER(GetPatronComponent, GetComponent<IPatron, PatronBehaviour>);
QUILL_REGISTER(GetSessionFromPatron, BaseBehaviour);

void GetActivePatronFromSession::Describe(TypeBuilder<GetActivePatronFromSession>& type) {
    type.Base<BaseBehaviour>()
        .Field<&GetActivePatronFromSession::_onGet>("onGet")
        .Method<static_cast<void (GetActivePatronFromSession::*)(const Handle<ILevelSession>&)>(
            &GetActivePatronFromSession::GetActivePatron)>("GetActivePatron");
}

void GetActivePatronFromSession::GetActivePatron(const Handle<ILevelSession>& session) {
    // Stored before the other form runs, since that form reads only the stored session. A null
    // session is stored as well, and later calls without an argument then do nothing.
    _session = session;
    GetActivePatron();
}

void GetActivePatronFromSession::GetActivePatron() {
    if (!_session) {
        return;
    }
    // A copy: a listener may send a patron away.
    for (const Handle<IPatron>& patron : std::vector(_session->ActivePatrons())) {
        // Tested at its turn in the loop, because a handle in the copy may have become empty after
        // an earlier listener ran.
        if (patron) {
            _onGet.Raise(patron);
        }
    }
}

void GetAnimatorFromPatronView::Describe(TypeBuilder<GetAnimatorFromPatronView>& type) {
    type.Base<BaseBehaviour>()
        .Field<&GetAnimatorFromPatronView::_onGet>("onGet")
        .Method<&GetAnimatorFromPatronView::GetAnimator>("GetAnimator");
}

void GetAnimatorFromPatronView::GetAnimator(const Handle<PatronView>& patronView) {
    if (patronView && patronView->PatronAnimator()) {
        _onGet.Raise(patronView->PatronAnimator());
    }
}

void GetOrderFromPatron::Describe(TypeBuilder<GetOrderFromPatron>& type) {
    type.Base<ComponentGetter<IOrder, OrderBehaviourBridge>>();
}

bool GetOrderFromPatron::TryFindTarget(const Handle<Component>& patron, Handle<IOrder>& order) const {
    const Handle<IPatron> found = patron.As<IPatron>();
    // The output is written on failure too, so a caller never keeps an order from an earlier
    // lookup.
    order = found ? found->Order() : nullptr;
    return static_cast<bool>(order);
}

bool GetOrderFromPatron::TryGetAndCacheTarget(const Handle<Component>& patron, Handle<IOrder>& order) {
    if (!TryFindTarget(patron, order)) {
        return false;
    }
    // Both caches are filled before the event, so a listener that reads them back finds this
    // order. The event is raised even when the order is not an OrderBehaviourBridge; the result
    // then reports whether the second, typed hand-over succeeded.
    AddToCache(order);
    TryCacheAsBehaviour(order);
    OnGet().Raise(order);
    return TryEmitAsBehaviour(order);
}

void GetPatienceFromPatron::Describe(TypeBuilder<GetPatienceFromPatron>& type) {
    // No lookup is overridden here, so finding the patience is left to the base class.
    type.Base<ComponentGetter<IPatience, PatienceBehaviour>>();
}

void GetPatronComponent::Describe(TypeBuilder<GetPatronComponent>& type) {
    type.Base<ComponentGetter<IPatron, PatronBehaviour>>();
}

bool GetPatronComponent::TryFindTarget(const Handle<Component>& patron, Handle<IPatron>& target) const {
    // A cast of the component passed in, not a search of its neighbours; a component that is not a
    // patron gives an empty target and false.
    target = patron.As<IPatron>();
    return static_cast<bool>(target);
}

bool GetPatronComponent::TryGetAndCacheTarget(const Handle<Component>& patron, Handle<IPatron>& target) {
    if (!TryFindTarget(patron, target)) {
        return false;
    }
    // Same order as for orders: cache, cache as the concrete type, raise, then let the typed
    // hand-over decide the result.
    AddToCache(target);
    TryCacheAsBehaviour(target);
    OnGet().Raise(target);
    return TryEmitAsBehaviour(target);
}

void GetSessionFromPatron::Describe(TypeBuilder<GetSessionFromPatron>& type) {
    type.Base<BaseBehaviour>().Field<&GetSessionFromPatron::_onGet>("onGet").Method<&GetSessionFromPatron::GetSession>(
        "GetSession");
}

void GetSessionFromPatron::GetSession(const Handle<IPatron>& patron) {
    // A missing patron and a patron without a level end the same way, with no event.
    if (const Handle<IModdableLevelSession> session = patron ? patron->LevelSession() : nullptr) {
        _onGet.Raise(session);
    }
}

} // namespace Quill::FW2
