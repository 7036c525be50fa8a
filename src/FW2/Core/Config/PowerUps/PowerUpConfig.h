#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/NamedConfig.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Core/Economy/Skins/SkinnableMixIn.h"

namespace Quill::FW2 {

/// A reward that waits in the inventory until the player uses it.
class PowerUpConfig : public NamedConfig,
                      public SkinnableMixIn<SkinConfig<Constants::PowerUpAssetType>>,
                      public virtual IRewardable,
                      public virtual IUnpackable {
public:
    static void Describe(TypeBuilder<PowerUpConfig>& type);

    const AssetReference& Asset() const { return _asset; }

private:
    AssetReference _asset;
};

using PowerUpConfigAsset = DataConfigAssetBase<PowerUpConfig>;

/// A power-up that lasts for a while.
class TimedPowerUpConfig : public PowerUpConfig {
public:
    static void Describe(TypeBuilder<TimedPowerUpConfig>& type);

    /// In minutes.
    float Duration() const { return _duration; }

private:
    float _duration = 0.0f;
};

/// A stretch of time in which levels cost no mana.
class InfiniteManaConfig final : public TimedPowerUpConfig {};

using InfiniteManaConfigAsset = DataConfigAssetBase<InfiniteManaConfig>;

} // namespace Quill::FW2
