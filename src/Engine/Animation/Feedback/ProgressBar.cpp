/*
 * Turns a fraction into the look of a foreground object, at once or over time. MoveTo only notes
 * the ends of the move and sees that Tick is subscribed; Tick then advances _progress on the
 * unscaled clock and finishes through SetProgress. Every change of _progress is followed by Show,
 * which writes it to the foreground and raises _onChanged.
 */
#include "Engine/Animation/Feedback/ProgressBar.h"

#include "Engine/Core/Global.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"

#include <cmath>

namespace Quill::Engine {

namespace {

/// Callers divide by totals that may be zero.
float ToBarFraction(float fraction) {
    // 0 / 0 gives NaN, which equals nothing, so MoveTo could never find the bar at its target.
    return std::isnan(fraction) ? 0.0f : Clamp01(fraction);
}

} // namespace

QUILL_REGISTER(ProgressBar, Component);

void ProgressBar::Describe(TypeBuilder<ProgressBar>& type) {
    type.Field<&ProgressBar::_foreground>("foreground")
        .Field<&ProgressBar::_mode>("mode")
        .Field<&ProgressBar::_progress>("progress")
        .Field<&ProgressBar::_increaseDuration>("increaseDuration")
        .Field<&ProgressBar::_decreaseDuration>("decreaseDuration")
        .Field<&ProgressBar::_curve>("curve")
        .Field<&ProgressBar::_onChanged>("onChanged")
        .Field<&ProgressBar::_onIncreaseStarted>("onIncreaseStarted")
        .Field<&ProgressBar::_onIncreaseStopped>("onIncreaseStopped")
        .Field<&ProgressBar::_onDecreaseStopped>("onDecreaseStopped")
        .Field<&ProgressBar::_onFull>("onFull")
        .Method<&ProgressBar::SetProgress>("SetProgress")
        .Method<&ProgressBar::MoveTo>("MoveTo")
        .Method<&ProgressBar::SetIncreaseDuration>("SetIncreaseDuration");
}

void ProgressBar::SetProgress(float fraction) {
    // Cleared before Show, so that a move begun by an _onChanged listener is not cancelled here.
    _isMoving = false;
    _progress = ToBarFraction(fraction);
    Show();
}

void ProgressBar::SetValue(float value, float min, float max) {
    SetProgress(InverseLerp(min, max, value));
}

void ProgressBar::MoveTo(float fraction) {
    const float end = ToBarFraction(fraction);
    // Compares with the target, not the shown value, so repeating a call in mid-move does not
    // restart its clock.
    if (end == TargetProgress()) {
        return;
    }
    const bool wasIncreasing = IsMoving() && _isIncreasing;
    // The two are equal only in mid-move: going from 0.2 to 0.8 and sent to 0.5 just at 0.5, the
    // bar still counts as increasing, and the start already raised gets its stop.
    _isIncreasing = end == _progress ? wasIncreasing : end > _progress;
    _moveStart = _progress;
    _moveEnd = end;
    _moveTime = 0.0f;
    FrameLoop& frames = Global<FrameLoop>();
    if (!_ticking.IsActive()) {
        _ticking = frames.On(FramePhase::Animation).Subscribe(this, &ProgressBar::Tick);
    }
    _isMoving = true;
    _moveFrame = frames.IsRunning(FramePhase::Animation) ? Time::FrameCount() : -1;
    if (_isIncreasing && !wasIncreasing) {
        _onIncreaseStarted.Raise();
    }
}

void ProgressBar::MoveToValue(float value, float min, float max) {
    MoveTo(InverseLerp(min, max, value));
}

void ProgressBar::SetForeground(const Handle<SceneObject>& foreground) {
    _foreground = foreground;
    _fill = {};
    Show();
}

void ProgressBar::Tick() {
    if (!_isMoving || _moveFrame == Time::FrameCount()) {
        return;
    }
    _moveTime += Time::UnscaledDelta();
    const float duration = _isIncreasing ? _increaseDuration : _decreaseDuration;
    // A duration of zero fails this test at the first tick, so the division never sees it.
    if (_moveTime < duration) {
        _progress = Lerp(_moveStart, _moveEnd, _curve.Evaluate(_moveTime / duration));
        Show();
        return;
    }
    // Copied first, since a listener called within SetProgress may begin another move and
    // overwrite both fields.
    const bool hasIncreased = _isIncreasing;
    const bool hasFilled = _moveEnd == 1.0f;
    SetProgress(_moveEnd);
    (hasIncreased ? _onIncreaseStopped : _onDecreaseStopped).Raise();
    if (hasFilled) {
        _onFull.Raise();
    }
}

void ProgressBar::Show() {
    if (!_foreground) {
        _onChanged.Raise(_progress);
        return;
    }
    const Handle<RectTransform> rectangle = _foreground->GetRectTransform();
    if (_mode == Mode::Stretch && rectangle) {
        rectangle->SetAnchors({0.0f, rectangle->AnchorMin().y}, {_progress, rectangle->AnchorMax().y});
    } else {
        // Looked up once and kept; SetForeground empties it so that the new object is searched.
        if (!_fill) {
            _fill = AnimatedProperty::Find(*_foreground, _mode == Mode::Fill ? "fillAmount" : "scale");
        }
        _fill.Write({.channels = {_progress}});
    }
    _onChanged.Raise(_progress);
}

} // namespace Quill::Engine
