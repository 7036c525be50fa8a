/*
 * Registers the recipe types and exposes the config's private fields by name: the three item
 * references and the two layer settings. The strings are separate from the member names, so a
 * member can be renamed without touching them.
 */
#include "Vellum/Core/Catalog/RecipeDefinitionBase.h"

namespace Quill::Vellum {

QUILL_REGISTER(RecipeConfigBase, DataConfigBase);
QUILL_REGISTER(RecipeConfigAsset, DataConfigAsset);
QUILL_REGISTER(RecipeDefinitionBase, RuntimeDefinitionBase<RecipeConfigBase>);

void RecipeConfigBase::Describe(TypeBuilder<RecipeConfigBase>& type) {
    type.Field<&RecipeConfigBase::_origin>("origin")
        .Field<&RecipeConfigBase::_modifier>("modifier")
        .Field<&RecipeConfigBase::_result>("result")
        .Field<&RecipeConfigBase::_mergeIntoLayer>("mergeIntoLayer")
        .Field<&RecipeConfigBase::_layer>("layer");
}

} // namespace Quill::Vellum
