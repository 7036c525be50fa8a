#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

QUILL_REGISTER(AppetizerConfig, ResourceConfig);
QUILL_REGISTER(AppetizerConfigAsset, DataConfigAsset);
QUILL_REGISTER(AppetizerDefinition, ResourceDefinitionBase<AppetizerConfig>);

QUILL_REGISTER(BoosterConfig, ResourceConfig);
QUILL_REGISTER(BoosterConfigAsset, DataConfigAsset);
QUILL_REGISTER(BoosterDefinition, ResourceDefinitionBase<BoosterConfig>);

QUILL_REGISTER(CoinConfig, ResourceConfig);
QUILL_REGISTER(CoinConfigAsset, DataConfigAsset);
QUILL_REGISTER(CoinDefinition, ResourceDefinitionBase<CoinConfig>);

QUILL_REGISTER(EventTicketConfig, ResourceConfig);
QUILL_REGISTER(EventTicketConfigAsset, DataConfigAsset);
QUILL_REGISTER(EventTicketDefinition, ResourceDefinitionBase<EventTicketConfig>);

QUILL_REGISTER(FameConfig, ResourceConfig);
QUILL_REGISTER(FameConfigAsset, DataConfigAsset);
QUILL_REGISTER(FameDefinition, ResourceDefinitionBase<FameConfig>);

QUILL_REGISTER(GemConfig, ResourceConfig);
QUILL_REGISTER(GemConfigAsset, DataConfigAsset);
QUILL_REGISTER(GemDefinition, ResourceDefinitionBase<GemConfig>);

QUILL_REGISTER(IncentivizedAdTicketConfig, ResourceConfig);
QUILL_REGISTER(IncentivizedAdTicketConfigAsset, DataConfigAsset);
QUILL_REGISTER(IncentivizedAdTicketDefinition, ResourceDefinitionBase<IncentivizedAdTicketConfig>);

QUILL_REGISTER(KeyConfig, ResourceConfig);
QUILL_REGISTER(KeyConfigAsset, DataConfigAsset);
QUILL_REGISTER(KeyDefinition, ResourceDefinitionBase<KeyConfig>);

QUILL_REGISTER(LuckFactorConfig, ResourceConfig);
QUILL_REGISTER(LuckFactorConfigAsset, DataConfigAsset);
QUILL_REGISTER(LuckFactorDefinition, ResourceDefinitionBase<LuckFactorConfig>);

QUILL_REGISTER(ManaConfig, ResourceConfig);
QUILL_REGISTER(ManaConfigAsset, DataConfigAsset);
QUILL_REGISTER(ManaDefinition, ResourceDefinitionBase<ManaConfig>);

QUILL_REGISTER(PartyVoucherConfig, ResourceConfig);
QUILL_REGISTER(PartyVoucherConfigAsset, DataConfigAsset);
QUILL_REGISTER(PartyVoucherDefinition, ResourceDefinitionBase<PartyVoucherConfig>);

QUILL_REGISTER(PatronLoyaltyConfig, ResourceConfig);
QUILL_REGISTER(PatronLoyaltyConfigAsset, DataConfigAsset);
QUILL_REGISTER(PatronLoyaltyDefinition, ResourceDefinitionBase<PatronLoyaltyConfig>);

QUILL_REGISTER(PatronTokenConfig, ResourceConfig);
QUILL_REGISTER(PatronTokenConfigAsset, DataConfigAsset);
QUILL_REGISTER(PatronTokenDefinition, ResourceDefinitionBase<PatronTokenConfig>);

QUILL_REGISTER(PlayerXPConfig, ResourceConfig);
QUILL_REGISTER(PlayerXPConfigAsset, DataConfigAsset);
QUILL_REGISTER(PlayerXPDefinition, ResourceDefinitionBase<PlayerXPConfig>);

QUILL_REGISTER(PrestigeMedalConfig, ResourceConfig);
QUILL_REGISTER(PrestigeMedalConfigAsset, DataConfigAsset);
QUILL_REGISTER(PrestigeMedalDefinition, ResourceDefinitionBase<PrestigeMedalConfig>);

QUILL_REGISTER(WorkerPPConfig, ResourceConfig);
QUILL_REGISTER(WorkerPPConfigAsset, DataConfigAsset);
QUILL_REGISTER(WorkerPPDefinition, ResourceDefinitionBase<WorkerPPConfig>);

void IncentivizedAdTicketConfig::Describe(TypeBuilder<IncentivizedAdTicketConfig>& type) {
    type.Field<&IncentivizedAdTicketConfig::_placement>("placement");
}

} // namespace Quill::FW2
