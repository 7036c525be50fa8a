#pragma once

#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

namespace Quill::FW2 {

/// How much the player has of one resource. Its setters do not clamp: features go through the collection that holds it.
class CountableResourceData : public KeyedVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<CountableResourceData>& type);

    CountableResourceData() = default;
    /// With the definition's starting quantity.
    explicit CountableResourceData(const Ref<IResourceDefinition>& definition);

    int Quantity() const { return _quantity; }
    /// A change is announced as "Quantity".
    void SetQuantity(int quantity);

private:
    int _quantity = 0;
};

/// A resource that is spent, and remembers how much of it was.
class ConsumableResourceData : public CountableResourceData {
public:
    static void Describe(TypeBuilder<ConsumableResourceData>& type);

    using CountableResourceData::CountableResourceData;

    int Consumed() const { return _consumed; }
    void SetConsumed(int consumed) { Change(_consumed, consumed); }
    /// What is held and what was spent, together.
    int Accumulated() const;

private:
    int _consumed = 0;
};

} // namespace Quill::FW2
