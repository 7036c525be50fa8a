/*
 * Registers the offer definition, its catalog and the catalog's asset with their bases.
 */
#include "FW2/Core/Economy/Offers/OfferCatalog.h"

namespace Quill::FW2 {

QUILL_REGISTER(OfferDefinition, LabelledDefinitionOf<IOfferConfig>);
QUILL_REGISTER(OfferCatalog, DefinitionCatalogBase<OfferDefinition>);
QUILL_REGISTER(OfferCatalogAsset, DefinitionCatalogAsset);

} // namespace Quill::FW2
