#pragma once

#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// The volume of one audio channel on the settings screen, from 0 to 100, as a number and a slider with a step
/// button each way. It stores nothing: content wires it to the setting that reads and writes the channel, which it
/// also serves as the go-between of the slider's fractions and the setting's whole numbers.
class AudioPanel final : public Component, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<AudioPanel>& type);

    /// A value from outside, the stored one: it moves the slider and the number, and reports nothing.
    void OnUpdateAudioValue(int value);
    /// The player moved the slider: the value is reported without its fraction, and the slider is left where it is.
    void OnSliderValueChanged(float value);
    /// A step reports the new value before the slider and the number move. At the end of the range it does nothing,
    /// though the click is still resolved.
    void PlusButtonClicked(const Ref<UIButtonClickEvent>& e);
    void MinusButtonClicked(const Ref<UIButtonClickEvent>& e);
    /// Shows the value without reporting it.
    void SetAudioValue(int value);

    int AudioValue() const { return _audioValue; }

private:
    void OnFirstFrame() override { _onStart.Raise(); }
    void Step(const Ref<UIButtonClickEvent>& e, int change);

    Event<> _onStart;
    Event<float> _updateSliderPositionEvent;
    Event<std::string> _onUpdateAudioValueText;
    Event<int> _onAudioValueChangedViaUI;
    int _audioValue = 0;
};

} // namespace Quill::FW2
