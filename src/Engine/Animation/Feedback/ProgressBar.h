#pragma once

#include "Engine/Animation/Properties/AnimatedProperty.h"
#include "Engine/Core/Curve.h"
#include "Engine/Events/Event.h"
#include "Engine/Scene/Component.h"

namespace Quill::Engine {

/// Shows a fraction by the length of a foreground object, and glides from one fraction to the next. A move runs to its
/// end in real time even while the bar is inactive, since the game waits for its events.
class ProgressBar final : public Component {
public:
    /// What of the foreground shows the fraction.
    enum class Mode {
        /// A rectangle's right anchor, which suits a sliced image; the horizontal scale of anything else.
        Stretch,
        /// The fill amount of its image.
        Fill,
    };

    static void Describe(TypeBuilder<ProgressBar>& type);

    /// What it shows now, from 0 to 1.
    float Progress() const { return _progress; }
    /// Where it is heading.
    float TargetProgress() const { return IsMoving() ? _moveEnd : _progress; }
    bool IsMoving() const { return _isMoving; }

    /// Shows the fraction at once. It ends a move, and raises nothing.
    void SetProgress(float fraction);
    void SetValue(float value, float min, float max);

    /// Glides there, and ends on exactly that fraction. A move to where the bar rests does nothing; one that replaces
    /// another raises its events once, at the end.
    void MoveTo(float fraction);
    void MoveToValue(float value, float min, float max);

    const Handle<SceneObject>& Foreground() const { return _foreground; }
    void SetForeground(const Handle<SceneObject>& foreground);

    float IncreaseDuration() const { return _increaseDuration; }
    void SetIncreaseDuration(float seconds) { _increaseDuration = seconds; }

    Observable<> OnIncreaseStarted() const { return _onIncreaseStarted; }
    Observable<> OnIncreaseStopped() const { return _onIncreaseStopped; }
    Observable<> OnDecreaseStopped() const { return _onDecreaseStopped; }
    /// After `OnIncreaseStopped`, when that move has filled the bar.
    Observable<> OnFull() const { return _onFull; }

private:
    void OnAwake() override { Show(); }
    void Tick();
    void Show();

    Handle<SceneObject> _foreground;
    Mode _mode = Mode::Stretch;
    float _progress = 0.0f;
    float _increaseDuration = 0.4f;
    float _decreaseDuration = 0.2f;
    Curve _curve = Easing::EaseOut;
    Event<float> _onChanged;
    Event<> _onIncreaseStarted;
    Event<> _onIncreaseStopped;
    Event<> _onDecreaseStopped;
    Event<> _onFull;

    AnimatedProperty _fill;
    /// To the frames, from the first move on: a bar that moves moves again, and a subscription at each move took
    /// memory in frames that took none else.
    Subscription _ticking;
    bool _isMoving = false;
    /// A move begun while the frames' animations run takes its first step in the next frame, as a new subscription
    /// would.
    int _moveFrame = -1;
    float _moveStart = 0.0f;
    float _moveEnd = 0.0f;
    float _moveTime = 0.0f;
    bool _isIncreasing = false;
};

QUILL_ENUM(ProgressBar::Mode, Stretch, Fill);

} // namespace Quill::Engine
