/*
 * Turns a catalog's items and recipes into look-up tables and into relations stored on the items
 * themselves. `Initialize` first files the items, giving those with a configuration a key entry
 * and an id, and then the recipes, whose pairings are made of those ids. Only when both succeed
 * does it spread candidates and prospects through the recipes and add up complexities in order of
 * recipe depth. Recipe look-ups by key go through the item tables to the ids, so that all of them
 * end in `_recipeLUT`.
 */
#include "Vellum/Core/Catalog/ItemCatalogBase.h"

#include "Engine/Core/Strings/Format.h"
#include "Vellum/Core/Catalog/PairingUtility.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quill::Vellum {

QUILL_REGISTER(ItemCatalogBase, DefinitionCatalogBase<IItemDefinition>);
QUILL_REGISTER(ItemCatalogAsset, DefinitionCatalogAsset);

namespace {

/// Saturates, since an item that goes into itself grows each time its catalog is initialised.
int AddComplexity(int left, int right) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, so 2147483647 + 1 stays at 2147483647 instead of overflowing.
    return static_cast<int>(std::clamp<int64_t>(int64_t{left} + right, Limits::min(), Limits::max()));
}

// The first entry for a layer counts, and a repeat is left out of both the map and the total. The
// entries {0, 2}, {1, 3}, {0, 5} give 2 in layer 0, 3 in layer 1 and a total of 5.
void ApplyComplexityOverrides(IItemDefinition& item) {
    IItemDefinition::LayerMap layers;
    int total = 0;
    for (const IItemDefinition::ComplexityOverride& entry : item.ComplexityOverrides()) {
        if (layers.TryAdd(entry.layer, entry.complexity)) {
            total = AddComplexity(total, entry.complexity);
        }
    }
    item.SetComplexity(total);
    item.SetComplexityByLayer(std::move(layers));
}

/// Relates `item` to all that goes into `recipes`, and gives the deepest level that had recipes. Each ingredient is
/// followed only when first met, which also ends a cycle.
int AddCandidatesRecursive(IItemDefinition& item, int startDepth,
                           const std::vector<Handle<IRecipeDefinition>>& recipes) {
    if (recipes.empty()) {
        // A raw material adds no level. With flask + dew = tonic, tonic gets depth 1, and
        // something made from tonic gets 2.
        return startDepth;
    }
    const int depth = startDepth + 1;
    int deepest = depth;
    for (const Handle<IRecipeDefinition>& recipe : recipes) {
        for (const Ref<IItemDefinition>& ingredient : {recipe->OriginItem(), recipe->ModifierItem()}) {
            // `InitializeItems` has made the item its own candidate, so a recipe chain that leads
            // back to it stops here too.
            if (item.Candidates().Contains(ingredient)) {
                continue;
            }
            item.AddCandidate(ingredient);
            ingredient->AddProspect(&item);
            deepest = std::max(deepest, AddCandidatesRecursive(item, depth, ingredient->Recipes()));
        }
    }
    return deepest;
}

IItemDefinition::LayerMap LayersMadeBy(const IRecipeDefinition& recipe) {
    IItemDefinition::LayerMap layers = recipe.OriginItem()->ComplexityByLayer();
    const Ref<IItemDefinition> modifier = recipe.ModifierItem();
    // Merging puts the modifier's whole complexity into one layer. With origin {0: 1}, modifier
    // {0: 1, 1: 2} and recipe layer 1, merging gives {0: 1, 1: 3}, and otherwise the result is {0:
    // 2, 1: 2}; both add up to 4.
    if (recipe.MergeIntoLayer()) {
        int& layer = layers[recipe.Layer()];
        layer = AddComplexity(layer, modifier->Complexity());
        return layers;
    }
    for (const auto& [number, complexity] : modifier->ComplexityByLayer()) {
        int& layer = layers[number];
        layer = AddComplexity(layer, complexity);
    }
    return layers;
}

/// The most complex recipe counts, and the last of equals.
void DeriveComplexity(IItemDefinition& item) {
    // The ingredients must have their final complexity by now, as their sums are read below. The
    // item's present number is the floor: a recipe below it is not chosen, and with none chosen
    // the number and the layers stay.
    int best = item.Complexity();
    Handle<IRecipeDefinition> chosen;
    for (const Handle<IRecipeDefinition>& recipe : item.Recipes()) {
        const int sum = AddComplexity(recipe->OriginItem()->Complexity(), recipe->ModifierItem()->Complexity());
        if (sum >= best) {
            best = sum;
            chosen = recipe;
        }
    }
    if (chosen) {
        item.SetComplexityByLayer(LayersMadeBy(*chosen));
        item.SetComplexity(best);
    }
}

} // namespace

