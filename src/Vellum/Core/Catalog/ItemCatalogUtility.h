#pragma once

#include "Vellum/Core/Catalog/ItemCatalogBase.h"

/// The one item catalog that a level plays by, which the game installs.
namespace Quill::Vellum::ItemCatalogUtility {

using Provider = Function<Ref<IItemCatalog>()>;

/// The provider, which is empty until the game sets one.
const Provider& GetActiveItemCatalog();
void SetActiveItemCatalogProvider(Provider provider);

/// Empty when there is none.
Ref<IItemCatalog> GetActiveItemCatalogInstance();
bool TryGetActiveItemCatalogInstance(Ref<IItemCatalog>& itemCatalog);

/// Whether the candidate can still become the prospect, by the given catalog or else the active one. Both items'
/// filters must agree. Initialises the catalog if need be, and is false without one.
bool IsDefinedProspect(const Ref<IItemDefinition>& candidateItem, const Ref<IItemDefinition>& prospectItem,
                       const Ref<IItemCatalog>& itemCatalog = nullptr);
bool IsDefinedCandidate(const Ref<IItemDefinition>& prospectItem, const Ref<IItemDefinition>& candidateItem,
                        const Ref<IItemCatalog>& itemCatalog = nullptr);

} // namespace Quill::Vellum::ItemCatalogUtility
