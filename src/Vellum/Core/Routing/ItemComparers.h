#pragma once

#include "Vellum/Core/Catalog/ItemCatalogBase.h"

namespace Quill::Vellum {

/// How one key counts in a comparison.
enum class ComparerOrder { Asc, Desc, Exclude };

/// Ranks the items in a station's slots as places to merge into: by layer, then complexity, then prospects.
class PreparedItemComparer {
public:
    /// Without `itemToAdd` the layers do not count.
    PreparedItemComparer(Ref<IItemCatalog> catalog, Ref<IItemDefinition> itemToAdd, ComparerOrder layerComplexityOrder,
                         ComparerOrder complexityOrder, ComparerOrder prospectsOrder);

    /// Negative when `left` comes first.
    int Compare(const IItem& left, const IItem& right) const;

private:
    int CompareLayers(const IItem& left, const IItem& right) const;

    Ref<IItemCatalog> _catalog;
    Ref<IItemDefinition> _itemToAdd;
    ComparerOrder _layerComplexityOrder;
    ComparerOrder _complexityOrder;
    ComparerOrder _prospectsOrder;
};

/// Ranks order entries: by complexity, then by how many candidates they have.
class OrderedItemComparer {
public:
    OrderedItemComparer(ComparerOrder complexityOrder, ComparerOrder candidatesOrder)
        : _complexityOrder(complexityOrder), _candidatesOrder(candidatesOrder) {}

    /// Negative when `left` comes first.
    int Compare(const IItem& left, const IItem& right) const;

private:
    ComparerOrder _complexityOrder;
    ComparerOrder _candidatesOrder;
};

} // namespace Quill::Vellum