void ItemCatalogBase::Describe(TypeBuilder<ItemCatalogBase>& type) {
    type.Field<&ItemCatalogBase::_recipes>("recipes");
}

void ItemCatalogBase::Initialize() {
    // Cleared first, so that a failure in either step leaves the flag false. Recipes need the
    // items' keys and ids, hence the order of the steps.
    SetIsInitialized(false);
    if (InitializeItems() && InitializeRecipes()) {
        ProcessItemRecipeData();
        SetIsInitialized(true);
    }
}

bool ItemCatalogBase::TryGetItem(std::string_view itemKey, Ref<IItemDefinition>& item) const {
    return TryGetDefinition(itemKey, item);
}

bool ItemCatalogBase::TryGetItem(int itemId, Ref<IItemDefinition>& item) const {
    return _itemIdLUT.TryGet(itemId, item);
}

Ref<IItemDefinition> ItemCatalogBase::GetItem(std::string_view itemKey) const {
    return _definitionsByKey.At(itemKey);
}

Ref<IItemDefinition> ItemCatalogBase::GetItem(int itemId) const {
    return _itemIdLUT.At(itemId);
}

bool ItemCatalogBase::TryGetItemFromRecipe(std::string_view originItemKey, std::string_view modifierItemKey,
                                           Ref<IItemDefinition>& item) const {
    Ref<IRecipeDefinition> recipe;
    item = TryGetRecipe(originItemKey, modifierItemKey, recipe) ? recipe->ResultItem() : nullptr;
    return static_cast<bool>(item);
}

bool ItemCatalogBase::TryGetItemFromRecipe(int originItemId, int modifierItemId, Ref<IItemDefinition>& item) const {
    Ref<IRecipeDefinition> recipe;
    item = TryGetRecipe(originItemId, modifierItemId, recipe) ? recipe->ResultItem() : nullptr;
    return static_cast<bool>(item);
}

Ref<IItemDefinition> ItemCatalogBase::GetItemFromRecipe(std::string_view originItemKey,
                                                        std::string_view modifierItemKey) const {
    return GetRecipe(originItemKey, modifierItemKey)->ResultItem();
}

Ref<IItemDefinition> ItemCatalogBase::GetItemFromRecipe(int originItemId, int modifierItemId) const {
    return GetRecipe(originItemId, modifierItemId)->ResultItem();
}

bool ItemCatalogBase::TryGetRecipe(std::string_view originItemKey, std::string_view modifierItemKey,
                                   Ref<IRecipeDefinition>& recipe) const {
    // Cleared here because an unknown key ends the chain before the id overload is reached.
    recipe = nullptr;
    Ref<IItemDefinition> origin;
    Ref<IItemDefinition> modifier;
    return TryGetItem(originItemKey, origin) && TryGetItem(modifierItemKey, modifier) &&
           TryGetRecipe(origin->Id(), modifier->Id(), recipe);
}

bool ItemCatalogBase::TryGetRecipe(int originItemId, int modifierItemId, Ref<IRecipeDefinition>& recipe) const {
    // The ids go in as origin, then modifier, the order in which `FileRecipe` filed them.
    return _recipeLUT.TryGet(PairingUtility::ComputeSzudnik(originItemId, modifierItemId), recipe);
}

Ref<IRecipeDefinition> ItemCatalogBase::GetRecipe(std::string_view originItemKey,
                                                  std::string_view modifierItemKey) const {
    return GetRecipe(GetItem(originItemKey)->Id(), GetItem(modifierItemKey)->Id());
}

Ref<IRecipeDefinition> ItemCatalogBase::GetRecipe(int originItemId, int modifierItemId) const {
    return _recipeLUT.At(PairingUtility::ComputeSzudnik(originItemId, modifierItemId));
}

bool ItemCatalogBase::AddCandidate(KeySet& candidates, KeySet& checkedKeys, const std::string& candidateKey) {
    if (!checkedKeys.Add(candidateKey)) {
        return false;
    }
    candidates.Add(candidateKey);
    return true;
}

void ItemCatalogBase::AddCandidateRecursive(const OrderedMap<std::string, KeySet>& candidatesMap, KeySet& candidates,
                                            KeySet& checkedKeys, const std::string& candidateKey) {
    // A key already checked is not followed, so a map that leads from a to b and from b to a ends
    // after both. A key put in `checkedKeys` beforehand is left out, with all that is reached only
    // through it.
    if (!AddCandidate(candidates, checkedKeys, candidateKey)) {
        return;
    }
    for (const std::string& key : candidatesMap.GetOrDefault(candidateKey)) {
        AddCandidateRecursive(candidatesMap, candidates, checkedKeys, key);
    }
}

