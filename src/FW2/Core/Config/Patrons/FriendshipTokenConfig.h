#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Packs/PackCatalogs.h"
#include "FW2/Core/Economy/Packs/PackConfig.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

/// A pack of patron tokens, given as a reward and in place of a patron that the player already has.
class FriendshipTokenConfig final : public IResourcePackConfig, public ResourceSkinsMixIn, public virtual IRewardable {
public:
    /// The tokens in the pack. Its "quantity" is both its starting and its largest one.
    class PatronTokenDefinition final : public FW2::PatronTokenDefinition {
    public:
        static void Describe(TypeBuilder<PatronTokenDefinition>& type);

        int Quantity() const { return _quantity; }
        int StartingQuantity() const override { return _quantity; }
        int MaxQuantity() const override { return _quantity; }

        void Initialize() override {}

    private:
        int _quantity = 0;
    };

    static void Describe(TypeBuilder<FriendshipTokenConfig>& type);

    const Ref<PatronTokenDefinition>& PatronToken() const { return _patronToken; }
    std::vector<Ref<IResourceDefinition>> Resources() const override { return {_patronToken}; }
    const AssetReference& Asset() const { return _asset; }

private:
    Ref<PatronTokenDefinition> _patronToken = New<PatronTokenDefinition>();
    AssetReference _asset;
};

using FriendshipTokenConfigAsset = DataConfigAssetBase<FriendshipTokenConfig>;

/// A friendship token in the catalog of resource packs.
class FriendshipTokenDefinition final : public ResourcePackDefinitionBase<FriendshipTokenConfig> {};

} // namespace Quill::FW2
