/*
 * Declares a component that mirrors a TapResponder's taps through two events of its own,
 * subscribed to when a responder is observed.
 */
#pragma once

#include "Vellum/Core/Touch/Tap/TapResponder.h"
#include "Vellum/Core/Touch/TouchableReactor.h"

namespace Quill::Vellum {

/// Tells the game's components of the taps on a touchable.
class TappableBehaviour final : public TouchableReactor<TapResponder>, public ITappable {
public:
    static void Describe(TypeBuilder<TappableBehaviour>& type);

    // Read from the bound responder, so it is empty when none is bound or no tap is active.
    Handle<ITapper> ActiveTapper() const override;

    bool OnTapStart(const Handle<ITapper>& tapper) override;
    void OnTapEnd() override;

    Observable<Handle<ITappable>> OnTapStartObservable() const override { return _onTapStart; }
    Observable<Handle<ITappable>> OnTapEndAsObservable() const override { return _onTapEnd; }

private:
    void Observe(TapResponder& responder) override;

    Event<Handle<ITappable>> _onTapStart;
    Event<Handle<ITappable>> _onTapEnd;
};

} // namespace Quill::Vellum
