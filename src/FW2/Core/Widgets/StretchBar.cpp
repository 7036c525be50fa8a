/*
 * Maps a progress value to a rectangle's size and prepares the effects that animate it. OnAwake
 * finds the effects, AnimateProgress and AnimateText set their ranges, and SetProgress does the
 * drawing.
 */
#include "FW2/Core/Widgets/StretchBar.h"

#include "Engine/Animation/Feedback/CountToEffect.h"
#include "Engine/Animation/Feedback/TweenEffects.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(StretchBar, BaseBehaviour);

void StretchBar::Describe(TypeBuilder<StretchBar>& type) {
    type.Field<&StretchBar::_minValue>("minValue")
        .Field<&StretchBar::_maxValue>("maxValue")
        .Field<&StretchBar::_axis>("axis")
        .Field<&StretchBar::_root>("root")
        .Field<&StretchBar::_animator>("animator")
        .Field<&StretchBar::isWaitingForFlier>("isWaitingForFlier")
        .Field<&StretchBar::_animatedProgress>("animatedProgress")
        .Method<&StretchBar::SetAnimatedProgress>("SetAnimatedProgress")
        .Method<&StretchBar::SetProgress>("SetProgress")
        .Method<&StretchBar::UpdateProgressAfterAnimation>("UpdateProgressAfterAnimation");
}

void StretchBar::OnAwake() {
    if (_animator) {
        _mmfProperty = _animator->FindEffect<PropertyEffect>();
        _mmfCountTo = _animator->FindEffect<CountToEffect>();
    }
}

void StretchBar::SetAnimatedProgress(float value) {
    _animatedProgress = value;
    SetProgress(value);
}

void StretchBar::SetProgress(float progress) {
    _progress = progress;
    // Only the drawn size is clamped. With sizes from 20 to 120, a progress of 0.25 draws 45,
    // while 1.5 draws 120 and is still stored as 1.5.
    UpdateRect(_minValue + std::clamp(progress, 0.0f, 1.0f) * (_maxValue - _minValue));
}

void StretchBar::UpdateRect(float value) {
    if (_root) {
        _root->SetSize(_axis, value);
    }
}

void StretchBar::AnimateProgress(float current, float target) {
    SetProgress(current);
    if (!_mmfProperty) {
        SetProgress(target);
        return;
    }
    _mmfProperty->SetRange(current, target);
    // Stored ahead of the animation, so UpdateProgressAfterAnimation can draw the target even if
    // playback is left to other wiring.
    _progress = target;
    if (!isWaitingForFlier && _animator) {
        _animator->Play();
    }
}

// Sets the range without playing. AnimateProgress starts the shared animator, so call this first
// if the count should begin with the new range.
void StretchBar::AnimateText(int from, int to) {
    if (_mmfCountTo) {
        _mmfCountTo->SetRange(from, to);
    }
}

} // namespace Quill::FW2
