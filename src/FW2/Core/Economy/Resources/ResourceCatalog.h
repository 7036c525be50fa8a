#pragma once

#include "FW2/Core/Data/LabelledDefinition.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// A resource, with how much of it a player starts with and may hold.
class ResourceDefinition : public LabelledDefinitionOf<ResourceConfig> {
public:
    static void Describe(TypeBuilder<ResourceDefinition>& type);

    virtual int StartingQuantity() const { return _startingQuantity; }
    void SetStartingQuantity(int quantity) { _startingQuantity = quantity; }
    virtual int MaxQuantity() const { return _maxQuantity; }
    void SetMaxQuantity(int quantity) { _maxQuantity = quantity; }

private:
    int _startingQuantity = 0;
    int _maxQuantity = 0;
};

/// Base of the definition of one kind of resource.
template <class TConfig>
using ResourceDefinitionBase = RuntimeDefinitionBase<TConfig, ResourceDefinition>;

/// The resources of the whole game, a chapter, a patron or a worker.
class ResourceCatalog final : public DefinitionCatalogBase<ResourceDefinition> {
public:
    const std::vector<Ref<IResourceDefinition>>& Resources() const { return Definitions(); }
    bool TryGetResource(std::string_view resourceKey, Ref<IResourceDefinition>& resource) const {
        return TryGetDefinition(resourceKey, resource);
    }
    Ref<IResourceDefinition> GetResource(std::string_view resourceKey) const { return GetDefinition(resourceKey); }
};

using ResourceCatalogAsset = DefinitionCatalogAssetBase<ResourceCatalog>;

} // namespace Quill::FW2
