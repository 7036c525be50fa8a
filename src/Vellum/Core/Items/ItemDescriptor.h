#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

namespace Quill::Vellum {

/// Says which kind of item its object is. The definition is looked up anew each time, since it belongs to a catalog.
class ItemDescriptor : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemDescriptor>& type);

    /// The id of the definition that was last found or set; -1 before that.
    int ItemId() const { return _itemId; }
    void SetItemId(int itemId) { _itemId = itemId; }

    // Empty without a config, without a catalog, or when the catalog does not know the key.
    Ref<IItemDefinition> GetActiveDefinition();
    Ref<IItemDefinition> GetDefinition(const Ref<IItemCatalog>& catalog);
    bool TryGetActiveDefinition(Ref<IItemDefinition>& definition);
    bool TryGetDefinition(const Ref<IItemCatalog>& catalog, Ref<IItemDefinition>& definition);

    void SetActiveDefinition(const Ref<IItemDefinition>& definition);

private:
    DataConfigWrapper<IItemConfig> _itemConfig;
    int _itemId = -1;
};

} // namespace Quill::Vellum
