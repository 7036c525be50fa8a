/*
 * Accepts sliding touches alone and raises an event for each.
 */
#include "Vellum/Core/Touch/Slide/SlideResponder.h"

namespace Quill::Vellum {

QUILL_REGISTER(SlideResponder, TouchableResponder);

void SlideResponder::Describe(TypeBuilder<SlideResponder>& type) {
    type.Field<&SlideResponder::_onTouch>("onTouch");
}

bool SlideResponder::OnTouchBegan(const Handle<ITouchable>&, const Ref<ITouch>& touch) {
    const Ref<ISlider> slider = touch.As<ISlider>();
    if (!slider) {
        return false;
    }
    // Stored before the event, because SlideableBehaviour reads ActiveSlider from its listener.
    _activeSlider = slider;
    _onTouch.Raise(this);
    return true;
}

} // namespace Quill::Vellum
