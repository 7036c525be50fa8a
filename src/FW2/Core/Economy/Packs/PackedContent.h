/*
 * Defines what an entry of a variety pack can contain. IPackedContentConfig is the common base,
 * the aliases bind it to a concrete content type, and the counted definition at the end is what a
 * pack's list is made of.
 */
#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerDefinition.h"
#include "FW2/Core/Economy/Containers/QuantityContainer.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

/// Something in a variety pack.
class IPackedContentConfig : public SkinnableContainer {
public:
    using SkinAssetType = Constants::PackedContentAssetType;

    // Lets code that knows only the base reach the content through IPackable, without naming the
    // resource type.
    Ref<IPackable> Content() const { return UntypedContent().As<IPackable>(); }
};

template <class TContent, class TSourceAssetType>
using SkinnablePackedContentConfig = SkinnableContainerOf<TContent, IPackedContentConfig, TSourceAssetType>;
template <class TResource>
using PackedResourceConfig = QuantityContainerOf<TResource, IPackedContentConfig>;
template <class TSourceAssetType>
using PackedContentSkinConfig = SkinWrapperOf<Constants::PackedContentAssetType, TSourceAssetType>;

// The three kinds have empty bodies because the resource type given to the base is their only
// difference.
class PackedCoinsConfig final : public PackedResourceConfig<CoinConfig> {};
class PackedGemsConfig final : public PackedResourceConfig<GemConfig> {};
class PackedGenericResourceConfig final : public PackedResourceConfig<ResourceConfig> {};

/// An entry of a variety pack.
using PackedContentDefinitionBase = CountedContentDefinition<IPackedContentConfig>;
using IPackedContentDefinition = PackedContentDefinitionBase;

} // namespace Quill::FW2
