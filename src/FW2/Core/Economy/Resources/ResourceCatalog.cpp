#include "FW2/Core/Economy/Resources/ResourceCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResourceDefinition, LabelledDefinitionOf<ResourceConfig>);
QUILL_REGISTER(ResourceCatalog, DefinitionCatalogBase<ResourceDefinition>);
QUILL_REGISTER(ResourceCatalogAsset, DefinitionCatalogAsset);

void ResourceDefinition::Describe(TypeBuilder<ResourceDefinition>& type) {
    type.Field<&ResourceDefinition::_startingQuantity>("startingQuantity")
        .Field<&ResourceDefinition::_maxQuantity>("maxQuantity");
}

} // namespace Quill::FW2
