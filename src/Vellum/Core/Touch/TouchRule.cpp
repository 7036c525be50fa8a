/*
 * Calls a rule's enable and disable hooks when its switch changes, and `OnEnable` at
 * initialisation if it is already on.
 */
#include "Vellum/Core/Touch/TouchRule.h"

namespace Quill::Vellum {

QUILL_REGISTER(TouchRule, Object);

void TouchRule::Describe(TypeBuilder<TouchRule>& type) {
    type.Field<&TouchRule::_isEnabled>("isEnabled");
}

void TouchRule::Initialize() {
    _isInitialized = true;
    if (_isEnabled) {
        OnEnable();
    }
}

void TouchRule::Dispose() {
    // The rule stays off afterwards, so initialising it again does not by itself call `OnEnable`.
    SetEnabled(false);
    _isInitialized = false;
}

void TouchRule::SetEnabled(bool isEnabled) {
    if (_isEnabled == isEnabled) {
        return;
    }
    _isEnabled = isEnabled;
    if (isEnabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace Quill::Vellum
