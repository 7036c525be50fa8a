/*
 * Registers the plain, timed and infinite mana power-up configs, and binds the fields that they
 * add.
 */
#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(PowerUpConfig, NamedConfig);
QUILL_REGISTER(PowerUpConfig::SkinConfig, SkinConfigBase);
QUILL_REGISTER(PowerUpConfigAsset, DataConfigAsset);
QUILL_REGISTER(TimedPowerUpConfig, PowerUpConfig);
// Adds no field and so has no Describe of its own: only its class sets it apart.
QUILL_REGISTER(InfiniteManaConfig, TimedPowerUpConfig);
QUILL_REGISTER(InfiniteManaConfigAsset, DataConfigAsset);

void PowerUpConfig::Describe(TypeBuilder<PowerUpConfig>& type) {
    type.Base<SkinnableMixIn>().Field<&PowerUpConfig::_asset>("asset");
}

void TimedPowerUpConfig::Describe(TypeBuilder<TimedPowerUpConfig>& type) {
    type.Field<&TimedPowerUpConfig::_duration>("duration");
}

} // namespace Quill::FW2
