#pragma once

#include "Vellum/Core/Touch/TouchableResponder.h"

namespace Quill::Vellum {

/// Can be swept over.
class ISlideable : public virtual Object {
public:
    /// The last one to come by.
    virtual Handle<ISlider> ActiveSlider() const = 0;
    virtual Observable<Handle<ISlideable>> OnTouchBeganAsObservable() const = 0;
};

/// Takes and reports every sliding touch.
class SlideResponder final : public TouchableResponder, public ISlideable {
public:
    static void Describe(TypeBuilder<SlideResponder>& type);

    Handle<ISlider> ActiveSlider() const override { return _activeSlider; }
    Observable<Handle<ISlideable>> OnTouchBeganAsObservable() const override { return _onTouch; }

    bool OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) override;

private:
    Event<Handle<ISlideable>> _onTouch;
    Ref<ISlider> _activeSlider;
};

} // namespace Quill::Vellum
