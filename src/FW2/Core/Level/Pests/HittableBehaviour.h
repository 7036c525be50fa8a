#pragma once

#include "FW2/Core/Data/Moddable.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

/// Counts the taps on a pest against the number it takes to drive it off. Content turns the limit into elimination,
/// and switches the counting on and off with the pest's phases.
class HittableBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<HittableBehaviour>& type);

    /// Below 1, no number of hits reaches it.
    int HitLimit() const { return _hitLimit.Value(); }
    void SetHitLimit(int hitLimit) { _hitLimit.SetValue(hitLimit); }
    int HitCount() const { return _hitCount; }
    Handle<IVisitor> Visitor() const { return _visitor; }

    void AttachTo(const Handle<IVisitor>& visitor) { _visitor = visitor; }
    /// Switching off disables the component; the count is kept.
    void OnHittable(bool hittable);
    /// One tap. Ignored while switched off; each hit from the limit on reports it again.
    void OnHit();
    void ResetHits() { _hitCount = 0; }

    void AddHitLimitModifier(int modValue);
    void AddHitLimitMultiplier(int modValue);

    Observable<Handle<HittableBehaviour>> OnHitAsObservable() const { return _onHit; }
    Observable<Handle<HittableBehaviour>> OnHitLimitReachedAsObservable() const { return _onHitLimitReached; }
    Observable<Handle<HittableBehaviour>> OnHittableAsObservable() const { return _onHittable; }
    Observable<Handle<HittableBehaviour>> OnUnhittableAsObservable() const { return _onUnhittable; }

private:
    ModdableInt _hitLimit = ModdableInt::Default();
    Event<Handle<HittableBehaviour>> _onHit;
    Event<Handle<HittableBehaviour>> _onHitLimitReached;
    Event<Handle<HittableBehaviour>> _onHittable;
    Event<Handle<HittableBehaviour>> _onUnhittable;
    Handle<IVisitor> _visitor;
    int _hitCount = 0;
};

} // namespace Quill::FW2
