/*
 * Fills the ingredient and recipe lists of a recipe book from the active item catalog, and raises
 * an event once enough ready calls have come in. Initialize and Proceed share no state, so the
 * count goes on even when no catalog was found.
 */
#include "FW2/Core/InLevel/RecipeBook/RecipeListScroller.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/InLevel/RecipeBook/RecipeListDataSources.h"
#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(RecipeListScroller, BaseBehaviour);

void RecipeListScroller::Describe(TypeBuilder<RecipeListScroller>& type) {
    using Self = RecipeListScroller;
    type.Field<&Self::_ingredientData>("ingredientData")
        .Field<&Self::_recipeData>("recipeData")
        .Field<&Self::_ingredients>("ingredients")
        .Field<&Self::_recipes>("recipes")
        .Field<&Self::_onInitialize>("onInitialize")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::Proceed>("Proceed");
}

void RecipeListScroller::Initialize() {
    // Set before anything can fail: a book that could not be filled is not tried again.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    Log::Info("RecipeListScroller initialized");
    // The lookup must succeed and also yield a non-null catalog, because its key is read just
    // below.
    if (!ItemCatalogUtility::TryGetActiveItemCatalogInstance(_itemCatalog) || !_itemCatalog) {
        Log::Info("[" + GetObject()->Name() + "] No active item catalog.");
        return;
    }
    Log::Info("[" + GetObject()->Name() + "] Retrieved active catalog " + _itemCatalog->Key());
    // Each data source is optional; an unset one is skipped without holding up the other.
    if (_ingredientData) {
        _ingredientData->InjectItemData(_ingredients.GetLocalizedString(), _itemCatalog);
    }
    if (_recipeData) {
        _recipeData->InjectItemData(_recipes.GetLocalizedString(), _itemCatalog);
    }
}

void RecipeListScroller::Proceed() {
    // From 0, the first call only counts up to 1 and the second raises the event. The counter then
    // stays at 1, so a third call raises again.
    if (_initializeCounters == 1) {
        _onInitialize.Raise();
        return;
    }
    ++_initializeCounters;
}

} // namespace Quill::FW2
