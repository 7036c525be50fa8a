#pragma once

#include "FW2/Core/Economy/Resources/ResourceCatalog.h"

#include <string>

namespace Quill::FW2 {

// The kind of a resource is its class: prices, rewards and the inventory test for these.

/// A treat that restores a waiting patron's patience; held for each chapter.
class AppetizerConfig final : public ResourceConfig {};
class AppetizerDefinition final : public ResourceDefinitionBase<AppetizerConfig> {};
using AppetizerConfigAsset = DataConfigAssetBase<AppetizerConfig>;

/// A boost that is given as a reward.
class BoosterConfig final : public ResourceConfig {};
class BoosterDefinition final : public ResourceDefinitionBase<BoosterConfig> {};
using BoosterConfigAsset = DataConfigAssetBase<BoosterConfig>;

/// The currency earned in levels.
class CoinConfig final : public ResourceConfig, public virtual IStoreListable {};
class CoinDefinition final : public ResourceDefinitionBase<CoinConfig> {};
using CoinConfigAsset = DataConfigAssetBase<CoinConfig>;

/// The currency of events.
class EventTicketConfig final : public ResourceConfig {};
class EventTicketDefinition final : public ResourceDefinitionBase<EventTicketConfig> {};
using EventTicketConfigAsset = DataConfigAssetBase<EventTicketConfig>;

/// A chapter's renown, which earns ranks.
class FameConfig final : public ResourceConfig {};
class FameDefinition final : public ResourceDefinitionBase<FameConfig> {};
using FameConfigAsset = DataConfigAssetBase<FameConfig>;

/// The premium currency.
class GemConfig final : public ResourceConfig, public virtual IStoreListable {};
class GemDefinition final : public ResourceDefinitionBase<GemConfig> {};
using GemConfigAsset = DataConfigAssetBase<GemConfig>;

/// Counts the rewarded ads that the player may still watch at one placement.
class IncentivizedAdTicketConfig final : public ResourceConfig {
public:
    static void Describe(TypeBuilder<IncentivizedAdTicketConfig>& type);

    const std::string& Placement() const { return _placement; }

private:
    std::string _placement;
};
class IncentivizedAdTicketDefinition final : public ResourceDefinitionBase<IncentivizedAdTicketConfig> {};
using IncentivizedAdTicketConfigAsset = DataConfigAssetBase<IncentivizedAdTicketConfig>;

/// Opens level locks.
class KeyConfig final : public ResourceConfig {};
class KeyDefinition final : public ResourceDefinitionBase<KeyConfig> {};
using KeyConfigAsset = DataConfigAssetBase<KeyConfig>;

/// Luck, which tilts party draws.
class LuckFactorConfig final : public ResourceConfig {};
class LuckFactorDefinition final : public ResourceDefinitionBase<LuckFactorConfig> {};
using LuckFactorConfigAsset = DataConfigAssetBase<LuckFactorConfig>;

/// The energy spent to play a level.
class ManaConfig final : public ResourceConfig {};
class ManaDefinition final : public ResourceDefinitionBase<ManaConfig> {};
using ManaConfigAsset = DataConfigAssetBase<ManaConfig>;

/// Pays for hosting a party.
class PartyVoucherConfig final : public ResourceConfig {};
class PartyVoucherDefinition final : public ResourceDefinitionBase<PartyVoucherConfig> {};
using PartyVoucherConfigAsset = DataConfigAssetBase<PartyVoucherConfig>;

/// A patron's loyalty, which earns affinity levels.
class PatronLoyaltyConfig final : public ResourceConfig {};
class PatronLoyaltyDefinition final : public ResourceDefinitionBase<PatronLoyaltyConfig> {};
using PatronLoyaltyConfigAsset = DataConfigAssetBase<PatronLoyaltyConfig>;

/// A patron's tokens, which buy its levels.
class PatronTokenConfig final : public ResourceConfig {};
class PatronTokenDefinition : public ResourceDefinitionBase<PatronTokenConfig> {};
using PatronTokenConfigAsset = DataConfigAssetBase<PatronTokenConfig>;

/// The player's experience.
class PlayerXPConfig final : public ResourceConfig {};
class PlayerXPDefinition final : public ResourceDefinitionBase<PlayerXPConfig> {};
using PlayerXPConfigAsset = DataConfigAssetBase<PlayerXPConfig>;

/// The currency of prestige.
class PrestigeMedalConfig final : public ResourceConfig {};
class PrestigeMedalDefinition final : public ResourceDefinitionBase<PrestigeMedalConfig> {};
using PrestigeMedalConfigAsset = DataConfigAssetBase<PrestigeMedalConfig>;

/// A worker's proficiency points.
class WorkerPPConfig final : public ResourceConfig {};
class WorkerPPDefinition final : public ResourceDefinitionBase<WorkerPPConfig> {};
using WorkerPPConfigAsset = DataConfigAssetBase<WorkerPPConfig>;

} // namespace Quill::FW2
