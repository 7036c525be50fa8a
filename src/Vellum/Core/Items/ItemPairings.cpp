/*
 * Holds the paired items as handles that test false once their item is destroyed. Reads skip such
 * entries but leave them in the list; Add sweeps them out before it appends.
 */
#include "Vellum/Core/Items/ItemPairings.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Vellum {

std::vector<Handle<IItem>> ItemPairings::Items() const {
    return Where(_items, [](const Handle<IItem>& item) { return static_cast<bool>(item); });
}

int ItemPairings::Count() const {
    return CountIf(_items, [](const Handle<IItem>& item) { return static_cast<bool>(item); });
}

bool ItemPairings::Contains(const Handle<IItem>& item) const {
    return item && Engine::Contains(_items, item);
}

void ItemPairings::Add(const Handle<IItem>& item) {
    RemoveIf(_items, [](const Handle<IItem>& listed) { return !listed; });
    AddUnique(_items, item);
}

void ItemPairings::Remove(const Handle<IItem>& item) {
    Engine::Remove(_items, item);
}

void ItemPairings::Replace(const Handle<IItem>& previousItem, const Handle<IItem>& newItem) {
    if (const int index = IndexOf(_items, previousItem); index >= 0) {
        // Writing in place keeps the order of the pairings, where removing and adding would move
        // the item to the end.
        _items[index] = newItem;
    }
}

} // namespace Quill::Vellum
