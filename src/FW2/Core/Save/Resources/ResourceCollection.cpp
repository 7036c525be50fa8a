/*
 * Finds, makes, counts and changes a collection's records by their definitions. The operations
 * that count, set, modify or consume first pass through `InitializedResource`, which adds a
 * missing record and then looks it up by key. The kind that fits the definition decides which
 * class of record is made and accepted, and how a set is capped. The arithmetic and the writes are
 * left to `ResourceDataUtility`.
 */
#include "FW2/Core/Save/Resources/ResourceCollection.h"

#include "FW2/Core/Save/Resources/ResourceDataUtility.h"

namespace Quill::FW2 {

namespace {

// The two rules differ once something was spent. With a maximum of 100, 10 held and 80 consumed,
// setting 50 gives 50 under `Clamp`, but 20 under `CapAccumulated`, since 80 of the 100 are used
// up. A record that is not consumable is clamped under either rule.
int SetByRule(const Ref<CountableResourceData>& resource, ResourceKind::SetRule rule, int maxQuantity, int value) {
    const Ref<ConsumableResourceData> consumable = resource.As<ConsumableResourceData>();
    if (consumable && rule == ResourceKind::SetRule::CapAccumulated) {
        return ResourceDataUtility::SetConsumableResource(*consumable, maxQuantity, value);
    }
    return ResourceDataUtility::SetCountableResource(*resource, maxQuantity, value);
}

} // namespace

bool IHasGameResourceDataCollection::TryAddResource(const Ref<IResourceDefinition>& definition,
                                                    Ref<CountableResourceData>& resource) {
    const ResourceKind* kind = KindOf(definition);
    // `create` casts to the definition type of its kind, so it may only be called for a definition
    // that `KindOf` has matched.
    resource = kind ? kind->create(definition) : nullptr;
    return resource && TryAdd(resource);
}

void IHasGameResourceDataCollection::AddResource(const Ref<IResourceDefinition>& definition) {
    Ref<CountableResourceData> resource;
    // The result is dropped. `InitializedResource` learns whether a record is there by looking the
    // key up afterwards.
    TryAddResource(definition, resource);
}

bool IHasGameResourceDataCollection::TryInitializeResourceIfNotExists(const Ref<IResourceDefinition>& definition,
                                                                      Ref<CountableResourceData>& resource) {
    resource = InitializedResource(definition);
    return static_cast<bool>(resource);
}

int IHasGameResourceDataCollection::CountResource(const Ref<IResourceDefinition>& definition) {
    const Ref<CountableResourceData> resource = InitializedResource(definition);
    return resource ? resource->Quantity() : NoResource;
}

int IHasGameResourceDataCollection::SetResource(const Ref<IResourceDefinition>& definition, int value) {
    const Ref<CountableResourceData> resource = InitializedResource(definition);
    // `KindOf` cannot give null here, because `InitializedResource` returns a record only after it
    // has found a kind.
    return resource ? SetByRule(resource, KindOf(definition)->setRule, definition->MaxQuantity(), value) : NoResource;
}

int IHasGameResourceDataCollection::ModifyResource(const Ref<IResourceDefinition>& definition, int modification) {
    const Ref<CountableResourceData> resource = InitializedResource(definition);
    if (!resource) {
        return NoResource;
    }
    // Whatever rule a kind sets by, a consumable changes by its own.
    if (const Ref<ConsumableResourceData> consumable = resource.As<ConsumableResourceData>()) {
        return ResourceDataUtility::ModifyConsumableResource(*consumable, definition->MaxQuantity(), modification);
    }
    return ResourceDataUtility::ModifyCountableResource(*resource, definition->MaxQuantity(), modification);
}

int IHasGameResourceDataCollection::CountConsumedResource(const Ref<IResourceDefinition>& definition) {
    const auto resource = InitializedResource(definition).As<ConsumableResourceData>();
    return resource ? resource->Consumed() : NoResource;
}

int IHasGameResourceDataCollection::CountAccumulatedResource(const Ref<IResourceDefinition>& definition) {
    const auto resource = InitializedResource(definition).As<ConsumableResourceData>();
    return resource ? resource->Accumulated() : NoResource;
}

bool IHasGameResourceDataCollection::ConsumeResource(const Ref<IResourceDefinition>& definition, int quantity) {
    const auto resource = InitializedResource(definition).As<ConsumableResourceData>();
    return resource && ResourceDataUtility::ConsumeResource(*resource, quantity);
}

int IHasGameResourceDataCollection::ConsumeResource(const Ref<IResourceDefinition>& definition) {
    const auto resource = InitializedResource(definition).As<ConsumableResourceData>();
    // 0 means that there was nothing to spend, `NoResource` that there is no such consumable.
    return resource ? ResourceDataUtility::ConsumeAllResource(*resource) : NoResource;
}

// The pointer leads into the span that the owner supplies, so the owner must keep that storage
// alive beyond the call. Where a definition fits several kinds, their order in the span decides.
const ResourceKind* IHasGameResourceDataCollection::KindOf(const Ref<IResourceDefinition>& definition) const {
    for (const ResourceKind& kind : ResourceKinds()) {
        if (kind.isDefinition(definition)) {
            return &kind;
        }
    }
    return nullptr;
}

Ref<CountableResourceData>
IHasGameResourceDataCollection::InitializedResource(const Ref<IResourceDefinition>& definition) {
    // Presence is judged by key alone, so a record of another kind under that key also prevents an
    // add.
    if (!HasResource(definition)) {
        AddResource(definition);
    }
    const Ref<CountableResourceData> resource = GetResource(definition);
    const ResourceKind* kind = KindOf(definition);
    // A record of another kind stays in the collection but is not handed out, so a call for one
    // resource cannot change the count of another.
    return kind && kind->isRecord(resource) ? resource : nullptr;
}

} // namespace Quill::FW2
