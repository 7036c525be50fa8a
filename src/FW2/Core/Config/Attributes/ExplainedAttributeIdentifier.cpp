/*
 * Registers the identifier under DataIdentifier and binds its two texts, suffix and tooltip
 * description, to the keys they are written with.
 */
#include "FW2/Core/Config/Attributes/ExplainedAttributeIdentifier.h"

namespace Quill::FW2 {

QUILL_REGISTER(ExplainedAttributeIdentifier, DataIdentifier);

void ExplainedAttributeIdentifier::Describe(TypeBuilder<ExplainedAttributeIdentifier>& type) {
    type.Field<&ExplainedAttributeIdentifier::_suffix>("suffix")
        .Field<&ExplainedAttributeIdentifier::_tooltipDescription>("tooltipDescription");
}

} // namespace Quill::FW2
