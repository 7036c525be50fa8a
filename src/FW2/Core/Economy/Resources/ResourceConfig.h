#pragma once

#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// The skins of resources, and of chests, friendship tokens, avatars, badges and titles.
using ResourceSkinsMixIn = SkinnableMixIn<SkinConfig<Constants::ResourceAssetType>>;

/// Something countable that the player owns, earns and spends.
class ResourceConfig : public NamedConfig,
                       public ResourceSkinsMixIn,
                       public virtual IHasTMPAsset,
                       public virtual IPayable,
                       public virtual IRequirable,
                       public virtual IRewardable {
public:
    static void Describe(TypeBuilder<ResourceConfig>& type);

    int SpriteIndex() const override { return _spriteIndex; }

private:
    int _spriteIndex = 0;
};

using ResourceConfigAsset = DataConfigAssetBase<ResourceConfig>;

} // namespace Quill::FW2
