#pragma once

#include "FW2/Core/Config/PowerUps/PowerUpConfig.h"
#include "FW2/Core/Data/LabelledDefinition.h"
#include "Vellum/Framework/DefinitionCatalog.h"

namespace Quill::FW2 {

/// A power-up in the game's catalog.
class PowerUpDefinition : public LabelledDefinitionOf<PowerUpConfig> {};

/// Base of the definition of one kind of power-up.
template <class TConfig>
using PowerUpDefinitionBase = RuntimeDefinitionBase<TConfig, PowerUpDefinition>;

using ITimedPowerUpDefinition = PowerUpDefinitionBase<TimedPowerUpConfig>;

/// The entry of a stretch of infinite mana. The inventory tells it from other power-ups by this class.
class InfiniteManaDefinition final : public RuntimeDefinitionBase<InfiniteManaConfig, ITimedPowerUpDefinition> {};

/// The game's power-ups. It does not initialise its entries.
class PowerUpCatalog final : public DefinitionCatalogBase<PowerUpDefinition> {
public:
    const std::vector<Ref<IPowerUpDefinition>>& PowerUps() const { return Definitions(); }

    void Initialize() override { InitializeDefinitions({.initializesDefinitions = false}); }
};

using PowerUpCatalogAsset = DefinitionCatalogAssetBase<PowerUpCatalog>;

} // namespace Quill::FW2
