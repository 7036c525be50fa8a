#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Fwd.h"
#include "Vellum/Core/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class ItemDefinition;

/// The shown name of an item: the full name of its default skin, or its key where that has none.
std::string RecipeListItemName(const Ref<IItemDefinition>& item);

/// One base ingredient of the recipe book.
class RecipeListIngredientBinding final : public Object {
public:
    RecipeListIngredientBinding(Ref<IItemDefinition> itemDefinition, bool isLast)
        : _itemDefinition(std::move(itemDefinition)), IsLast(isLast) {}

    const Ref<IItemDefinition>& GetItemDefinition() const { return _itemDefinition; }
    std::string Name() const { return RecipeListItemName(_itemDefinition); }
    /// The loaded look of the item's default skin, or nothing when it has no default skin.
    Task<Handle<SceneObject>> GetViewAssetIcon();

private:
    Ref<IItemDefinition> _itemDefinition;

public:
    bool IsLast = false;
};

/// One servable item of the recipe book, with the components that the book lists for it.
class RecipeListRecipeBinding final : public Object {
public:
    RecipeListRecipeBinding(Ref<IItemDefinition> itemDefinition, std::vector<Ref<ItemDefinition>> baseIngredients,
                            bool isLast)
        : _resultItemDefinition(std::move(itemDefinition)),
          _baseIngredients(std::move(baseIngredients)),
          IsLast(isLast) {}

    const Ref<IItemDefinition>& GetResultItem() const { return _resultItemDefinition; }
    const std::vector<Ref<ItemDefinition>>& GetBaseIngredients() const { return _baseIngredients; }
    /// "no_item_config" for a result that is not one of the game's items.
    std::string GetLocalizedRecipeName() const;

private:
    Ref<IItemDefinition> _resultItemDefinition;
    std::vector<Ref<ItemDefinition>> _baseIngredients;

public:
    bool IsLast = false;
};

} // namespace Quill::FW2
