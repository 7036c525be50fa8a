#pragma once

#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "Vellum/Framework/KeyedCollection.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quill::FW2 {

/// One kind of resource that a collection can hold: which record stands for which definition.
struct ResourceKind {
    /// What `SetResource` does to a consumable resource.
    enum class SetRule { CapAccumulated, Clamp };

    template <class TDefinition, class TData>
    static constexpr ResourceKind Of(SetRule setRule = SetRule::CapAccumulated) {
        return {
            .isDefinition = [](const Ref<IResourceDefinition>& definition) { return definition.Is<TDefinition>(); },
            .isRecord = [](const Ref<CountableResourceData>& record) { return record.Is<TData>(); },
            .create = [](const Ref<IResourceDefinition>& definition) -> Ref<CountableResourceData> {
                return New<TData>(definition.Cast<TDefinition>());
            },
            .setRule = setRule,
        };
    }

    bool (*isDefinition)(const Ref<IResourceDefinition>& definition);
    bool (*isRecord)(const Ref<CountableResourceData>& record);
    Ref<CountableResourceData> (*create)(const Ref<IResourceDefinition>& definition);
    SetRule setRule;
};

/// The resources of the inventory, a chapter, a patron or a worker.
///
/// An owner supplies `Resources`, `ResourceKinds`, and `TryAdd` and `TryRemove` over its list; all else follows.
class IHasGameResourceDataCollection : public IHasKeyedCollection<CountableResourceData> {
public:
    /// What the counting operations give when the collection cannot hold that resource, or holds one of another kind
    /// under its key.
    static constexpr int NoResource = -1;

    virtual const KeyedList<CountableResourceData>& Resources() const = 0;

    std::vector<Ref<CountableResourceData>> KeyedCollection() const override { return Resources().ToVector(); }
    bool TryGet(std::string_view key, Ref<CountableResourceData>& item) const override {
        return Resources().TryGetData(key, item);
    }

    // Look-ups. They never make a record, and miss one that is no `TData`.
    template <class TData = CountableResourceData>
    Ref<TData> GetResource(std::string_view resourceKey) const {
        return Resources().GetData(resourceKey).As<TData>();
    }

    template <class TData = CountableResourceData>
    Ref<TData> GetResource(const Ref<IResourceDefinition>& definition) const {
        return GetResource<TData>(definition->Key());
    }

    template <class TData>
    bool TryGetResource(std::string_view resourceKey, Ref<TData>& resource) const {
        resource = GetResource<TData>(resourceKey);
        return static_cast<bool>(resource);
    }

    template <class TData>
    bool TryGetResource(const Ref<IResourceDefinition>& definition, Ref<TData>& resource) const {
        return TryGetResource(definition->Key(), resource);
    }

    bool HasResource(std::string_view resourceKey) const { return Has(resourceKey); }
    bool HasResource(const Ref<IResourceDefinition>& definition) const { return Has(definition->Key()); }

    /// `resource` is the new record even when its key is taken, and null for a kind that the collection cannot hold.
    bool TryAddResource(const Ref<IResourceDefinition>& definition, Ref<CountableResourceData>& resource);
    bool TryAddResource(const Ref<CountableResourceData>& resource) { return TryAdd(resource); }
    void AddResource(const Ref<IResourceDefinition>& definition);
    void AddResource(const Ref<CountableResourceData>& resource) { Add(resource); }

    bool TryRemoveResource(std::string_view resourceKey) { return TryRemove(resourceKey); }
    bool TryRemoveResource(const Ref<IResourceDefinition>& definition) { return TryRemove(definition->Key()); }
    void RemoveResource(std::string_view resourceKey) { Remove(resourceKey); }
    void RemoveResource(const Ref<IResourceDefinition>& definition) { Remove(definition->Key()); }

    /// Finds the record, or makes it with its starting quantity. All that follows begins with this, so even counting
    /// can make the save dirty.
    bool TryInitializeResourceIfNotExists(const Ref<IResourceDefinition>& definition,
                                          Ref<CountableResourceData>& resource);

    int CountResource(const Ref<IResourceDefinition>& definition);
    // These two give the quantity that is then held. See `ResourceDataUtility` for the limits.
    int SetResource(const Ref<IResourceDefinition>& definition, int value);
    int ModifyResource(const Ref<IResourceDefinition>& definition, int modification);

    // For consumable resources only.
    int CountConsumedResource(const Ref<IResourceDefinition>& definition);
    int CountAccumulatedResource(const Ref<IResourceDefinition>& definition);
    bool ConsumeResource(const Ref<IResourceDefinition>& definition, int quantity);
    /// Spends all of it, and says how much that was.
    int ConsumeResource(const Ref<IResourceDefinition>& definition);

protected:
    /// The first that fits a definition is its kind.
    virtual std::span<const ResourceKind> ResourceKinds() const = 0;

private:
    const ResourceKind* KindOf(const Ref<IResourceDefinition>& definition) const;
    Ref<CountableResourceData> InitializedResource(const Ref<IResourceDefinition>& definition);
};

} // namespace Quill::FW2
