/*
 * Shows progress towards a goal as a bar, a text and an icon, each with an optional variant
 * object. SetValues stores the numbers that the bar, the text and the animations read, so it comes
 * before the animating calls. SetGaugeLength places the bar directly, while AnimateGauge moves it
 * and runs CountText as a coroutine held in _textRoutine. WorkerProficiencyGauge adds a level and
 * switches icon, bar and text to their variants at one particular level.
 */
#include "FW2/Core/Widgets/PatronTokenGauge.h"

#include "Engine/Animation/Feedback/CountToEffect.h"
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(PatronTokenGauge, BaseBehaviour);
QUILL_REGISTER(WorkerProficiencyGauge, PatronTokenGauge);

namespace {

/// Shows the normal object when the variant is off and the variant when it is on.
void ShowVariant(const Handle<SceneObject>& normal, const Handle<SceneObject>& variant, bool variantActive) {
    // The normal object may be missing, but the variant may not: each caller tests it first.
    if (normal) {
        normal->SetActive(!variantActive);
    }
    variant->SetActive(variantActive);
}

Handle<SceneObject> ObjectOf(const Handle<Component>& component) {
    return component ? component->GetObject() : nullptr;
}

} // namespace

void PatronTokenGauge::Describe(TypeBuilder<PatronTokenGauge>& type) {
    using Self = PatronTokenGauge;
    type.Field<&Self::_gaugeBackgroundObject>("gaugeBackgroundObject")
        .Field<&Self::_gaugeObject>("gaugeObject")
        .Field<&Self::_gaugeObjectVariant>("gaugeObjectVariant")
        .Field<&Self::_textObject>("textObject")
        .Field<&Self::_textObjectVariant>("textObjectVariant")
        .Field<&Self::_iconObject>("iconObject")
        .Field<&Self::_iconObjectVariant>("iconObjectVariant")
        .Field<&Self::_progressBar>("progressBar")
        .Field<&Self::_swapInPlayer>("swapInPlayer")
        .Field<&Self::_swapOutPlayer>("swapOutPlayer")
        .Field<&Self::_idlePlayer>("idlePlayer")
        .Field<&Self::_countTo>("countTo")
        .Field<&Self::_onAnimateBarFull>("onAnimateBarFull")
        .Method<&Self::UpdateTokenText>("UpdateTokenText")
        .Method<&Self::AnimateToggleIconDisplayed>("AnimateToggleIconDisplayed")
        .Method<static_cast<void (Self::*)(float, float)>(&Self::AnimateText)>("AnimateText")
        .Method<&Self::OnProgressBarMovementIncreasingStop>("OnProgressBarMovementIncreasingStop");
}

void WorkerProficiencyGauge::Describe(TypeBuilder<WorkerProficiencyGauge>& type) {
    type.Field<&WorkerProficiencyGauge::_levelTextObject>("levelTextObject")
        .Field<&WorkerProficiencyGauge::_levelFormat>("levelFormat");
}

bool WorkerProficiencyGauge::SetLevel(int level) {
    _level = level;
    // With no localized format the level shows as bare digits; otherwise the format receives it as
    // the argument LEVEL.
    if (_levelTextObject && _levelFormat.IsEmpty()) {
        _levelTextObject->SetText(Format("{0}", level));
    } else if (_levelTextObject) {
        NamedArguments arguments;
        arguments.Add("LEVEL", TextArgument(level));
        _levelTextObject->SetText(_levelFormat.GetLocalizedString(arguments));
    }
    // Only this exact level counts as the variant. ToggleGaugeDisplayed also stores the answer in
    // _isMaxLevel, which holds the bar full whatever the values are.
    const bool variant = level == VariantLevel;
    ToggleIconDisplayed(variant);
    ToggleGaugeDisplayed(variant);
    ToggleTextDisplayed(variant);
    return variant;
}

// Records the variant icon's pose once, as the one that RestoreIconVariantTransform returns to.
void PatronTokenGauge::OnFirstFrame() {
    if (!_iconObjectVariant) {
        return;
    }
    const Handle<Transform> icon = _iconObjectVariant->GetTransform();
    _iconVariantInitialScale = icon->LocalScale();
    _iconVariantInitialLocalPos = icon->LocalPosition();
    _iconVariantInitialLocalRot = icon->LocalRotation();
}

