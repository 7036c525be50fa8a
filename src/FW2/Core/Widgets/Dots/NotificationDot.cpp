/*
 * Shows or hides a marker object and raises the matching event. The overload that takes a bool
 * only forwards to the other two, so each change follows one of two paths.
 */
#include "FW2/Core/Widgets/Dots/NotificationDot.h"

namespace Quill::FW2 {

QUILL_REGISTER(NotificationDot, BaseBehaviour);

void NotificationDot::Describe(TypeBuilder<NotificationDot>& type) {
    using Self = NotificationDot;
    // EnableNotificationDot is overloaded, so the cast is needed to pick the version without
    // arguments for registration.
    type.Field<&Self::_notificationType>("notificationType")
        .Field<&Self::_notificationDotObject>("notificationDotObject")
        .Field<&Self::_onNotificationEnabled>("onNotificationEnabled")
        .Field<&Self::_onNotificationDisabled>("onNotificationDisabled")
        .Method<static_cast<void (Self::*)()>(&Self::EnableNotificationDot)>("EnableNotificationDot")
        .Method<&Self::DisableNotificationDot>("DisableNotificationDot");
}

void NotificationDot::EnableNotificationDot() {
    if (_notificationDotObject) {
        _notificationDotObject->SetActive(true);
    }
    // Raised after the object is switched, so listeners find it already active, and raised even
    // when no object is assigned.
    _onNotificationEnabled.Raise();
}

void NotificationDot::DisableNotificationDot() {
    if (_notificationDotObject) {
        _notificationDotObject->SetActive(false);
    }
    _onNotificationDisabled.Raise();
}

void NotificationDot::EnableNotificationDot(bool active) {
    if (active) {
        EnableNotificationDot();
    } else {
        DisableNotificationDot();
    }
}

} // namespace Quill::FW2
