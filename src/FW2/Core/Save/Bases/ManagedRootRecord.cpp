/*
 * Maps the versions and time stamps of a record that is its own data file to their saved keys.
 */
#include "FW2/Core/Save/Bases/ManagedRootRecord.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(ManagedRootRecord, IManagedData);

void ManagedRootRecord::Describe(TypeBuilder<ManagedRootRecord>& type) {
    KeyTable(type)
        .Row<&ManagedRootRecord::_applicationVersion>("app_ver")
        .Row<&ManagedRootRecord::_modifiedUTC>("upd8_ts")
        .Row<&ManagedRootRecord::_createdUTC>("cr8_ts")
        .Row<&ManagedRootRecord::_lastSerializedUTC>("f_upd8_ts")
        .Row<&ManagedRootRecord::_firstSerializedUTC>("f_cr8_ts")
        .Row<&ManagedRootRecord::_instanceVersion>("type_ver");
    // Subscribes to the children that loading put in place, so that their changes make this root
    // dirty.
    type.AfterLoad<&ManagedRootRecord::OnFieldsReplaced>();
}

} // namespace Quill::FW2
