/*
 * Declares the economy's classes without defining them, so that headers can name one another's
 * types in references and Refs without including each other. An alias is the same type as its
 * class, not a base of it, so the two names cannot be told apart by overloads or casts. A class
 * has to be declared before the alias that names it. Code that derives from one of these types,
 * calls its members or relies on its bases needs the header that defines it.
 */
#pragma once

#include "FW2/Fwd.h"

namespace Quill::FW2 {

// An interface with one implementer is that class under another name.

// Resources
class ResourceConfig;
// The general resource has a config, a definition and a catalog here, while the kinds after it
// have just a config and a definition each.
class ResourceDefinition;
class ResourceCatalog;
class AppetizerConfig;
class AppetizerDefinition;
class BoosterConfig;
class BoosterDefinition;
// Coins, gems and mana each have a bundled container class of their own in BundledContent.h, built
// on this config, GemConfig and ManaConfig.
class CoinConfig;
class CoinDefinition;
class EventTicketConfig;
class EventTicketDefinition;
class FameConfig;
class FameDefinition;
class GemConfig;
class GemDefinition;
class IncentivizedAdTicketConfig;
class IncentivizedAdTicketDefinition;
class KeyConfig;
class KeyDefinition;
class LuckFactorConfig;
class LuckFactorDefinition;
class ManaConfig;
class ManaDefinition;
class PartyVoucherConfig;
class PartyVoucherDefinition;
class PatronLoyaltyConfig;
class PatronLoyaltyDefinition;
class PatronTokenConfig;
class PatronTokenDefinition;
class PlayerXPConfig;
class PlayerXPDefinition;
class PrestigeMedalConfig;
class PrestigeMedalDefinition;
class WorkerPPConfig;
class WorkerPPDefinition;
using IResourceConfig = ResourceConfig;
using IResourceDefinition = ResourceDefinition;
using IResourceCatalog = ResourceCatalog;
using IAppetizerConfig = AppetizerConfig;
using IAppetizerDefinition = AppetizerDefinition;
using IBoosterConfig = BoosterConfig;
using IBoosterDefinition = BoosterDefinition;
using ICoinConfig = CoinConfig;
using ICoinDefinition = CoinDefinition;
using IEventTicketConfig = EventTicketConfig;
using IEventTicketDefinition = EventTicketDefinition;
using IFameConfig = FameConfig;
using IFameDefinition = FameDefinition;
using IGemConfig = GemConfig;
using IGemDefinition = GemDefinition;
using IIncentivizedAdTicketConfig = IncentivizedAdTicketConfig;
using IIncentivizedAdTicketDefinition = IncentivizedAdTicketDefinition;
using IKeyConfig = KeyConfig;
using IKeyDefinition = KeyDefinition;
using ILuckFactorConfig = LuckFactorConfig;
using ILuckFactorDefinition = LuckFactorDefinition;
using IManaConfig = ManaConfig;
using IManaDefinition = ManaDefinition;
using IPartyVoucherConfig = PartyVoucherConfig;
using IPartyVoucherDefinition = PartyVoucherDefinition;
using IPatronLoyaltyConfig = PatronLoyaltyConfig;
using IPatronLoyaltyDefinition = PatronLoyaltyDefinition;
using IPatronTokenConfig = PatronTokenConfig;
using IPatronTokenDefinition = PatronTokenDefinition;
using IPlayerXPConfig = PlayerXPConfig;
using IPlayerXPDefinition = PlayerXPDefinition;
using IPrestigeMedalConfig = PrestigeMedalConfig;
using IPrestigeMedalDefinition = PrestigeMedalDefinition;
using IWorkerPPConfig = WorkerPPConfig;
using IWorkerPPDefinition = WorkerPPDefinition;

// Prices and rates
class GameEconomyConfig;
// Has no alias below, and neither has IPriceConfig: the I-name is the class itself, so an alias of
// that name would clash with the declaration.
class IHasEconomy;
class IPriceConfig;
// IPriceDefinition names this base class, so a Ref to it can point to any price definition derived
// from it.
class PriceDefinitionBase;
class PriceTemplate;
// Goes by two further names, IPurchasable and ICanUsePriceTemplate. Testing an object for one is
// testing it for the other, and two overloads that differ only in these names declare the same
// function.
class PurchasableMixIn;
// Known as IBillableProduct. Offers derive from it, which lets a content offer return either
// itself or its content as the source of products.
class BillableProductMixIn;
class BillingProductRef;
// Not to be confused with PriceConversionRateDefinition below, which is a separate type with an
// alias of its own. The reward conversions repeat the same pair of names.
class PriceConversionDefinition;
class PriceConversionRateConfig;
class PriceConversionRateDefinition;
class PriceConversionRateCatalog;
class RewardConversionDefinition;
class RewardConversionRateConfig;
class RewardConversionRateDefinition;
class RewardConversionRateCatalog;
using IGameEconomyConfig = GameEconomyConfig;
using IPriceDefinition = PriceDefinitionBase;
using IPriceTemplate = PriceTemplate;
using IPurchasable = PurchasableMixIn;
using ICanUsePriceTemplate = PurchasableMixIn;
using IBillableProduct = BillableProductMixIn;
using IBillingProductRef = BillingProductRef;
using IPriceConversionDefinition = PriceConversionDefinition;
using IPriceConversionRateConfig = PriceConversionRateConfig;
using IPriceConversionRateDefinition = PriceConversionRateDefinition;
using IPriceConversionRateCatalog = PriceConversionRateCatalog;
using IRewardConversionDefinition = RewardConversionDefinition;
using IRewardConversionRateConfig = RewardConversionRateConfig;
using IRewardConversionRateDefinition = RewardConversionRateDefinition;
using IRewardConversionRateCatalog = RewardConversionRateCatalog;

// Requirements
class IRequirementConfig;
// Defined in Requirement.h as a final class over containers of the type IRequirementConfig.
// RequirementList holds Refs to it through its alias.
class RequirementDefinition;
// Has no I-name, so code refers to it by this one.
class SealedRequirementConfig;
using IRequirementDefinition = RequirementDefinition;

// Rewards and packs
class IRewardConfig;
// A class apart from RewardDefinitionBase, unlike prices, where the I-name is an alias of the
// base. Chest rolls are keyed by Refs to this type.
class IRewardDefinition;
class RewardDefinitionBase;
// IVariableRewardDefinition is this base class, so it covers whatever derives from it.
class VariableRewardDefinitionBase;
class RewardCatalog;
// This and the three pack configs after it are classes of their own without aliases, whereas the
// pack definitions and catalogs do have them.
class IPackConfig;
class IResourcePackConfig;
class IRewardPackConfig;
class IVarietyPackConfig;
class ResourcePackDefinition;
class ResourcePackCatalog;
class RewardPackDefinition;
class RewardPackCatalog;
class VarietyPackDefinition;
class VarietyPackCatalog;
// Registered in ChestConfig.cpp with IRewardPackConfig as its base, a relation that cannot be seen
// from these declarations.
class ChestConfig;
class ChestDefinition;
// Base of the bundled containers. Converting a Ref of one of them to this type needs
// BundledContent.h, where the inheritance is visible.
class IBundledContentConfig;
class IPackedContentConfig;
class PaymentTip;
using IVariableRewardDefinition = VariableRewardDefinitionBase;
using IRewardCatalog = RewardCatalog;
using IResourcePackDefinition = ResourcePackDefinition;
using IResourcePackCatalog = ResourcePackCatalog;
using IRewardPackDefinition = RewardPackDefinition;
using IRewardPackCatalog = RewardPackCatalog;
using IVarietyPackDefinition = VarietyPackDefinition;
using IVarietyPackCatalog = VarietyPackCatalog;
using IChestConfig = ChestConfig;
using IChestDefinition = ChestDefinition;
using IPaymentTip = PaymentTip;

// Skins
class ISkinConfig;
// Plays two parts in SkinnableContainer, which derives from it and also casts its content to it to
// find the skins to wrap.
class ISkinnableConfig;

// Offers and the shop
class IOfferConfig;
// Derives from IOfferConfig, but only ContentOfferConfig.h shows that, so the conversion does not
// compile from these names alone.
class IContentOfferConfig;
// Has no alias, although BonusModifierOfferConfig, which derives from it, has one.
class StandaloneOfferConfig;
class BonusModifierOfferConfig;
class OfferDefinition;
class OfferCatalog;
class GameShopConfig;
class ShopRefillConfig;
class IStoreListingConfig;
// The class behind IStoreListingDefinition. The standard, featured and resource definitions below
// have no I-names of their own.
class StoreListingDefinitionBase;
class StandardStoreListingDefinition;
class FeaturedStoreListingDefinition;
class ResourceStoreListingDefinition;
class StoreListingCatalog;
class StoreListingSectionConfig;
class StoreListingSectionDefinition;
class StoreListingSectionCatalog;
using IBonusModifierOfferConfig = BonusModifierOfferConfig;
using IOfferDefinition = OfferDefinition;
using IOfferCatalog = OfferCatalog;
using IGameShopConfig = GameShopConfig;
using IShopRefillConfig = ShopRefillConfig;
using IStoreListingDefinition = StoreListingDefinitionBase;
using IStoreListingCatalog = StoreListingCatalog;
using IStoreListingSectionConfig = StoreListingSectionConfig;
using IStoreListingSectionDefinition = StoreListingSectionDefinition;
using IStoreListingSectionCatalog = StoreListingSectionCatalog;

// Triggers
class GameTriggersConfig;
// The general trigger comes with a definition and a catalog. The five particular triggers after it
// are configs only, each with an alias.
class TriggerConfig;
class TriggerDefinition;
class TriggerCatalog;
class DailyQuestTriggerConfig;
class InfiniteManaTriggerConfig;
class ManaRefillTriggerConfig;
class ReturningPlayerTriggerConfig;
class WeeklyChestTriggerConfig;
using IGameTriggersConfig = GameTriggersConfig;
using ITriggerConfig = TriggerConfig;
using ITriggerDefinition = TriggerDefinition;
using ITriggerCatalog = TriggerCatalog;
using IDailyQuestTriggerConfig = DailyQuestTriggerConfig;
using IInfiniteManaTriggerConfig = InfiniteManaTriggerConfig;
using IManaRefillTriggerConfig = ManaRefillTriggerConfig;
using IReturningPlayerTriggerConfig = ReturningPlayerTriggerConfig;
using IWeeklyChestTriggerConfig = WeeklyChestTriggerConfig;

// Progression
class GameProgressionConfig;
// Seasons, ranks, quests, story scenes and structures each come as a config, a definition and a
// catalog, all three aliased. A new kind that follows the pattern needs three declarations here
// and three aliases below them.
class SeasonConfig;
class SeasonDefinition;
class SeasonCatalog;
class RankConfig;
class RankDefinition;
class RankCatalog;
class QuestConfig;
class QuestDefinition;
class QuestCatalog;
class StorySceneConfig;
class StorySceneDefinition;
class StorySceneCatalog;
class StructureConfig;
class StructureDefinition;
class StructureCatalog;
using IGameProgressionConfig = GameProgressionConfig;
using ISeasonConfig = SeasonConfig;
using ISeasonDefinition = SeasonDefinition;
using ISeasonCatalog = SeasonCatalog;
using IRankConfig = RankConfig;
using IRankDefinition = RankDefinition;
using IRankCatalog = RankCatalog;
using IQuestConfig = QuestConfig;
using IQuestDefinition = QuestDefinition;
using IQuestCatalog = QuestCatalog;
using IStorySceneConfig = StorySceneConfig;
using IStorySceneDefinition = StorySceneDefinition;
using IStorySceneCatalog = StorySceneCatalog;
using IStructureConfig = StructureConfig;
using IStructureDefinition = StructureDefinition;
using IStructureCatalog = StructureCatalog;

// The profile, tips and links
class PlayerAvatarConfig;
// Avatars, badges, titles, leaderboards and tips follow the same pattern of three as the
// progression kinds.
class PlayerAvatarDefinition;
class PlayerAvatarCatalog;
class PlayerBadgeConfig;
class PlayerBadgeDefinition;
class PlayerBadgeCatalog;
class PlayerTitleConfig;
class PlayerTitleDefinition;
class PlayerTitleCatalog;
class LeaderboardConfig;
class LeaderboardDefinition;
class LeaderboardCatalog;
class TipConfig;
class TipDefinition;
class TipCatalog;
// Settings links and the tutorial sequence below are configs without a definition or a catalog
// here.
class SettingsLinkConfig;
class GameplayContextualTutorialSequenceConfig;
using IPlayerAvatarConfig = PlayerAvatarConfig;
using IPlayerAvatarDefinition = PlayerAvatarDefinition;
using IPlayerAvatarCatalog = PlayerAvatarCatalog;
using IPlayerBadgeConfig = PlayerBadgeConfig;
using IPlayerBadgeDefinition = PlayerBadgeDefinition;
using IPlayerBadgeCatalog = PlayerBadgeCatalog;
using IPlayerTitleConfig = PlayerTitleConfig;
using IPlayerTitleDefinition = PlayerTitleDefinition;
using IPlayerTitleCatalog = PlayerTitleCatalog;
using ILeaderboardConfig = LeaderboardConfig;
using ILeaderboardDefinition = LeaderboardDefinition;
using ILeaderboardCatalog = LeaderboardCatalog;
using ITipConfig = TipConfig;
using ITipDefinition = TipDefinition;
using ITipCatalog = TipCatalog;
using ISettingsLinkConfig = SettingsLinkConfig;
using IGameplayContextualTutorialSequenceConfig = GameplayContextualTutorialSequenceConfig;

} // namespace Quill::FW2
