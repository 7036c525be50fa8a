/*
 * Holds the provider of the active catalog and answers whether one item can become another. The
 * provider is called anew for each request, and its result is not kept here. The catalog serves
 * only to have the items' relations filled; the answer itself comes from the two items and their
 * filters.
 */
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

#include "Engine/Core/Global.h"

namespace Quill::Vellum::ItemCatalogUtility {

namespace {

struct ActiveCatalog {
    Provider provider;
};

} // namespace

const Provider& GetActiveItemCatalog() {
    return Global<ActiveCatalog>().provider;
}

void SetActiveItemCatalogProvider(Provider provider) {
    Global<ActiveCatalog>().provider = std::move(provider);
}

Ref<IItemCatalog> GetActiveItemCatalogInstance() {
    const Provider& provider = GetActiveItemCatalog();
    // Tested first, because an empty provider cannot be called.
    return provider ? provider() : nullptr;
}

bool TryGetActiveItemCatalogInstance(Ref<IItemCatalog>& itemCatalog) {
    itemCatalog = GetActiveItemCatalogInstance();
    return static_cast<bool>(itemCatalog);
}

bool IsDefinedProspect(const Ref<IItemDefinition>& candidateItem, const Ref<IItemDefinition>& prospectItem,
                       const Ref<IItemCatalog>& itemCatalog) {
    const Ref<IItemCatalog> catalog = itemCatalog ? itemCatalog : GetActiveItemCatalogInstance();
    if (!catalog) {
        return false;
    }
    if (!catalog->IsInitialized()) {
        // The items' prospects and candidates are filled by this, so it must precede the questions
        // below.
        catalog->Initialize();
    }
    const Ref<IItemProspectFilter> prospectFilter = candidateItem->ProspectFilter();
    // A filter replaces the item's own set instead of narrowing it. Both sides are worked out
    // before they are combined, so the second is asked even when the first says no.
    const bool isProspect = prospectFilter ? prospectFilter->IsDefinedProspect(candidateItem, prospectItem)
                                           : candidateItem->Prospects().Contains(prospectItem);
    const Ref<IItemCandidateFilter> candidateFilter = prospectItem->CandidateFilter();
    const bool isCandidate = candidateFilter ? candidateFilter->IsDefinedCandidate(prospectItem, candidateItem)
                                             : prospectItem->Candidates().Contains(candidateItem);
    return isProspect && isCandidate;
}

bool IsDefinedCandidate(const Ref<IItemDefinition>& prospectItem, const Ref<IItemDefinition>& candidateItem,
                        const Ref<IItemCatalog>& itemCatalog) {
    return IsDefinedProspect(candidateItem, prospectItem, itemCatalog);
}

} // namespace Quill::Vellum::ItemCatalogUtility
