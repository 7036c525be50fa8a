/*
 * Keeps a record's dirty flag and tells its observers of changes.
 */
#include "Trellis/Serialization/Records/MessagePackData.h"

namespace Quill::Trellis {

bool MessagePackData::SetDirty(bool isDirty) {
    if (isDirty == IsDirty()) {
        return false;
    }
    // The flag changes before the event, so observers that ask the record see the new state.
    SetIsDirty(isDirty);
    _onDirtyStateChanged.Raise(this);
    return true;
}

void MessagePackData::RemoveAllObservers() {
    _onDirtyStateChanged.RemoveSubscribers();
    _onDirtyStateChanged = {};
}

} // namespace Quill::Trellis
