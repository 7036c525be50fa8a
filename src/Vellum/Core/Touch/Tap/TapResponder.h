#pragma once

#include "Vellum/Core/Touch/TouchableResponder.h"

namespace Quill::Vellum {

/// Turns a tapping touch into a tap start and a tap end, one finger at a time. A cancelled tap has no end.
class TapResponder final : public TouchableResponder, public ITappable {
public:
    static void Describe(TypeBuilder<TapResponder>& type);

    Handle<ITouchable> ActiveTouchable() const { return _activeTouchable; }
    Handle<ITapper> ActiveTapper() const override { return _activeTapper; }

    bool OnTouchBegan(const Handle<ITouchable>& touchable, const Ref<ITouch>& touch) override;
    void OnTouchEnded(const Handle<ITouchable>& touchable) override;
    void OnTouchCanceled(const Handle<ITouchable>& touchable) override;

    bool OnTapStart(const Handle<ITapper>& tapper) override;
    void OnTapEnd() override;

    Observable<Handle<ITappable>> OnTapStartObservable() const override { return _onTapStart; }
    Observable<Handle<ITappable>> OnTapEndAsObservable() const override { return _onTapEnd; }

private:
    Event<Handle<ITappable>> _onTapStart;
    Event<Handle<ITappable>> _onTapEnd;
    Handle<ITouchable> _activeTouchable;
    /// Not owned: once no touchable holds the finger's record any more, the responder is free again.
    Handle<ITapper> _activeTapper;
};

} // namespace Quill::Vellum
