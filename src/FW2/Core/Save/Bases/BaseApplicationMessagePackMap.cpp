/*
 * Maps the application version and the record's own version to their saved keys, and hooks up the
 * step that follows a load.
 */
#include "FW2/Core/Save/Bases/BaseApplicationMessagePackMap.h"

#include "FW2/Core/Save/Format/KeyTable.h"

namespace Quill::FW2 {

QUILL_REGISTER(BaseApplicationMessagePackMap, MessagePackData);

void BaseApplicationMessagePackMap::Describe(TypeBuilder<BaseApplicationMessagePackMap>& type) {
    KeyTable(type)
        .Row<&BaseApplicationMessagePackMap::_applicationVersion>("app_ver")
        .Row<&BaseApplicationMessagePackMap::_instanceVersion>("type_ver");
    // Loading can replace child records, so they have to be observed anew.
    type.AfterLoad<&BaseApplicationMessagePackMap::OnFieldsReplaced>();
}

} // namespace Quill::FW2
