/*
 * Runs selection as two separate touches. The first begins a SelectTouch on what it hits and
 * remembers both record and touchable; the next sends a PlaceTouch to that same touchable, which
 * finds its own target. If nothing is placed, the second touch may cancel the selection, keep it
 * or move it to another touchable.
 */
#include "Vellum/Core/Touch/Place/SelectAndPlaceProcessor.h"

namespace Quill::Vellum {

QUILL_REGISTER(SelectAndPlaceProcessor, RaycastingProcessor);

void SelectAndPlaceProcessor::Describe(TypeBuilder<SelectAndPlaceProcessor>& type) {
    type.Field<&SelectAndPlaceProcessor::_cancelOnInvalidPlace>("cancelOnInvalidPlace");
}

void SelectAndPlaceProcessor::Dispose() {
    if (_activeTouchable) {
        _activeTouchable->TouchCanceled();
    }
    RaycastingProcessor::Dispose();
}

bool SelectAndPlaceProcessor::ProcessTouchBegan(TouchBehaviour& sender, const Touch& touch,
                                                Handle<ITouchable>& touchable) {
    if (!IsEnabled()) {
        return false;
    }
    if (Selection()) {
        return ProcessSecondTouch(sender, touch, touchable);
    }
    ClearSelection();
    if (TryHit(touch, touchable) && TrySelect(sender, touch, touchable)) {
        return true;
    }
    touchable = nullptr;
    return false;
}

bool SelectAndPlaceProcessor::ProcessTouchlessCancel(TouchBehaviour&, Handle<ITouchable>& touchable) {
    if (!IsEnabled()) {
        return false;
    }
    // Read first, because clearing empties it. Clearing before the cancel means that callbacks
    // find no selection left.
    touchable = Selection();
    ClearSelection();
    if (!touchable) {
        return false;
    }
    touchable->TouchCanceled();
    return true;
}

// Comparing records, not just touchables, shows whether the touch that selected the item is still
// the current one there.
Handle<ITouchable> SelectAndPlaceProcessor::Selection() const {
    return _activeTouchable && _activeTouchable->ActiveTouch() == _activeTouch ? _activeTouchable : nullptr;
}

void SelectAndPlaceProcessor::ClearSelection() {
    _activeTouch = nullptr;
    _activeTouchable = nullptr;
}

bool SelectAndPlaceProcessor::TrySelect(TouchBehaviour& sender, const Touch& touch,
                                        const Handle<ITouchable>& touchable) {
    const Ref<SelectTouch> record = MakeRecord<SelectTouch>(sender, touch);
    if (!touchable->TouchBegan(record)) {
        return false;
    }
    _activeTouch = record;
    _activeTouchable = touchable;
    return true;
}

bool SelectAndPlaceProcessor::ProcessSecondTouch(TouchBehaviour& sender, const Touch& touch,
                                                 Handle<ITouchable>& touchable) {
    // A Ref, unlike the field, keeps the touchable alive while placing runs callbacks.
    const Ref<ITouchable> selected = _activeTouchable;
    touchable = selected;
    if (selected->TouchBegan(MakeRecord<PlaceTouch>(sender, touch))) {
        selected->TouchEnded();
        ClearSelection();
        return true;
    }
    Handle<ITouchable> hit;
    TryHit(touch, hit);
    // Touching the selected item again puts it back, whatever _cancelOnInvalidPlace says.
    if (hit == selected) {
        selected->TouchCanceled();
        return true;
    }
    if (!_cancelOnInvalidPlace) {
        // The selection survives here. The touch is claimed for it only under exclusive control,
        // and otherwise reported as unhandled.
        touchable = WantsExclusiveControl() ? selected : nullptr;
        return WantsExclusiveControl();
    }
    selected->TouchCanceled();
    if (!hit) {
        return false;
    }
    touchable = hit;
    return TrySelect(sender, touch, hit);
}

} // namespace Quill::Vellum
