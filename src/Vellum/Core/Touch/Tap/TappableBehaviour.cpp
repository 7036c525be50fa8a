/*
 * Relays the bound responder's tap start and end as its own events, for tappers that are TouchBase
 * records. It stores no tapper and asks the responder each time.
 */
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

#include "Vellum/Core/Touch/TouchBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(TappableBehaviour, TouchableReactor<TapResponder>);

void TappableBehaviour::Describe(TypeBuilder<TappableBehaviour>& type) {
    type.Field<&TappableBehaviour::_onTapStart>("onTapStart").Field<&TappableBehaviour::_onTapEnd>("onTapEnd");
}

Handle<ITapper> TappableBehaviour::ActiveTapper() const {
    return BoundTarget() ? BoundTarget()->ActiveTapper() : nullptr;
}

bool TappableBehaviour::OnTapStart(const Handle<ITapper>& tapper) {
    if (!tapper.Is<TouchBase>()) {
        return false;
    }
    _onTapStart.Raise(this);
    return true;
}

void TappableBehaviour::OnTapEnd() {
    // This works because the responder clears its tapper only after raising the end event; cleared
    // earlier, no end would be relayed.
    if (ActiveTapper().Is<TouchBase>()) {
        _onTapEnd.Raise(this);
    }
}

void TappableBehaviour::Observe(TapResponder& responder) {
    _listeners += responder.OnTapStartObservable().Subscribe(this, [this] { OnTapStart(ActiveTapper()); });
    _listeners += responder.OnTapEndAsObservable().Subscribe(this, &TappableBehaviour::OnTapEnd);
}

} // namespace Quill::Vellum
