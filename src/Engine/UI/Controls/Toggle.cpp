/*
 * Flips a boolean on a click that `RespondsTo` accepts, activates the object for the new state,
 * deactivates the other, and raises an event when `SetIsOn` brings a change.
 */
#include "Engine/UI/Controls/Toggle.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::Engine {

QUILL_REGISTER(Toggle, Selectable);

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field<&Toggle::_isOn>("isOn")
        .Field<&Toggle::_shownWhenOn>("shownWhenOn")
        .Field<&Toggle::_shownWhenOff>("shownWhenOff")
        .Field<&Toggle::_onValueChanged>("onValueChanged")
        .Method<&Toggle::SetIsOn>("SetIsOn")
        .Method<&Toggle::SetIsOnWithoutNotify>("SetIsOnWithoutNotify");
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn != _isOn) {
        SetIsOnWithoutNotify(isOn);
        _onValueChanged.Raise(isOn);
    }
}

// Shows the state even if the value stays the same. `SetIsOn` calls this before it raises the
// event, so listeners find the objects already switched.
void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (RespondsTo(eventData)) {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowState() {
    if (_shownWhenOn) {
        _shownWhenOn->SetActive(_isOn);
    }
    if (_shownWhenOff) {
        _shownWhenOff->SetActive(!_isOn);
    }
}

} // namespace Quill::Engine
