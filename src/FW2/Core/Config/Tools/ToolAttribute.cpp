/*
 * Registers the tool attribute's identifier, the identifier's asset and the attribute's base
 * class.
 */
#include "FW2/Core/Config/Tools/ToolAttribute.h"

namespace Quill::FW2 {

QUILL_REGISTER(ToolAttributeIdentifier, ExplainedAttributeIdentifier);
QUILL_REGISTER(ToolAttributeIdentifierAsset, DataConfigAsset);
QUILL_REGISTER(IToolAttribute, LevelledAttribute<ToolAttributeIdentifier>);

} // namespace Quill::FW2
