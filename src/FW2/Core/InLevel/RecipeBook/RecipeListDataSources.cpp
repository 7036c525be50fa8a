/*
 * Chooses which catalog items become rows of the recipe book. InjectItemData stores the result of
 * ChooseBindings, raises the title and then runs Initialize, which wraps each binding in a cell
 * numbered by its position. Catalog order is kept throughout. Section titles skip this path and
 * become cells as soon as they are added.
 */
#include "FW2/Core/InLevel/RecipeBook/RecipeListDataSources.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "Vellum/Core/Catalog/RecipeDefinitionBase.h"

namespace Quill::FW2 {

QUILL_REGISTER(RecipeIngredientListDataSource, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(RecipeRecipeListDataSource, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(RecipeListLabelDataSource, UIEnumerableCellDataSourceBase);

void RecipeIngredientListDataSource::Describe(TypeBuilder<RecipeIngredientListDataSource>& type) {
    type.Base<RecipeListItemDataSourceOf<RecipeListIngredientBinding, RecipeListIngredientCell>>();
}

namespace {

// Scans the recipes for each item asked about, so choosing the ingredients costs up to items times
// recipes. Null recipes are passed over.
bool IsMadeByARecipe(const Ref<IItemCatalog>& itemCatalog, const Ref<IItemDefinition>& item) {
    return Any(itemCatalog->Recipes(),
               [&item](const Ref<IRecipeDefinition>& recipe) { return recipe && recipe->ResultItem() == item; });
}

} // namespace

std::vector<Ref<RecipeListIngredientBinding>>
RecipeIngredientListDataSource::ChooseBindings(const Ref<IItemCatalog>& itemCatalog) const {
    // Filtering comes first because a binding is told at construction whether it is last. With
    // three chosen items, index 2 gives 2 + 1 == 3 and gets the flag.
    std::vector<Ref<IItemDefinition>> chosen;
    for (const Ref<IItemDefinition>& item : itemCatalog->Items()) {
        const Ref<ItemConfig> config = item->Config().As<ItemConfig>();
        // An item with another kind of config cannot be hidden this way; it drops out only when a
        // recipe makes it.
        if ((config && config->HideInIngredientList()) || IsMadeByARecipe(itemCatalog, item)) {
            continue;
        }
        chosen.push_back(item);
    }
    std::vector<Ref<RecipeListIngredientBinding>> bindings;
    for (size_t index = 0; index < chosen.size(); ++index) {
        bindings.push_back(New<RecipeListIngredientBinding>(chosen[index], index + 1 == chosen.size()));
    }
    Log::Info(Format("Inject Data x{0}", static_cast<int>(bindings.size())));
    return bindings;
}

// Runs before the cells are built and logs the number of chosen rows.
void RecipeIngredientListDataSource::OnInitializing() {
    Log::Info(Format("Initialize Data Source x{0}", MaxIndex()));
}

void RecipeRecipeListDataSource::Describe(TypeBuilder<RecipeRecipeListDataSource>& type) {
    type.Base<RecipeListItemDataSourceOf<RecipeListRecipeBinding, RecipeListRecipeCell>>();
}

std::vector<Ref<ItemDefinition>> RecipeRecipeListDataSource::GetBaseIngredients(const Ref<IItemDefinition>& item) {
    const Ref<ItemConfig> config = item ? item->Config().As<ItemConfig>() : nullptr;
    return config ? config->GetRecipeListComponents() : std::vector<Ref<ItemDefinition>>();
}

std::vector<Ref<RecipeListRecipeBinding>>
RecipeRecipeListDataSource::ChooseBindings(const Ref<IItemCatalog>& itemCatalog) const {
    std::vector<Ref<RecipeListRecipeBinding>> bindings;
    for (const Ref<IItemDefinition>& item : itemCatalog->Items()) {
        std::vector<Ref<ItemDefinition>> components = GetBaseIngredients(item);
        if (item->Attributes().Servable() && !components.empty()) {
            bindings.push_back(New<RecipeListRecipeBinding>(item, std::move(components), false));
        }
    }
    // The last row is known only once the whole catalog has been filtered, so the flag is set
    // afterwards. Calling back() on an empty list would be undefined.
    if (!bindings.empty()) {
        bindings.back()->IsLast = true;
    }
    return bindings;
}

void RecipeListLabelDataSource::Describe(TypeBuilder<RecipeListLabelDataSource>& type) {
    type.Method<&RecipeListLabelDataSource::AddLabel>("AddLabel");
}

void RecipeListLabelDataSource::AddLabel(const std::string& label) {
    const Ref<RecipeListLabelCell> cell = New<RecipeListLabelCell>(label);
    cell->Initialize();
    _cells.push_back(cell);
}

// Replaces the whole list, including titles added earlier.
void RecipeListLabelDataSource::SetCells(const UICellList& cells) {
    _cells.assign(cells.begin(), cells.end());
}

} // namespace Quill::FW2
