/*
 * Describes `DataIdentifier` through its two bases alone, as it has no fields of its own.
 */
#include "FW2/Core/Data/DataIdentifier.h"

namespace Quill::FW2 {

void DataIdentifier::Describe(TypeBuilder<DataIdentifier>& type) {
    type.Base<DataConfigBase>().Base<LocalizedNamesMixIn>();
}

} // namespace Quill::FW2