// Ends what could still act on a disabled gauge: the count, the pending swap callbacks and the
// idle animation. The pose is restored after Stop, since the animation may halt halfway.
void PatronTokenGauge::OnDisable() {
    StopTextCount();
    _swapOutListeners.Clear();
    _swapInListeners.Clear();
    if (_idlePlayer) {
        _idlePlayer->Stop();
        RestoreIconVariantTransform();
    }
}

void PatronTokenGauge::ShowValues(int valueLeft, int valueRight) {
    if (!SetValues(valueLeft, valueRight)) {
        ToggleIconDisplayed(false);
        return;
    }
    ToggleIconDisplayed(true);
    PlayIdleFeedback();
}

// The capped value serves only to tell whether the goal is reached, while the true one is shown
// and animated: 16 against 5 stores 5 and 16, writes "16/5" and returns true.
bool PatronTokenGauge::SetValues(int valueLeft, int valueRight) {
    _valueLeft = std::min(valueLeft, valueRight);
    _trueValueLeft = valueLeft;
    _valueRight = valueRight;
    SetGaugeLength();
    // A running count would overwrite the text set below on its next frame.
    StopTextCount();
    if (_textObject) {
        _textObject->SetText(AmountText::Ratio(valueLeft, valueRight));
    }
    return _valueLeft == _valueRight;
}

void PatronTokenGauge::SetGaugeLength() {
    if (!_progressBar) {
        return;
    }
    // The normal bar is the foreground while it is active, otherwise the variant, so the objects
    // must be switched before this runs.
    const Handle<RectTransform> bar =
        _gaugeObject && _gaugeObject->GetObject()->IsActiveSelf() ? _gaugeObject : _gaugeObjectVariant;
    if (bar) {
        _progressBar->SetForeground(bar->GetObject());
    }
    float fraction = 1.0f;
    if (!_isMaxLevel) {
        // Both values 0 show an empty bar rather than the quotient's nothing.
        const float quotient = _valueRight == 0 && _trueValueLeft == 0
                                   ? 0.0f
                                   : static_cast<float>(_trueValueLeft) / static_cast<float>(_valueRight);
        // A value beyond the goal is held at a full bar: 16 / 5 = 3.2 becomes 1. So is a positive
        // value over a goal of 0, whose float quotient is infinite.
        fraction = Clamp01(quotient);
    }
    _progressBar->SetProgress(fraction);
    _progressBar->MoveTo(fraction);
}

void PatronTokenGauge::AnimateGauge(float newValue) {
    const float target = _valueRight == 0 ? 1.0f : static_cast<float>(_valueRight);
    if (_progressBar) {
        _progressBar->MoveTo(Clamp01((static_cast<float>(_trueValueLeft) + newValue) / target));
    }
    AnimateText(newValue);
}

void PatronTokenGauge::AnimateText(float newValue) {
    // Without a bar the duration is 0, and CountText goes straight to the final figure.
    AnimateText(newValue, _progressBar ? _progressBar->IncreaseDuration() : 0.0f);
}

void PatronTokenGauge::AnimateText(float newValue, float duration) {
    StopTextCount();
    _textRoutine = StartRoutine(CountText(newValue, duration));
}

Routine PatronTokenGauge::CountText(float newValue, float duration) {
    float elapsed = 0.0f;
    // A count that starts below the goal and runs past it gets more time in proportion: to 15
    // against a goal of 10, a duration of 1 becomes 1.5.
    if (_valueLeft < _valueRight && newValue > static_cast<float>(_valueRight)) {
        duration *= newValue / static_cast<float>(_valueRight);
    }
    while (elapsed < duration) {
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / duration);
        const float value = static_cast<float>(_trueValueLeft) + t * (newValue - static_cast<float>(_trueValueLeft));
        ShowCount(AmountText::Figure(RoundToInt(value)));
        co_await NextFrame();
    }
    // Writes the exact end, which may have decimals, after steps that were rounded to whole
    // numbers.
    ShowCount(AmountText::Figure(newValue));
    _textRoutine = {};
}

