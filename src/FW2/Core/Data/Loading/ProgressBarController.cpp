/*
 * Moves a displayed progress towards a target frame by frame, and draws it as a resized or moved
 * marker with an optional percentage. `SetProgress` stores the target and starts the routine if it
 * holds none. The routine goes through `SetDisplayProgress`, which does the drawing and raises the
 * events, and which may also be called directly.
 */
#include "FW2/Core/Data/Loading/ProgressBarController.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProgressBarController, BaseBehaviour);

void ProgressBarController::Describe(TypeBuilder<ProgressBarController>& type) {
    type.Field<&ProgressBarController::_style>("style")
        .Field<&ProgressBarController::_sizeAxis>("sizeAxis")
        .Field<&ProgressBarController::_minSize>("minSize")
        .Field<&ProgressBarController::_emptyMarker>("emptyMarker")
        .Field<&ProgressBarController::_fullMarker>("fullMarker")
        .Field<&ProgressBarController::_fillMarker>("fillMarker")
        .Field<&ProgressBarController::_loadingProgress>("loadingProgress")
        .Field<&ProgressBarController::_loadingMessage>("loadingMessage")
        .Field<&ProgressBarController::_timeToFill>("timeToFill")
        .Field<&ProgressBarController::_onDisplayProgressCompleted>("onDisplayProgressCompleted")
        .Method<&ProgressBarController::SetProgress>("SetProgress")
        .Method<&ProgressBarController::SetDisplayProgress>("SetDisplayProgress");
}

void ProgressBarController::SetProgress(float progress) {
    _targetProgress = progress;
    // The routine reads the target afresh on each pass, so a running one picks up a new target by
    // itself.
    if (!_progressRoutine) {
        _progressRoutine = StartRoutine(FillToTarget());
    }
}

void ProgressBarController::SetDisplayProgress(float progress) {
    _displayProgress = progress;
    // Only the marker is held to 0..1. The stored value and the text keep what was passed: 1.2
    // draws a full bar but reads 120%.
    LayOutFill(Clamp01(progress));
    if (_loadingProgress) {
        _loadingProgress->SetText(Format("{0:0}%", progress * 100.0f));
    }
    _onDisplayProgressUpdated.Raise(this);
    // Raised on each call at 1 or above, after the update event, so a listener may hear it more
    // than once.
    if (progress >= 1.0f) {
        _onDisplayProgressCompleted.Raise(this);
    }
}

Routine ProgressBarController::FillToTarget() {
    // With `_timeToFill` at 2 the speed is 0.5 a second. Zero or less gives speed 0, which the
    // loop takes as a jump.
    const float speed = _timeToFill > 0.0f ? 1.0f / _timeToFill : 0.0f;
    while (_displayProgress != _targetProgress) {
        if (speed == 0.0f) {
            SetDisplayProgress(_targetProgress);
        } else {
            StepToTarget(speed * Time::SmoothDelta());
        }
        co_await NextFrame();
    }
}

void ProgressBarController::StepToTarget(float step) {
    const bool isRising = _displayProgress < _targetProgress;
    SetDisplayProgress(isRising ? _displayProgress + step : _displayProgress - step);
    // From 0.45 towards 0.5, a step of 0.1 reaches 0.55 and is then set to exactly 0.5. Without
    // this, the equality test in `FillToTarget` could miss the target for ever.
    const bool hasOvershot = isRising ? _displayProgress > _targetProgress : _displayProgress < _targetProgress;
    if (hasOvershot) {
        SetDisplayProgress(_targetProgress);
    }
}

void ProgressBarController::LayOutFill(float fraction) {
    switch (_style) {
    case ProgressStyle::Size:
        return ResizeFill(fraction);
    case ProgressStyle::Move:
        return MoveFill(fraction);
    }
    throw OutOfRangeError("Style");
}

void ProgressBarController::MoveFill(float fraction) {
    Vec3 position = _fillMarker->Position();
    // Only x changes. With the markers at 100 and 300, a fraction of 0.25 puts the fill at 150.
    position.x = LerpUnclamped(_emptyMarker->Position().x, _fullMarker->Position().x, fraction);
    _fillMarker->SetPosition(position);
}

void ProgressBarController::ResizeFill(float fraction) {
    // A marker without a `RectTransform` has no size to set, so it is left as it is.
    const Handle<RectTransform> fill = _fillMarker.As<RectTransform>();
    if (!fill) {
        return;
    }
    const Handle<Transform> bar = GetTransform();
    // Both markers are brought into the bar's own space before subtracting, so the bar's scale and
    // rotation do not alter the length.
    const Vec3 span =
        bar->InverseTransformPoint(_fullMarker->Position()) - bar->InverseTransformPoint(_emptyMarker->Position());
    const float length = _sizeAxis == Axis::Horizontal ? span.x : span.y;
    // With a minimum of 10 and a length of 210, a half-full bar measures 110.
    fill->SetSize(_sizeAxis, LerpUnclamped(_minSize, length, fraction));
}

} // namespace Quill::FW2
