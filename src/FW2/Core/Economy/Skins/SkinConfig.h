#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/AssetType.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Data/Tags/TaggableMixin.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// One look of a piece of content: an asset for each role in which it is shown.
///
/// Ask with a member of its asset-type enumeration, with two for a tool, or with an `IAssetType`. A member of any other
/// enumeration finds nothing.
class ISkinConfig : public virtual IDataConfig,
                    public virtual IHasLocalizedNames,
                    public virtual IHasListElementLabel,
                    public virtual IHasLocalizedAcquisitionHint,
                    public virtual IHasTags {
public:
    virtual bool IsDefault() const = 0;

    bool TryGetAssetForType(const IAssetType& assetType, AssetReference& reference) const;

    template <class T>
        requires std::is_enum_v<T>
    bool TryGetAssetForType(T assetType, AssetReference& reference) const {
        return TryGetAssetForType(Constants::ToAssetType(assetType), reference);
    }

    template <class TMain, class TSub>
    bool TryGetAssetForType(TMain assetType, TSub subType, AssetReference& reference) const {
        return TryGetAssetForType(Constants::ToAssetType(assetType, subType), reference);
    }

    /// Not set when the skin has none.
    template <class... TTypes>
    AssetReference GetAssetForType(const TTypes&... assetType) const {
        AssetReference reference;
        TryGetAssetForType(assetType..., reference);
        return reference;
    }

    /// True also for a role that is listed without an asset.
    template <class... TTypes>
    bool HasAssetForType(const TTypes&... assetType) const {
        AssetReference reference;
        return TryGetAssetForType(assetType..., reference);
    }

    /// Null when the skin does not list that role.
    virtual const AssetReference* FindAsset(const IAssetType& assetType) const = 0;
};

using SkinList = std::vector<Ref<ISkinConfig>>;

/// What the authored skins of all kinds have in common.
class SkinConfigBase : public ISkinConfig, public NamedConfig, public AcquisitionHintMixIn, public TaggableMixin {
public:
    static void Describe(TypeBuilder<SkinConfigBase>& type);

    bool IsDefault() const override { return _isDefault; }
    std::string ToString() const override { return ListElementLabel(); }

private:
    bool _isDefault = false;
};

/// A skin over one asset-type enumeration, or two. Its "assets" are `{"Icon": "@templates/Coin"}`.
template <class TMain, class TSub = void>
class SkinConfig : public SkinConfigBase {
public:
    static void Describe(TypeBuilder<SkinConfig>& type) {
        type.template Base<SkinConfigBase>().template Field<&SkinConfig::_assets>("assets");
    }

    const AssetReference* FindAsset(const IAssetType& assetType) const override {
        const auto* ownType = dynamic_cast<const OwnAssetType*>(&assetType);
        return ownType ? _assets.Find(*ownType) : nullptr;
    }

private:
    using OwnAssetType = Constants::AssetType<TMain, TSub>;

    OrderedMap<OwnAssetType, AssetReference> _assets;
};

} // namespace Quill::FW2
