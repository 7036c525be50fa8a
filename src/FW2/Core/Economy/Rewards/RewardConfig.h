#pragma once

#include "FW2/Core/Economy/Containers/SkinnableContainer.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

/// What a reward gives. For its icon, ask its default skin for a `RewardAssetType`.
class IRewardConfig : public SkinnableContainer {
public:
    using SkinAssetType = Constants::RewardAssetType;

    Ref<IRewardable> Content() const { return UntypedContent().As<IRewardable>(); }

    /// What an entry shows in place of its quantity, unless it is empty.
    virtual std::string DisplayName() const { return {}; }
    /// The content's name, or failing that its class's.
    std::string DisplayType() const;
    /// The content's short name, or else its full one. Nothing when it has neither, or the text cannot be made.
    std::optional<std::string> LocalizedContentName() const;

    /// A reward has no assets apart from those of its skins.
    bool TryGetAssetForType(SkinAssetType assetType, AssetReference& reference) const;
    AssetReference GetAssetForType(SkinAssetType /*assetType*/) const { return {}; }
};

template <class TContent, class TSourceAssetType = Constants::ResourceAssetType>
using SkinnableRewardConfig = SkinnableContainerOf<TContent, IRewardConfig, TSourceAssetType>;

template <class TSourceAssetType>
using RewardSkinConfig = SkinWrapperOf<Constants::RewardAssetType, TSourceAssetType>;

} // namespace Quill::FW2
