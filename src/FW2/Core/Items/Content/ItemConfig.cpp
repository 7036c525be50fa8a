/*
 * Registers the game's item and recipe catalog classes over their shared bases, and describes the
 * fields that ItemConfig adds.
 */
#include "FW2/Core/Items/Content/ItemConfig.h"

#include "Vellum/Framework/ContentShorthand.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemConfig, ItemConfigBase);
QUILL_REGISTER(ItemConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(ItemDefinition, ItemDefinitionBase);
QUILL_REGISTER(RecipeConfig, RecipeConfigBase);
QUILL_REGISTER(RecipeDefinition, RecipeDefinitionBase);
QUILL_REGISTER(ItemCatalog, ItemCatalogBase);

void ItemConfig::Describe(TypeBuilder<ItemConfig>& type) {
    // The two mix-ins are described as bases too, so their own descriptions count towards an
    // item's.
    type.Attribute(ContentShorthand::DefaultFor{&typeid(ItemConfigBase)})
        .Base<SkinnableMixIn>()
        .Base<TaggableMixin>()
        .Field<&ItemConfig::_hideInIngredientList>("hideInIngredientList")
        .Field<&ItemConfig::_recipeListComponents>("recipeListComponents");
}

} // namespace Quill::FW2
