/*
 * Registers the text list as a scriptable object, and names the fields that hold its items and the
 * localized string inside each item.
 */
#include "FW2/Core/Economy/Tips/LocalizedStringListData.h"

namespace Quill::FW2 {

QUILL_REGISTER(LocalizedStringListData, BaseScriptableObject);

void LocalizedStringItemData::Describe(TypeBuilder<LocalizedStringItemData>& type) {
    type.Field<&LocalizedStringItemData::_localizedString>("localizedString");
}

void LocalizedStringListData::Describe(TypeBuilder<LocalizedStringListData>& type) {
    type.Field<&LocalizedStringListData::_localizedStringItemListData>("localizedStringItemListData");
}

} // namespace Quill::FW2
