/*
 * Keeps a volume number, its label and its slider in step, and reports changes made by the player.
 * Values from outside enter through OnUpdateAudioValue and raise no report, while slider moves and
 * button steps raise one. All of these paths end in SetAudioValue, which stores the number and
 * sends out its text.
 */
#include "FW2/Core/Settings/AudioPanel.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::FW2 {

QUILL_REGISTER(AudioPanel, Component);

namespace {

constexpr int MinimumValue = 0;
constexpr int MaximumValue = 100;

// Lets a frame pass before the click is resolved, so the press is not released within its own
// handling.
Routine ResolveNextFrame(Handle<IUIResolver> resolver, Ref<UIButtonClickEvent> e) {
    co_await NextFrame();
    // Tested once, before the wait: the step buttons release their press whatever happened meanwhile.
    resolver->Resolve(e);
}

} // namespace

void AudioPanel::Describe(TypeBuilder<AudioPanel>& type) {
    type.Field<&AudioPanel::_onStart>("onStart")
        .Field<&AudioPanel::_updateSliderPositionEvent>("updateSliderPositionEvent")
        .Field<&AudioPanel::_onUpdateAudioValueText>("onUpdateAudioValueText")
        .Field<&AudioPanel::_onAudioValueChangedViaUI>("onAudioValueChangedViaUI")
        .Method<&AudioPanel::OnUpdateAudioValue>("OnUpdateAudioValue")
        .Method<&AudioPanel::OnSliderValueChanged>("OnSliderValueChanged")
        .Method<&AudioPanel::PlusButtonClicked>("PlusButtonClicked")
        .Method<&AudioPanel::MinusButtonClicked>("MinusButtonClicked")
        .Method<&AudioPanel::SetAudioValue>("SetAudioValue");
}

void AudioPanel::SetAudioValue(int value) {
    _audioValue = value;
    _onUpdateAudioValueText.Raise(Format("{0}", value));
}

void AudioPanel::OnUpdateAudioValue(int value) {
    _updateSliderPositionEvent.Raise(static_cast<float>(value));
    SetAudioValue(value);
}

void AudioPanel::OnSliderValueChanged(float value) {
    // The fraction is cut off, not rounded: 49.9 becomes 49. The slider event is not raised here,
    // as that would pull the slider back to the whole number under the player's finger.
    const int whole = TruncateToInt(value);
    _onAudioValueChangedViaUI.Raise(whole);
    SetAudioValue(whole);
}

void AudioPanel::PlusButtonClicked(const Ref<UIButtonClickEvent>& e) {
    Step(e, 1);
}

void AudioPanel::MinusButtonClicked(const Ref<UIButtonClickEvent>& e) {
    Step(e, -1);
}

void AudioPanel::Step(const Ref<UIButtonClickEvent>& e, int change) {
    // Comes before the range test, so that a click at either end is resolved too.
    if (e && e->IsResolvable()) {
        StartRoutine(ResolveNextFrame(this, e));
    }
    // Only the end in the direction of the step counts: at 100 a plus stops and a minus goes on to
    // 99. A stored value beyond the range stops in the same way.
    const bool isAtEnd = change > 0 ? _audioValue >= MaximumValue : _audioValue <= MinimumValue;
    if (isAtEnd) {
        return;
    }
    // Fixed before the report is raised, so a listener that sets the value in answer cannot cause
    // a double step: from 99 a plus gives 100 either way.
    const int value = _audioValue + change;
    _onAudioValueChangedViaUI.Raise(value);
    OnUpdateAudioValue(value);
}

} // namespace Quill::FW2
