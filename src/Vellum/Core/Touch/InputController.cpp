#include "Vellum/Core/Touch/InputController.h"

#include <algorithm>

namespace Quill::Vellum {

QUILL_REGISTER(InputController, TouchBehaviour);

void InputController::Describe(TypeBuilder<InputController>& type) {
    type.Field<&InputController::_touchProcessors>("touchProcessors");
}

void InputController::AddProcessors(const std::vector<Ref<TouchProcessor>>& processors) {
    _touchProcessors.insert(_touchProcessors.end(), processors.begin(), processors.end());
}

bool InputController::ContainsProcessor(const Handle<TouchProcessor>& processor) const {
    return std::ranges::count(_touchProcessors, Ref<TouchProcessor>(processor)) > 0;
}

void InputController::TouchesCanceled(const std::vector<Touch>& touches) {
    // Every frame with a finger down brings an empty list too, and that must not end a selection.
    if (touches.empty() && IsStoppingObservation()) {
        for (const Ref<TouchProcessor>& processor : std::vector(_touchProcessors)) {
            Handle<ITouchable> touchable;
            processor->ProcessTouchlessCancel(*this, touchable);
        }
    }
    for (const Touch& touch : std::vector(touches)) {
        TouchCanceled(touch);
    }
}

void InputController::InitializeProcessors() {
    ForEachRule(_touchProcessors, &TouchRule::Initialize);
    _areProcessorsInitialized = true;
}

void InputController::DisposeProcessors() {
    ForEachRule(_touchProcessors, &TouchRule::Dispose);
}

void InputController::Dispatch(Phase phase, const Touch& touch) {
    // Polling starts before the first frame, so a finger can land while the hit testers are not ready.
    if (!_areProcessorsInitialized) {
        return;
    }
    // By index, since a handler may change the list.
    for (std::size_t index = 0; index < _touchProcessors.size(); ++index) {
        const Ref<TouchProcessor> processor = _touchProcessors[index];
        Handle<ITouchable> touchable;
        const bool isHandled = processor->IsEnabled() && (*processor.*phase)(*this, touch, touchable);
        if (isHandled && processor->WantsExclusiveControl()) {
            return;
        }
    }
}

} // namespace Quill::Vellum
