/*
 * Answers the two default questions about recipes from lists that a definition already holds: the
 * candidate's prospects, or the prospect's candidates. Each check reads its own list, so
 * overriding one does not change the other. The first argument must not be empty.
 */
#include "Vellum/Core/Catalog/ItemFilters.h"

#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemProspectFilterBase, Object);
QUILL_REGISTER(ItemCandidateFilterBase, Object);
QUILL_REGISTER(ItemProspectFilterAsset, BaseScriptableObject);
QUILL_REGISTER(ItemCandidateFilterAsset, BaseScriptableObject);

bool ItemProspectFilterBase::IsDefinedProspect(const Ref<IItemDefinition>& candidateItem,
                                               const Ref<IItemDefinition>& prospectItem) const {
    return candidateItem->Prospects().Contains(prospectItem);
}

bool ItemCandidateFilterBase::IsDefinedCandidate(const Ref<IItemDefinition>& prospectItem,
                                                 const Ref<IItemDefinition>& candidateItem) const {
    return prospectItem->Candidates().Contains(candidateItem);
}

} // namespace Quill::Vellum
