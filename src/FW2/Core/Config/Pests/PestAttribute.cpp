/*
 * Registers the identifier of pest attributes, its asset and the interface that typed attributes
 * share.
 */
#include "FW2/Core/Config/Pests/PestAttribute.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestAttributeIdentifier, DataIdentifier);
QUILL_REGISTER(PestAttributeIdentifierAsset, DataConfigAsset);
QUILL_REGISTER(IPestAttribute, IAttributeData<PestAttributeIdentifier>);

} // namespace Quill::FW2
