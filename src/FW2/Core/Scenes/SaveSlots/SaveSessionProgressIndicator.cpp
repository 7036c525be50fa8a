/*
 * Draws a bar whose width follows a progress value, writes a number of seconds into a text, and
 * sets a label's height by a banner's active flag. RestartProgress empties the bar and starts
 * Fill, which moves the shown value towards the target once a frame through SetDisplayProgress.
 * OnHeld goes to SetTime, which touches only the text, so the bar and the seconds do not depend on
 * each other.
 */
#include "FW2/Core/Scenes/SaveSlots/SaveSessionProgressIndicator.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Widgets/UIPointerLongPressHandler.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(SaveSessionProgressIndicator, BaseBehaviour);
QUILL_REGISTER(ActiveSaveSlotTextResizer, BaseBehaviour);

void SaveSessionProgressIndicator::Describe(TypeBuilder<SaveSessionProgressIndicator>& type) {
    using Self = SaveSessionProgressIndicator;
    type.Field<&Self::_minSize>("minSize")
        .Field<&Self::_emptyMarker>("emptyMarker")
        .Field<&Self::_fullMarker>("fullMarker")
        .Field<&Self::_fillMarker>("fillMarker")
        .Field<&Self::_timeToFill>("timeToFill")
        .Field<&Self::_progressStringEvent>("progressStringEvent")
        .Method<&Self::RestartProgress>("RestartProgress")
        .Method<&Self::SetTime>("SetTime")
        .Method<&Self::OnHeld>("OnHeld");
}

void SaveSessionProgressIndicator::SetDisplayProgress(float progress) {
    _displayProgress = progress;
    const Handle<RectTransform> fill = _fillMarker.As<RectTransform>();
    if (!fill || !_fullMarker || !_emptyMarker) {
        return;
    }
    const Handle<Transform> self = GetTransform();
    const float fullX = self->InverseTransformPoint(_fullMarker->Position()).x;
    const float emptyX = self->InverseTransformPoint(_emptyMarker->Position()).x;
    // The clamp bounds the width but not the stored progress. With a minimum of 20 and markers at
    // -100 and 100, progress 0.5 gives 20 + (200 - 20) * 0.5 = 110, and progress 100 gives 200.
    fill->SetSize(Axis::Horizontal, _minSize + (fullX - emptyX - _minSize) * std::clamp(progress, 0.0f, 1.0f));
}

void SaveSessionProgressIndicator::RestartProgress(float target) {
    SetDisplayProgress(0.0f);
    _targetProgress = target;
    // The old routine has to stop first, or two of them would move the same value in one frame.
    _filling.Stop();
    _filling = StartRoutine(Fill());
}

Routine SaveSessionProgressIndicator::Fill() {
    // Speed is progress per second: a _timeToFill of 2 gives 0.5, so the bar is full at progress 1
    // after about two seconds, even when the target lies higher. A time of zero or less gives
    // speed 0, which makes the loop jump straight to the target.
    const float speed = _timeToFill > 0.0f ? 1.0f / _timeToFill : 0.0f;
    while (_displayProgress != _targetProgress) {
        const float step = speed * Time::SmoothDelta();
        if (_displayProgress < _targetProgress) {
            // The minimum lands exactly on the target, which the loop's inequality test needs in
            // order to end.
            SetDisplayProgress(speed == 0.0f ? _targetProgress : std::min(_displayProgress + step, _targetProgress));
        } else {
            SetDisplayProgress(speed == 0.0f ? _targetProgress : std::max(_displayProgress - step, _targetProgress));
        }
        co_await NextFrame();
    }
}

void SaveSessionProgressIndicator::SetTime(float seconds) {
    if (!_progressStringEvent) {
        return;
    }
    if (_progressStringEvent->StringReference().TrySetVariable("SECOND_TIME", RoundToInt(seconds))) {
        _progressStringEvent->RefreshString();
    }
}

void SaveSessionProgressIndicator::OnHeld(const Handle<UIPointerLongPressHandler>& handler) {
    SetTime(handler->RemainingTime());
}

void ActiveSaveSlotTextResizer::Describe(TypeBuilder<ActiveSaveSlotTextResizer>& type) {
    type.Field<&ActiveSaveSlotTextResizer::_activeSaveSlotBanner>("activeSaveSlotBanner")
        .Field<&ActiveSaveSlotTextResizer::_textRect>("textRect")
        .Field<&ActiveSaveSlotTextResizer::_activeSaveSlotTextHeight>("activeSaveSlotTextHeight")
        .Field<&ActiveSaveSlotTextResizer::_inactiveSaveSlotTextHeight>("inactiveSaveSlotTextHeight");
}

void ActiveSaveSlotTextResizer::OnEnable() {
    if (!_activeSaveSlotBanner || !_textRect) {
        return;
    }
    _textRect->SetSize(Axis::Vertical,
                       _activeSaveSlotBanner->IsActiveSelf() ? _activeSaveSlotTextHeight : _inactiveSaveSlotTextHeight);
}

} // namespace Quill::FW2
