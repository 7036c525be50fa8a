#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Scene/RectTransform.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class CountToEffect;
class PropertyEffect;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A progress bar drawn by stretching one rectangle along one axis, filled at once or by an animation that may count
/// a number up beside it.
class StretchBar : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StretchBar>& type);

    /// As given, unclamped.
    float Progress() const { return _progress; }
    float MaxValue() const { return _maxValue; }
    float AnimatedProgress() const { return _animatedProgress; }
    /// What the fill animation drives.
    void SetAnimatedProgress(float value);

    virtual void SetProgress(float progress);
    /// Gives the rectangle that size along the axis, keeping its anchors.
    virtual void UpdateRect(float value);
    /// Without a property effect to animate with, the bar jumps to `target`.
    void AnimateProgress(float current, float target);
    void AnimateText(int from, int to);
    void UpdateProgressAfterAnimation() { SetProgress(_progress); }

    /// Leaves the animation for other wiring to start, such as a flier arriving.
    bool isWaitingForFlier = false;

private:
    void OnAwake() override;

    float _minValue = 0.0f;
    float _maxValue = 100.0f;
    Axis _axis = Axis::Horizontal;
    Handle<RectTransform> _root;
    Handle<FeedbackPlayer> _animator;
    Handle<PropertyEffect> _mmfProperty;
    Handle<CountToEffect> _mmfCountTo;
    float _progress = 0.0f;
    float _animatedProgress = 0.0f;
};

} // namespace Quill::FW2
