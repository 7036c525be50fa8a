/*
 * Gives processors defaults that decline every phase, so that a subclass overrides just those it
 * works with. `RaycastingProcessor` adds a raycaster, which either finds the touchable at a
 * finger's position or tests a given one against it.
 */
#include "Vellum/Core/Touch/TouchProcessor.h"

namespace Quill::Vellum {

QUILL_REGISTER(TouchProcessor, TouchRule);
QUILL_REGISTER(RaycastingProcessor, TouchProcessor);

void TouchProcessor::Describe(TypeBuilder<TouchProcessor>& type) {
    type.Field<&TouchProcessor::_wantsExclusiveControl>("wantsExclusiveControl");
}

bool TouchProcessor::ProcessTouchBegan(TouchBehaviour&, const Touch&, Handle<ITouchable>&) {
    return false;
}

bool TouchProcessor::ProcessTouchMoved(TouchBehaviour&, const Touch&, Handle<ITouchable>&) {
    return false;
}

bool TouchProcessor::ProcessTouchStationary(TouchBehaviour&, const Touch&, Handle<ITouchable>&) {
    return false;
}

bool TouchProcessor::ProcessTouchEnded(TouchBehaviour&, const Touch&, Handle<ITouchable>&) {
    return false;
}

bool TouchProcessor::ProcessTouchCanceled(TouchBehaviour&, const Touch&, Handle<ITouchable>&) {
    return false;
}

bool TouchProcessor::ProcessTouchlessCancel(TouchBehaviour&, Handle<ITouchable>&) {
    return false;
}

void RaycastingProcessor::Describe(TypeBuilder<RaycastingProcessor>& type) {
    type.Field<&RaycastingProcessor::_raycaster>("raycaster");
}

void RaycastingProcessor::Initialize() {
    // The raycaster is prepared first, because the base call runs `OnEnable` on an enabled rule,
    // and that may already want to look for hits.
    if (_raycaster) {
        _raycaster->Initialize();
    }
    TouchProcessor::Initialize();
}

bool RaycastingProcessor::TryHit(const Touch& touch, Handle<ITouchable>& touchable) const {
    // Cleared up front, so that the early return does not leave the caller with a touchable from
    // before.
    touchable = nullptr;
    // With no camera to look through, as while a scene is still being set up, nothing is under the finger.
    if (!_raycaster->Camera()) {
        return false;
    }
    return _raycaster->TryHit(touch.position, touchable);
}

bool RaycastingProcessor::IsUnderFinger(const Handle<ITouchable>& touchable, const Touch& touch) const {
    // The camera is checked first, so without one the answer is no and the raycaster is not asked.
    return _raycaster->Camera() && _raycaster->TryHit(touchable, touch.position);
}

} // namespace Quill::Vellum
