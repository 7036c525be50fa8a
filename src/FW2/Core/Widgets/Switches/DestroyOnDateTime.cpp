/*
 * Compares the current UTC time with a stored due text and destroys the object once that time is
 * reached, at the one trigger its mode selects or when TryDestroy is called.
 */
#include "FW2/Core/Widgets/Switches/DestroyOnDateTime.h"

namespace Quill::FW2 {

QUILL_REGISTER(DestroyOnDateTime, BaseBehaviour);

void DestroyOnDateTime::Describe(TypeBuilder<DestroyOnDateTime>& type) {
    type.Field<&DestroyOnDateTime::_due>("due")
        .Field<&DestroyOnDateTime::_mode>("mode")
        .Method<&DestroyOnDateTime::TryDestroy>("TryDestroy");
}

DateTime DestroyOnDateTime::Due() const {
    DateTime due;
    if (!DateTime::TryParseExact(_due, DuePattern, due)) {
        return DateTime::UtcNow();
    }
    // The pattern has no time zone, so the result is marked as UTC here.
    return due.WithKind(DateTimeKind::Utc);
}

bool DestroyOnDateTime::TryDestroy() {
    if (DateTime::UtcNow() < Due()) {
        return false;
    }
    Destroy(GetObject());
    return true;
}

void DestroyOnDateTime::OnAwake() {
    TestIf(TriggerMode::Created);
}

void DestroyOnDateTime::OnFirstFrame() {
    TestIf(TriggerMode::FirstFrame);
}

void DestroyOnDateTime::OnEnable() {
    TestIf(TriggerMode::Enabled);
}

// No callback passes Manual, so in that mode only an outside call to TryDestroy removes the
// object.
void DestroyOnDateTime::TestIf(TriggerMode mode) {
    if (_mode == mode) {
        TryDestroy();
    }
}

} // namespace Quill::FW2