bool ItemCatalogBase::InitializeItems() {
    _definitionsByKey.clear();
    _itemIdLUT.clear();
    for (const Ref<IItemDefinition>& item : _definitions) {
        // Must come before the relations to itself are added below, since it empties those sets.
        item->Initialize();
        if (!item->Config()) {
            LogFault("Tried to initialize an item without a configuration. Skipping.");
            // A skipped item stays in `_definitions` but gets no key entry and no id, so no recipe
            // can resolve to it.
            continue;
        }
        item->AddProspect(item);
        item->AddCandidate(item);
        if (item->HasValidComplexityOverride()) {
            ApplyComplexityOverrides(*item);
        }
        if (!_definitionsByKey.TryAdd(item->Key(), item)) {
            LogDuplicateKey(item->Key());
            return false;
        }
        // The count before the insertion is the next free id, so ids run 0, 1, 2 without a gap
        // where an item was skipped.
        item->SetId(_itemIdLUT.Count());
        _itemIdLUT.Add(item->Id(), item);
    }
    return true;
}

bool ItemCatalogBase::InitializeRecipes() {
    _recipeLUT.clear();
    for (const Ref<IRecipeDefinition>& recipe : _recipes) {
        recipe->Initialize();
        if (!ResolveItems(*recipe) || !FileRecipe(recipe)) {
            return false;
        }
    }
    return true;
}

bool ItemCatalogBase::ResolveItems(IRecipeDefinition& recipe) const {
    const Ref<IRecipeConfig> config = recipe.Config();
    const auto resolve = [&](std::string_view role, const Ref<IItemConfig>& itemConfig) {
        Ref<IItemDefinition> item;
        if (!TryGetItem(itemConfig->Key(), item)) {
            LogFault(Format("{0}{1} not found in item lookup while creating recipe lookup entry for {2}", role,
                            itemConfig->Key(), config->Result()->Key()));
        }
        return item;
    };
    // All three are looked up before the test, so one run logs each missing item of this recipe.
    recipe.SetOriginItem(resolve("Origin item ", config->Origin()));
    recipe.SetModifierItem(resolve("Modifier item ", config->Modifier()));
    recipe.SetResultItem(resolve("Result item ", config->Result()));
    return recipe.OriginItem() && recipe.ModifierItem() && recipe.ResultItem();
}

bool ItemCatalogBase::FileRecipe(const Ref<IRecipeDefinition>& recipe) {
    const Ref<IItemDefinition> origin = recipe->OriginItem();
    const Ref<IItemDefinition> modifier = recipe->ModifierItem();
    const Ref<IItemDefinition> result = recipe->ResultItem();
    origin->AddModifier(modifier);
    origin->AddPartner(modifier);
    modifier->AddModifiable(origin);
    modifier->AddPartner(origin);
    result->AddRecipe(recipe);

    // An origin and a modifier can have just one recipe together: a second is refused even when
    // its result is the same.
    const int pairing = PairingUtility::ComputeSzudnik(origin->Id(), modifier->Id());
    if (_recipeLUT.TryAdd(pairing, recipe)) {
        return true;
    }
    LogFault(Format("Duplicate recipe pairing found while creating lookup entry for {0}: {1} + {2} = {3}",
                    result->Key(), origin->Key(), modifier->Key(), _recipeLUT.At(pairing)->ResultItem()->Key()));
    return false;
}

// The first pass gives each item its depth, and each raw material without an override a complexity
// of 1 in layer 0. The second adds these up: with flask and dew at 1, tonic becomes 2, and a
// product of tonic and dew becomes 3. Items that override their complexity get a depth but keep
// their own numbers.
void ItemCatalogBase::ProcessItemRecipeData() {
    for (const Ref<IItemDefinition>& item : _definitions) {
        item->SetMaxRecipeDepth(AddCandidatesRecursive(*item, 0, item->Recipes()));
        if (!item->HasRecipes() && !item->OverrideComplexity()) {
            item->SetComplexity(1);
            item->SetComplexityByLayer({{0, 1}});
        }
    }

    // Ingredients come before their products, which add them up.
    std::vector<Ref<IItemDefinition>> items = _definitions;
    // Sorts a copy, so `Items` keeps the order of the content.
    SortBy(items, [](const Ref<IItemDefinition>& item) { return item->MaxRecipeDepth(); });
    for (const Ref<IItemDefinition>& item : items) {
        if (!item->OverrideComplexity()) {
            DeriveComplexity(*item);
        }
    }
}

} // namespace Quill::Vellum
