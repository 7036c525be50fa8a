/*
 * Turns a stored config key into the definition that a catalog holds for it. The calls for the
 * active catalog fetch its current instance each time and share one lookup with the others.
 * Finding or setting a definition also records its id.
 */
#include "Vellum/Core/Items/ItemDescriptor.h"

#include "Vellum/Core/Catalog/ItemCatalogUtility.h"

namespace Quill::Vellum {

QUILL_REGISTER(ItemDescriptor, BaseBehaviour);

void ItemDescriptor::Describe(TypeBuilder<ItemDescriptor>& type) {
    type.Field<&ItemDescriptor::_itemConfig>("itemConfig");
}

Ref<IItemDefinition> ItemDescriptor::GetActiveDefinition() {
    return GetDefinition(ItemCatalogUtility::GetActiveItemCatalogInstance());
}

Ref<IItemDefinition> ItemDescriptor::GetDefinition(const Ref<IItemCatalog>& catalog) {
    const std::string key = _itemConfig.ConfigKey();
    Ref<IItemDefinition> definition;
    // A failed lookup leaves the id as it was, so it can differ from what the config now names.
    if (catalog && !key.empty() && catalog->TryGetItem(key, definition)) {
        _itemId = definition->Id();
    }
    return definition;
}

bool ItemDescriptor::TryGetActiveDefinition(Ref<IItemDefinition>& definition) {
    return TryGetDefinition(ItemCatalogUtility::GetActiveItemCatalogInstance(), definition);
}

bool ItemDescriptor::TryGetDefinition(const Ref<IItemCatalog>& catalog, Ref<IItemDefinition>& definition) {
    definition = GetDefinition(catalog);
    return static_cast<bool>(definition);
}

void ItemDescriptor::SetActiveDefinition(const Ref<IItemDefinition>& definition) {
    // Only the config and the id are kept, so the next lookup may return another object than this
    // one. The definition must not be empty.
    _itemConfig.SetConfig(definition->Config());
    _itemId = definition->Id();
}

} // namespace Quill::Vellum