void PatronTokenGauge::ShowCount(const std::string& left) {
    if (_textObject) {
        _textObject->SetText(Format("{0} / {1}", left, _valueRight));
    }
}

void PatronTokenGauge::StopTextCount() {
    _textRoutine.Stop();
    _textRoutine = {};
}

void PatronTokenGauge::UpdateTokenText(int amount) {
    if (!_countTo) {
        return;
    }
    if (const Handle<CountToEffect> count = _countTo->FindEffect<CountToEffect>()) {
        // The amount is what is added, not the new total: 30 with an amount of 5 counts from 30 to
        // 35. Adding as double keeps the sum clear of int overflow.
        count->SetRange(_trueValueLeft, static_cast<double>(_trueValueLeft) + amount);
        count->SetCompositeValue(_valueRight);
    }
    _countTo->Play();
}

void PatronTokenGauge::OnProgressBarMovementIncreasingStop() {
    // Only a completely full bar counts; targets at or past the goal are clamped to exactly 1.
    if (_progressBar && _progressBar->Progress() == 1.0f) {
        _onAnimateBarFull.Raise();
    }
}

void PatronTokenGauge::ToggleIconDisplayed(bool variantActive) {
    if (_iconObjectVariant) {
        ShowVariant(_iconObject, _iconObjectVariant, variantActive);
    }
}

void PatronTokenGauge::ToggleTextDisplayed(bool variantActive) {
    if (_textObjectVariant) {
        ShowVariant(ObjectOf(_textObject), _textObjectVariant->GetObject(), variantActive);
    }
}

void PatronTokenGauge::ToggleGaugeDisplayed(bool variantActive) {
    if (!_gaugeObjectVariant) {
        return;
    }
    // The objects and _isMaxLevel change first because SetGaugeLength reads both: which bar is
    // active and whether it stays full.
    ShowVariant(ObjectOf(_gaugeObject), _gaugeObjectVariant->GetObject(), variantActive);
    _isMaxLevel = variantActive;
    SetGaugeLength();
}

void PatronTokenGauge::AnimateToggleIconDisplayed(bool variantActive) {
    if (!_iconObjectVariant) {
        return;
    }
    // Starts from the icon being left, even if the other was showing; the exchange itself waits
    // for the swap-out animation to complete.
    const Handle<SceneObject> current = variantActive ? _iconObject : _iconObjectVariant;
    const Handle<SceneObject> other = variantActive ? _iconObjectVariant : _iconObject;
    if (current) {
        current->SetActive(true);
    }
    if (other) {
        other->SetActive(false);
    }
    if (!_swapOutPlayer) {
        return;
    }
    // Subscribed before Play, so that a completion during Play is not missed. The chain is swap
    // out, exchange the icons, swap in, idle; each listener is cleared at its end so that a later
    // swap does not run it again.
    _swapOutListeners += _swapOutPlayer->OnCompleted().Subscribe(this, [this, current, other] {
        if (current) {
            current->SetActive(false);
        }
        if (other) {
            other->SetActive(true);
        }
        if (_swapInPlayer) {
            _swapInPlayer->Play();
            if (_idlePlayer) {
                _swapInListeners += _swapInPlayer->OnCompleted().Subscribe(this, [this] {
                    PlayIdleFeedback();
                    _swapInListeners.Clear();
                });
            }
        }
        _swapOutListeners.Clear();
    });
    _swapOutPlayer->Play();
}

void PatronTokenGauge::PlayIdleFeedback() {
    if (!_idlePlayer) {
        return;
    }
    // Each run starts from the recorded pose, so that what an interrupted run left behind does not
    // carry over.
    RestoreIconVariantTransform();
    _idlePlayer->Play();
}

void PatronTokenGauge::RestoreIconVariantTransform() {
    if (!_iconObjectVariant) {
        return;
    }
    const Handle<Transform> icon = _iconObjectVariant->GetTransform();
    icon->SetLocalScale(_iconVariantInitialScale);
    icon->SetLocalPosition(_iconVariantInitialLocalPos);
    icon->SetLocalRotation(_iconVariantInitialLocalRot);
}

} // namespace Quill::FW2
