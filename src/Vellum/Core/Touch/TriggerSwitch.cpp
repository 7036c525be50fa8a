/*
 * Keeps an on/off value and a lock, and raises an event when Toggle or Lock takes effect. The
 * parameterless Toggle and TryToggle both go through Toggle(bool), so the lock stops them too,
 * while SetCurrent writes the value even when locked.
 */
#include "Vellum/Core/Touch/TriggerSwitch.h"

namespace Quill::Vellum {

QUILL_REGISTER(TriggerSwitch, IdentifiableGameSceneBehaviour);

void TriggerSwitch::Describe(TypeBuilder<TriggerSwitch>& type) {
    type.Field<&TriggerSwitch::_onSwitchOn>("onSwitchOn")
        .Field<&TriggerSwitch::_onSwitchOff>("onSwitchOff")
        .Field<&TriggerSwitch::_onLocked>("onLocked")
        .Field<&TriggerSwitch::_onUnlocked>("onUnlocked")
        .Method<[](TriggerSwitch& self) { self.Toggle(); }>("Toggle")
        .Method<[](TriggerSwitch& self, bool toggle) { self.Toggle(toggle); }>("Toggle")
        .Method<&TriggerSwitch::TryToggle>("TryToggle")
        .Method<&TriggerSwitch::Lock>("Lock")
        .Method<&TriggerSwitch::ToggleLock>("ToggleLock")
        .Method<&TriggerSwitch::SetCurrent>("SetCurrent")
        .Method<&TriggerSwitch::SetLocked>("SetLocked");
}

void TriggerSwitch::Toggle(bool toggle) {
    if (_isLocked) {
        return;
    }
    // Set before the event is raised, so that listeners, and WithCurrentValue, which reads the
    // field at that moment, get the new value.
    _current = toggle;
    (toggle ? _onSwitchOn : _onSwitchOff).Raise();
}

void TriggerSwitch::TryToggle(bool toggle) {
    if (toggle != _current) {
        Toggle(toggle);
    }
}

// Unlike Toggle, a repeated status raises nothing.
void TriggerSwitch::Lock(bool lockStatus) {
    if (lockStatus == _isLocked) {
        return;
    }
    _isLocked = lockStatus;
    (lockStatus ? _onLocked : _onUnlocked).Raise(this);
}

// The event is a member, so it is raised only while this switch exists.
Observable<bool> TriggerSwitch::WithCurrentValue(const Observable<>& event) const {
    return event.Select([this] { return _current; });
}

} // namespace Quill::Vellum
