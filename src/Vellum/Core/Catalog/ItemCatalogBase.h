#pragma once

#include "Vellum/Core/Catalog/RecipeDefinitionBase.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Vellum {

/// The items of a venue or level and the recipes between them. Initialising it works out everything that a level
/// asks, so that each question is one look-up. The plain look-ups throw `KeyNotFoundError` on a miss.
///
/// ```jsonc
/// {"definitions": [{"config": "@config/items/flask", "attributes": ["Gatherable", "Storable"]}, ...],
///  "recipes": [{"origin": "@config/items/flask", "modifier": {"key": "dew"}, "result": "@config/items/tonic"}]}
/// ```
class ItemCatalogBase : public DefinitionCatalogBase<IItemDefinition> {
public:
    using DefinitionCatalogBase::GetDefinition;

    static void Describe(TypeBuilder<ItemCatalogBase>& type);

    /// A duplicate key or pairing, or a recipe with an unknown item, is logged and leaves it uninitialised.
    void Initialize() override;

    const std::vector<Ref<IItemDefinition>>& Items() const { return _definitions; }
    const std::vector<Ref<IRecipeDefinition>>& Recipes() const { return _recipes; }

    Ref<IItemDefinition> GetDefinition(std::string_view key) const override { return GetItem(key); }

    bool TryGetItem(std::string_view itemKey, Ref<IItemDefinition>& item) const;
    bool TryGetItem(int itemId, Ref<IItemDefinition>& item) const;
    Ref<IItemDefinition> GetItem(std::string_view itemKey) const;
    Ref<IItemDefinition> GetItem(int itemId) const;

    // The origin is the item that lies in the slot, and the modifier the one that is added.
    bool TryGetItemFromRecipe(std::string_view originItemKey, std::string_view modifierItemKey,
                              Ref<IItemDefinition>& item) const;
    bool TryGetItemFromRecipe(int originItemId, int modifierItemId, Ref<IItemDefinition>& item) const;
    Ref<IItemDefinition> GetItemFromRecipe(std::string_view originItemKey, std::string_view modifierItemKey) const;
    Ref<IItemDefinition> GetItemFromRecipe(int originItemId, int modifierItemId) const;

    bool TryGetRecipe(std::string_view originItemKey, std::string_view modifierItemKey,
                      Ref<IRecipeDefinition>& recipe) const;
    bool TryGetRecipe(int originItemId, int modifierItemId, Ref<IRecipeDefinition>& recipe) const;
    Ref<IRecipeDefinition> GetRecipe(std::string_view originItemKey, std::string_view modifierItemKey) const;
    Ref<IRecipeDefinition> GetRecipe(int originItemId, int modifierItemId) const;

protected:
    using KeySet = OrderedSet<std::string>;

    /// Adds a key that is not yet checked, and says whether it did.
    static bool AddCandidate(KeySet& candidates, KeySet& checkedKeys, const std::string& candidateKey);
    /// The same, and then every key that the map reaches from it.
    static void AddCandidateRecursive(const OrderedMap<std::string, KeySet>& candidatesMap, KeySet& candidates,
                                      KeySet& checkedKeys, const std::string& candidateKey);

private:
    bool InitializeItems();
    bool InitializeRecipes();
    bool ResolveItems(IRecipeDefinition& recipe) const;
    bool FileRecipe(const Ref<IRecipeDefinition>& recipe);
    void ProcessItemRecipeData();

    std::vector<Ref<IRecipeDefinition>> _recipes;
    OrderedMap<int, Ref<IItemDefinition>> _itemIdLUT;
    /// By the pairing of the origin's and the modifier's id.
    OrderedMap<int, Ref<IRecipeDefinition>> _recipeLUT;
};

template <class TCatalog>
using ItemCatalogAssetBase = DefinitionCatalogAssetBase<TCatalog>;
using ItemCatalogAsset = ItemCatalogAssetBase<ItemCatalogBase>;

} // namespace Quill::Vellum
