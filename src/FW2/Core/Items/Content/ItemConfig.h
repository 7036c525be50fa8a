#pragma once

#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"
#include "FW2/Core/Economy/Prices/PurchasableSkinConfig.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"

#include <vector>

namespace Quill::FW2 {

class ItemDefinition;

/// What an ingredient or a product is in this game: its looks, its tags and what the recipe book lists as its parts.
/// Content gets it wherever it writes an item config without a "$type".
class ItemConfig final : public ItemConfigBase,
                         public SkinnableMixIn<PurchasableSkinConfig<Constants::ItemAssetType>>,
                         public TaggableMixin {
public:
    static void Describe(TypeBuilder<ItemConfig>& type);

    using TaggableMixin::Tags;
    /// For the recipe book; the shop floor does not read it.
    bool HideInIngredientList() const { return _hideInIngredientList; }
    /// Empty when it lists none.
    std::vector<Ref<ItemDefinition>> GetRecipeListComponents() const { return _recipeListComponents; }

private:
    bool _hideInIngredientList = false;
    std::vector<Ref<ItemDefinition>> _recipeListComponents;
};

// The game's names for the shop floor's catalog classes, which it uses as they are.
class ItemDefinition final : public ItemDefinitionBase {};
using ItemAttributes = ItemAttributesBase;
class RecipeConfig final : public RecipeConfigBase {};
class RecipeDefinition final : public RecipeDefinitionBase {};
class ItemCatalog final : public ItemCatalogBase {};

} // namespace Quill::FW2
