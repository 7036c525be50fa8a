/*
 * Ranks items for the routing code by a chain of keys, where a later key is consulted only if the
 * earlier ones tie. Each key has its own direction, and an excluded key always ties, so the same
 * comparer serves strategies that care about different things. A result of 0 means that no key
 * tells the items apart, and leaves their order to the caller's sort.
 */
#include "Vellum/Core/Routing/ItemComparers.h"

#include "Vellum/Core/Items/ItemBehaviour.h"

namespace Quill::Vellum {

namespace {

int CompareInOrder(ComparerOrder order, int left, int right) {
    // Gives -1, 0 or 1 without subtracting the values, so it can't overflow: 5 against 3 is 1 - 0
    // = 1, which Desc turns into -1.
    const int ascending = static_cast<int>(left > right) - static_cast<int>(left < right);
    switch (order) {
    case ComparerOrder::Asc:
        return ascending;
    case ComparerOrder::Desc:
        return -ascending;
    case ComparerOrder::Exclude:
        return 0;
    }
    throw OutOfRangeError("Unknown comparer order.");
}

int CompareComplexities(ComparerOrder order, const IItem& left, const IItem& right) {
    return CompareInOrder(order, left.Definition()->Complexity(), right.Definition()->Complexity());
}

/// How much the origin already has where the recipe would add to it.
int LayerComplexityOf(const IRecipeDefinition& recipe) {
    // A recipe that merges into a layer is weighed by that layer of the origin alone, any other by
    // the origin's whole complexity.
    const Ref<IItemDefinition> origin = recipe.OriginItem();
    return recipe.MergeIntoLayer() ? origin->ComplexityByLayer().GetOrDefault(recipe.Layer()) : origin->Complexity();
}

int ProspectsCountOf(const IItem& item) {
    const Ref<IPreparedItemState> prepared = item.FindState<IPreparedItemState>();
    // An item without a prepared state ranks like one that has no prospects.
    return prepared ? prepared->ProspectsCount() : 0;
}

} // namespace

PreparedItemComparer::PreparedItemComparer(Ref<IItemCatalog> catalog, Ref<IItemDefinition> itemToAdd,
                                           ComparerOrder layerComplexityOrder, ComparerOrder complexityOrder,
                                           ComparerOrder prospectsOrder)
    : _catalog(std::move(catalog)),
      _itemToAdd(std::move(itemToAdd)),
      _layerComplexityOrder(layerComplexityOrder),
      _complexityOrder(complexityOrder),
      _prospectsOrder(prospectsOrder) {}

int PreparedItemComparer::Compare(const IItem& left, const IItem& right) const {
    if (const int byLayer = CompareLayers(left, right)) {
        return byLayer;
    }
    if (const int byComplexity = CompareComplexities(_complexityOrder, left, right)) {
        return byComplexity;
    }
    return CompareInOrder(_prospectsOrder, ProspectsCountOf(left), ProspectsCountOf(right));
}

int PreparedItemComparer::CompareLayers(const IItem& left, const IItem& right) const {
    // Returns before the catalog is touched, so a comparer without an item to add may also be
    // given no catalog.
    if (!_itemToAdd || _layerComplexityOrder == ComparerOrder::Exclude) {
        return 0;
    }
    Ref<IRecipeDefinition> leftRecipe;
    Ref<IRecipeDefinition> rightRecipe;
    _catalog->TryGetRecipe(left.Definition()->Id(), _itemToAdd->Id(), leftRecipe);
    _catalog->TryGetRecipe(right.Definition()->Id(), _itemToAdd->Id(), rightRecipe);
    // Under Asc, items without a recipe therefore sort last, under Desc first. If both lack one,
    // this key ties and complexity decides.
    if (!leftRecipe || !rightRecipe) {
        // Having no recipe counts as more than any layer.
        return CompareInOrder(_layerComplexityOrder, leftRecipe ? 0 : 1, rightRecipe ? 0 : 1);
    }
    return CompareInOrder(_layerComplexityOrder, LayerComplexityOf(*leftRecipe), LayerComplexityOf(*rightRecipe));
}

int OrderedItemComparer::Compare(const IItem& left, const IItem& right) const {
    if (const int byComplexity = CompareComplexities(_complexityOrder, left, right)) {
        return byComplexity;
    }
    return CompareInOrder(_candidatesOrder, left.GetState<IOrderedItemState>()->CandidatesCount(),
                          right.GetState<IOrderedItemState>()->CandidatesCount());
}

} // namespace Quill::Vellum
