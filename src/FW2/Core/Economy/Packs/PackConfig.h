#pragma once

#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/Packs/PackedContent.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"

#include <vector>

namespace Quill::FW2 {

/// Content that is opened into other content.
class IPackConfig : public NamedConfig, public virtual IUnpackable {
public:
    static void Describe(TypeBuilder<IPackConfig>& type);

    virtual std::vector<Ref<IRuntimeDefinition>> Contents() const = 0;
};

/// A pack of resources, such as a friendship token.
class IResourcePackConfig : public IPackConfig {
public:
    virtual std::vector<Ref<IResourceDefinition>> Resources() const = 0;
    std::vector<Ref<IRuntimeDefinition>> Contents() const override;
};

/// A pack of rewards, such as a chest.
class IRewardPackConfig : public IPackConfig {
public:
    virtual RewardList Rewards() const = 0;
    std::vector<Ref<IRuntimeDefinition>> Contents() const override;
};

/// A pack of resources and patrons together. No kind of content is one yet.
class IVarietyPackConfig : public IPackConfig {
public:
    virtual std::vector<Ref<IPackedContentDefinition>> PackedContents() const = 0;
    std::vector<Ref<IRuntimeDefinition>> Contents() const override;
};

using ResourcePackConfigAsset = DataConfigAssetBase<IResourcePackConfig>;
using RewardPackConfigAsset = DataConfigAssetBase<IRewardPackConfig>;
using VarietyPackConfigAsset = DataConfigAssetBase<IVarietyPackConfig>;

} // namespace Quill::FW2
