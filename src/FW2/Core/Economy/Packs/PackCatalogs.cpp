/*
 * Registers the definition, catalog and catalog asset types of the three pack kinds with their
 * bases. The definitions differ by config interface and the catalogs by definition type, while the
 * assets share the untyped DefinitionCatalogAsset.
 */
#include "FW2/Core/Economy/Packs/PackCatalogs.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResourcePackDefinition, LabelledDefinitionOf<IResourcePackConfig>);
QUILL_REGISTER(ResourcePackCatalog, PackCatalogBase<ResourcePackDefinition>);
QUILL_REGISTER(ResourcePackCatalogAsset, DefinitionCatalogAsset);

QUILL_REGISTER(RewardPackDefinition, LabelledDefinitionOf<IRewardPackConfig>);
QUILL_REGISTER(RewardPackCatalog, PackCatalogBase<RewardPackDefinition>);
QUILL_REGISTER(RewardPackCatalogAsset, DefinitionCatalogAsset);

QUILL_REGISTER(VarietyPackDefinition, LabelledDefinitionOf<IVarietyPackConfig>);
QUILL_REGISTER(VarietyPackCatalog, PackCatalogBase<VarietyPackDefinition>);
QUILL_REGISTER(VarietyPackCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
