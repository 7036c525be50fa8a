#pragma once

#include "Vellum/Core/Touch/Slide/SlideResponder.h"
#include "Vellum/Core/Touch/TouchableReactor.h"

namespace Quill::Vellum {

/// Tells the game's components when a finger sweeps over a touchable.
class SlideableBehaviour final : public TouchableReactor<SlideResponder>, public ISlideable {
public:
    static void Describe(TypeBuilder<SlideableBehaviour>& type);

    Handle<ISlider> ActiveSlider() const override;
    Observable<Handle<ISlideable>> OnTouchBeganAsObservable() const override { return _onTouch; }

    bool OnTouch(const Handle<ISlider>& slider);

private:
    void Observe(SlideResponder& responder) override;

    Event<Handle<ISlideable>> _onTouch;
};

} // namespace Quill::Vellum
