/*
 * Begins a touch on each touchable that a moving finger hits, and remembers those that accepted
 * it. Landing on something starts a new list, which the once setting consults during later moves.
 */
#include "Vellum/Core/Touch/Slide/SlideProcessor.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(SlideProcessor, RaycastingProcessor);

void SlideProcessor::Describe(TypeBuilder<SlideProcessor>& type) {
    type.Field<&SlideProcessor::_once>("once");
}

void SlideProcessor::Dispose() {
    _touchables.clear();
    RaycastingProcessor::Dispose();
}

bool SlideProcessor::ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) {
    if (!IsEnabled() || !TryHit(touch, touchable)) {
        return false;
    }
    _touchables.clear();
    if (!touchable->TouchBegan(MakeRecord<SlideTouch>(sender, touch))) {
        return false;
    }
    _touchables.push_back(touchable);
    return true;
}

bool SlideProcessor::ProcessTouchMoved(TouchBehaviour& sender, const Touch& touch, Handle<ITouchable>& touchable) {
    if (!IsEnabled() || !TryHit(touch, touchable)) {
        return false;
    }
    const bool wasTouched = std::ranges::count(_touchables, touchable) > 0;
    // With _once set, a sweep over A, B and back to A begins A and B once each; the return to A is
    // refused.
    if (_once && wasTouched) {
        touchable = nullptr;
        return false;
    }
    // A touchable that already has a slide record keeps it, so its start state survives repeated
    // moves.
    const Ref<SlideTouch> earlier = touchable->ActiveTouch().As<SlideTouch>();
    const Ref<SlideTouch> record = earlier ? earlier : MakeRecord<SlideTouch>(sender, touch);
    if (!touchable->TouchBegan(record)) {
        return false;
    }
    if (!wasTouched) {
        _touchables.push_back(touchable);
    }
    record->Update(touch);
    return true;
}

} // namespace Quill::Vellum
