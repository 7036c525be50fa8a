/*
 * Defines what can go into a bundle: containers that pair a resource or chest with a quantity, and
 * the list entry that holds one of them. The named classes add no members; they give each
 * instantiation a class name that the data can use.
 */
#pragma once

#include "FW2/Core/Economy/Containers/ContentContainerDefinition.h"
#include "FW2/Core/Economy/Containers/QuantityContainer.h"
#include "FW2/Core/Economy/Packs/ChestConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

/// Something in a bundle.
class IBundledContentConfig : public SkinnableContainer {
public:
    using SkinAssetType = Constants::BundledContentAssetType;

    // Empty for content that does not derive from IBundleable.
    Ref<IBundleable> Content() const { return UntypedContent().As<IBundleable>(); }
};

template <class TContent, class TSourceAssetType>
using SkinnableBundledContentConfig = SkinnableContainerOf<TContent, IBundledContentConfig, TSourceAssetType>;
// The quantity starts at 0, so a container whose data leaves it out stands for none.
template <class TResource>
using BundledResourceConfig = QuantityContainerOf<TResource, IBundledContentConfig>;
template <class TSourceAssetType>
using BundledContentSkinConfig = SkinWrapperOf<Constants::BundledContentAssetType, TSourceAssetType>;

// An entry can be written with this class name as its key, since it starts with a capital and ends
// in Config.
class BundledCoinsConfig final : public BundledResourceConfig<CoinConfig> {};
class BundledGemsConfig final : public BundledResourceConfig<GemConfig> {};
class BundledManaConfig final : public BundledResourceConfig<ManaConfig> {};
class BundledGenericResourceConfig final : public BundledResourceConfig<ResourceConfig> {};
// Spelled out because BundledResourceConfig is meant for resources, though both lead to the same
// template.
class BundledChestsConfig final : public QuantityContainerOf<ChestConfig, IBundledContentConfig> {};

/// An entry of a bundle. What a purchase grants is its container's quantity, not its own.
using BundledContentDefinitionBase = CountedContentDefinition<IBundledContentConfig>;
using IBundledContentDefinition = BundledContentDefinitionBase;

} // namespace Quill::FW2
