/*
 * Counts hits while the component is active and enabled and reports them through events, the
 * component's enabled flag doubling as the state that OnHittable switches.
 */
#include "FW2/Core/Level/Pests/HittableBehaviour.h"

#include "Vellum/Core/Visitors/IVisitor.h"

namespace Quill::FW2 {

QUILL_REGISTER(HittableBehaviour, BaseBehaviour);

void HittableBehaviour::Describe(TypeBuilder<HittableBehaviour>& type) {
    type.Field<&HittableBehaviour::_hitLimit>("hitLimit")
        .Field<&HittableBehaviour::_onHit>("onHit")
        .Field<&HittableBehaviour::_onHitLimitReached>("onHitLimitReached")
        .Field<&HittableBehaviour::_onHittable>("onHittable")
        .Field<&HittableBehaviour::_onUnhittable>("onUnhittable")
        .Method<&HittableBehaviour::AttachTo>("AttachTo")
        .Method<&HittableBehaviour::OnHittable>("OnHittable")
        .Method<&HittableBehaviour::OnHit>("OnHit")
        .Method<&HittableBehaviour::ResetHits>("ResetHits")
        .Method<&HittableBehaviour::AddHitLimitModifier>("AddHitLimitModifier")
        .Method<&HittableBehaviour::AddHitLimitMultiplier>("AddHitLimitMultiplier");
}

void HittableBehaviour::OnHittable(bool hittable) {
    // Set before the events are raised, so a listener that asks IsEnabled sees the new state.
    SetEnabled(hittable);
    if (hittable) {
        _onHittable.Raise(this);
    } else {
        _onUnhittable.Raise(this);
    }
}

void HittableBehaviour::OnHit() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    ++_hitCount;
    _onHit.Raise(this);
    // Read after the hit event, so a listener that changes the limit or resets the count affects
    // this same hit. With a limit of 3, the third hit raises both events.
    const int limit = _hitLimit.Value();
    if (limit >= 1 && _hitCount >= limit) {
        _onHitLimitReached.Raise(this);
    }
}

// The count is not compared here: a limit that drops to or below it is noticed at the next hit.
void HittableBehaviour::AddHitLimitModifier(int modValue) {
    _hitLimit.AddToModValue(modValue);
}

void HittableBehaviour::AddHitLimitMultiplier(int modValue) {
    _hitLimit.AddToMultValue(modValue);
}

} // namespace Quill::FW2
