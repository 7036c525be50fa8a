/*
 * Names the content fields of an item definition, empties its relations and picks its filters.
 */
#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemDefinitionBase, RuntimeDefinitionBase<ItemConfigBase>);

void ItemDefinitionBase::ComplexityOverride::Describe(TypeBuilder<ComplexityOverride>& type) {
    type.Field<&ComplexityOverride::layer>("layer").Field<&ComplexityOverride::complexity>("complexity");
}

void ItemDefinitionBase::Describe(TypeBuilder<ItemDefinitionBase>& type) {
    // Only what content supplies is named here; the id, complexity, relations and recipes are set
    // by the catalog.
    type.Field<&ItemDefinitionBase::_attributes>("attributes")
        .Field<&ItemDefinitionBase::_overrideComplexity>("overrideComplexity")
        .Field<&ItemDefinitionBase::_complexityOverrides>("complexityOverrides")
        .Field<&ItemDefinitionBase::_prospectFilterAsset>("prospectFilterAsset")
        .Field<&ItemDefinitionBase::_prospectFilter>("prospectFilter")
        .Field<&ItemDefinitionBase::_candidateFilterAsset>("candidateFilterAsset")
        .Field<&ItemDefinitionBase::_candidateFilter>("candidateFilter");
}

void ItemDefinitionBase::Initialize() {
    _complexityByLayer.clear();
    _candidates.clear();
    _prospects.clear();
    _modifiables.clear();
    _modifiers.clear();
    _partners.clear();
    _recipes.clear();
    // Set before any relation is back in place: the catalog adds them after this call, so calling
    // it alone leaves the item without relations or recipes.
    SetIsInitialized(true);
}

Ref<IItemProspectFilter> ItemDefinitionBase::ProspectFilter() const {
    if (!UseAsset()) {
        return _prospectFilter;
    }
    // The filter held directly is not consulted in this case. Without an asset there is no filter,
    // and the item's own prospects decide.
    return _prospectFilterAsset ? _prospectFilterAsset->Data() : nullptr;
}

Ref<IItemCandidateFilter> ItemDefinitionBase::CandidateFilter() const {
    if (!UseAsset()) {
        return _candidateFilter;
    }
    return _candidateFilterAsset ? _candidateFilterAsset->Data() : nullptr;
}

} // namespace Quill::Vellum
