/*
 * Passes the bound responder's slide event on as its own. The responder's event carries no slider
 * to OnTouch, so the listener asks for the active one, and only a slider that is a TouchBase is
 * reported.
 */
#include "Vellum/Core/Touch/Slide/SlideableBehaviour.h"

#include "Vellum/Core/Touch/TouchBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(SlideableBehaviour, TouchableReactor<SlideResponder>);

void SlideableBehaviour::Describe(TypeBuilder<SlideableBehaviour>& type) {
    type.Field<&SlideableBehaviour::_onTouch>("onTouch");
}

Handle<ISlider> SlideableBehaviour::ActiveSlider() const {
    return BoundTarget() ? BoundTarget()->ActiveSlider() : nullptr;
}

bool SlideableBehaviour::OnTouch(const Handle<ISlider>& slider) {
    if (!slider.Is<TouchBase>()) {
        return false;
    }
    _onTouch.Raise(this);
    return true;
}

void SlideableBehaviour::Observe(SlideResponder& responder) {
    _listeners += responder.OnTouchBeganAsObservable().Subscribe(this, [this] { OnTouch(ActiveSlider()); });
}

} // namespace Quill::Vellum
