#pragma once

#include "Engine/Text/LocalizedString.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

class RecipeIngredientListDataSource;
class RecipeRecipeListDataSource;

/// The in-level recipe book: fills its ingredient and recipe lists from the level's catalog, once, when it is first
/// opened, and tells content when both are ready.
class RecipeListScroller final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RecipeListScroller>& type);

    void Initialize();
    /// Counts one list as ready; content wires each list's readiness to it.
    void Proceed();

    bool IsInitialized() const { return _isInitialized; }

private:
    Handle<RecipeIngredientListDataSource> _ingredientData;
    Handle<RecipeRecipeListDataSource> _recipeData;
    LocalizedString _ingredients;
    LocalizedString _recipes;
    Event<> _onInitialize;
    Ref<IItemCatalog> _itemCatalog;
    int _initializeCounters = 0;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
