#pragma once

#include "Engine/Core/Handle.h"
#include "Vellum/Core/Fwd.h"

#include <vector>

namespace Quill::Vellum {

/// The items that one item is paired with, in the order they were added. Those that are destroyed drop out.
class ItemPairings {
public:
    /// A copy, safe to walk while the pairings change.
    std::vector<Handle<IItem>> Items() const;
    int Count() const;
    bool Contains(const Handle<IItem>& item) const;

    /// Adds each item once.
    void Add(const Handle<IItem>& item);
    void Remove(const Handle<IItem>& item);
    /// Puts `newItem` in the place of `previousItem`, if that is listed.
    void Replace(const Handle<IItem>& previousItem, const Handle<IItem>& newItem);
    void Clear() { _items.clear(); }

private:
    std::vector<Handle<IItem>> _items;
};

} // namespace Quill::Vellum
