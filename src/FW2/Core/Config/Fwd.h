/*
 * Declares the configuration classes by name alone, so that headers can mention them without
 * including one another. A name is enough for a pointer, a reference or the return type of a
 * declared function; code that calls a member, derives from a class or converts one to its base
 * must include the full header. An alias comes after its class, which has to be declared first,
 * and is the very same type, not a base of it. So two overloads that differ only in the `I`
 * collide, and a separate `class IGameConfig;` in this namespace does not compile beside this
 * header.
 */
#pragma once

#include "FW2/Core/Economy/Fwd.h"

namespace Quill::FW2 {

// An interface with one implementer is that class under another name.

// The root and its branches
class GameConfig;
class GameAdModuleConfig;
class GameBalanceConfig;
// The catalogs that serve the whole game hang from this branch, such as those of patrons, pests,
// keepers, workers, parties, power-ups and epics.
class GameContentConfig;
// Not a branch of the root itself: it is reached through `GameBalanceConfig::PlayOn`.
class PlayOnConfig;
class DataIdentifier;
using IGameConfig = GameConfig;
using IGameAdModuleConfig = GameAdModuleConfig;
using IGameBalanceConfig = GameBalanceConfig;
using IGameContentConfig = GameContentConfig;
using IPlayOnConfig = PlayOnConfig;
using IDataIdentifier = DataIdentifier;

// Chapters and levels
class ChapterConfig;
class ChapterDefinition;
// `GameContentConfig` has no field for the catalogs of chapters, levels and locks, nor for those
// of tools, decorations and daily quests further down.
class ChapterCatalog;
class LevelConfig;
class LevelDefinition;
class LevelCatalog;
class LevelVariant;
// Has no `I` alias, unlike the catalogs around it; code names the class itself.
class ChapterLevelCatalog;
class ChapterStandardLevelDefinition;
class LockConfig;
class LockDefinition;
class LockCatalog;
// The three requirement configs have no aliases either.
class ChapterRequirementConfig;
class LevelRequirementConfig;
class FameRequirementConfig;
using IChapterConfig = ChapterConfig;
using IChapterDefinition = ChapterDefinition;
using IChapterCatalog = ChapterCatalog;
using ILevelConfig = LevelConfig;
using ILevelDefinition = LevelDefinition;
using ILevelCatalog = LevelCatalog;
using ILevelVariant = LevelVariant;
using IChapterStandardLevelDefinition = ChapterStandardLevelDefinition;
using ILockConfig = LockConfig;
using ILockDefinition = LockDefinition;
using ILockCatalog = LockCatalog;

// Level mutators
class LevelMutatorConfig;
// Its alias drops the suffix: `ILevelMutatorDefinition` is this class.
class LevelMutatorDefinitionBase;
class AppetizerLimitMutatorConfig;
// The definitions of the three kinds of mutator have no alias of their own, though their configs
// do. `ILevelMutatorDefinition` stands for the base alone, so code that needs one kind's own
// members must name that kind's class.
class AppetizerLimitMutatorDefinition;
class PatronMutatorConfig;
class PatronMutatorDefinition;
class TableContentMutatorConfig;
class TableContentMutatorDefinition;
using ILevelMutatorConfig = LevelMutatorConfig;
using ILevelMutatorDefinition = LevelMutatorDefinitionBase;
using IAppetizerLimitMutatorConfig = AppetizerLimitMutatorConfig;
using IPatronMutatorConfig = PatronMutatorConfig;
using ITableContentMutatorConfig = TableContentMutatorConfig;

// Abilities and power-ups
class AbilityConfig;
class AbilityDefinition;
class AbilityAttributeIdentifier;
class PowerUpConfig;
class PowerUpDefinition;
class PowerUpCatalog;
// Only a config is declared for timed power-ups, with no definition or catalog beside it.
class TimedPowerUpConfig;
class InfiniteManaConfig;
class InfiniteManaDefinition;
using IAbilityConfig = AbilityConfig;
using IAbilityDefinition = AbilityDefinition;
using IAbilityAttributeIdentifier = AbilityAttributeIdentifier;
// Abilities alone have a short description beside the long one.
using IHasLocalizedDescriptions = AbilityConfig;
using IPowerUpConfig = PowerUpConfig;
using IPowerUpDefinition = PowerUpDefinition;
using IPowerUpCatalog = PowerUpCatalog;
using ITimedPowerUpConfig = TimedPowerUpConfig;
using IInfiniteManaConfig = InfiniteManaConfig;
using IInfiniteManaDefinition = InfiniteManaDefinition;

// Patrons and pests. `IPatronConfig`, `IPestCatalog` and the like belong to the shop floor, in Vellum.
class PatronConfig;
class PatronDefinition;
class PatronCatalog;
class PestConfig;
class PestDefinition;
class PestCatalog;
// From here on the patron and pest names take the plain `I` again. Only config, definition and
// catalog need `Bridge` to keep clear of the names in Vellum.
class PatronPerkConfig;
class PatronPerkDefinition;
class PatronRarityConfig;
// Has no alias, like the requirement configs of chapters, levels and fame.
class PatronRequirementConfig;
class PestEffectConfig;
class PestEffectDefinition;
class PestAttributeIdentifier;
class FriendshipTokenConfig;
class FriendshipTokenDefinition;
using IPatronConfigBridge = PatronConfig;
using IPatronDefinitionBridge = PatronDefinition;
using IPatronCatalogBridge = PatronCatalog;
using IPestConfigBridge = PestConfig;
using IPestDefinitionBridge = PestDefinition;
using IPestCatalogBridge = PestCatalog;
using IPatronPerkConfig = PatronPerkConfig;
using IPatronPerkDefinition = PatronPerkDefinition;
using IPatronRarityConfig = PatronRarityConfig;
using IPestEffectConfig = PestEffectConfig;
using IPestEffectDefinition = PestEffectDefinition;
using IPestAttributeIdentifier = PestAttributeIdentifier;
using IFriendshipTokenConfig = FriendshipTokenConfig;
using IFriendshipTokenDefinition = FriendshipTokenDefinition;

// Keepers and workers
class KeeperConfig;
class KeeperDefinition;
class KeeperCatalog;
class KeeperTalentConfig;
class KeeperTalentDefinition;
// Goes by three names, with `IWorkerConfig` and `IHasManaCost`. All are one type, so a cast
// between them changes nothing, and a test for `IHasManaCost` tells no more than that the object
// is a worker's config.
class WorkerConfig;
class WorkerDefinition;
class WorkerCatalog;
class WorkerAbilityConfig;
class WorkerAbilityDefinition;
using IKeeperConfig = KeeperConfig;
using IKeeperDefinition = KeeperDefinition;
using IKeeperCatalog = KeeperCatalog;
using IKeeperTalentConfig = KeeperTalentConfig;
using IKeeperTalentDefinition = KeeperTalentDefinition;
using IWorkerConfig = WorkerConfig;
using IWorkerDefinition = WorkerDefinition;
using IWorkerCatalog = WorkerCatalog;
using IWorkerAbilityConfig = WorkerAbilityConfig;
using IWorkerAbilityDefinition = WorkerAbilityDefinition;
// Workers alone cost mana to bring into a level.
using IHasManaCost = WorkerConfig;

// Parties
class PartyConfig;
class PartyDefinition;
class PartyCatalog;
class PartyLuckFactorConfig;
class PartyProbabilityConfig;
using IPartyConfig = PartyConfig;
using IPartyDefinition = PartyDefinition;
using IPartyCatalog = PartyCatalog;
using IPartyLuckFactorConfig = PartyLuckFactorConfig;
using IPartyProbabilityConfig = PartyProbabilityConfig;

// Tools, decorations and bundles
class ToolConfig;
class ToolDefinition;
class ToolCatalog;
class ToolAttributeIdentifier;
class DecorationConfig;
class DecorationDefinition;
class DecorationCatalog;
class DecorationAttributeIdentifier;
// Bundles have a config and a definition here but no catalog.
class BundleConfig;
class BundleDefinition;
using IToolConfig = ToolConfig;
using IToolDefinition = ToolDefinition;
using IToolCatalog = ToolCatalog;
using IToolAttributeIdentifier = ToolAttributeIdentifier;
using IDecorationConfig = DecorationConfig;
using IDecorationDefinition = DecorationDefinition;
using IDecorationCatalog = DecorationCatalog;
using IDecorationAttributeIdentifier = DecorationAttributeIdentifier;
using IBundleConfig = BundleConfig;
using IBundleDefinition = BundleDefinition;

// Daily content
class DailyFortuneTriggerConfig;
class DailyLoginTriggerConfig;
class DailyOfferTriggerConfig;
class DailyPartyTriggerConfig;
class FortuneDropTableConfig;
class DailyQuestConfig;
class DailyQuestDefinition;
class DailyQuestCatalog;
class EpicConfig;
class EpicDefinition;
// `GameContentConfig` returns this catalog under the bare name and includes the epics' header,
// which lies under Economy, only in its .cpp.
class EpicCatalog;
using IDailyFortuneTriggerConfig = DailyFortuneTriggerConfig;
using IDailyLoginTriggerConfig = DailyLoginTriggerConfig;
using IDailyOfferTriggerConfig = DailyOfferTriggerConfig;
using IDailyPartyTriggerConfig = DailyPartyTriggerConfig;
using IFortuneDropTableConfig = FortuneDropTableConfig;
using IDailyQuestConfig = DailyQuestConfig;
using IDailyQuestDefinition = DailyQuestDefinition;
using IDailyQuestCatalog = DailyQuestCatalog;
using IEpicConfig = EpicConfig;
using IEpicDefinition = EpicDefinition;
using IEpicCatalog = EpicCatalog;

// Tutorials and dialogue
class TutorialSequenceConfig;
class TutorialSequenceDefinition;
class TutorialSequenceCatalog;
class DialogueAssetCollectionConfig;
class DialogueAssetCollectionDefinition;
class DialogueAssetCollectionCatalog;
using ITutorialSequenceConfig = TutorialSequenceConfig;
using ITutorialSequenceDefinition = TutorialSequenceDefinition;
using ITutorialSequenceCatalog = TutorialSequenceCatalog;
using IDialogueAssetCollectionConfig = DialogueAssetCollectionConfig;
using IDialogueAssetCollectionDefinition = DialogueAssetCollectionDefinition;
using IDialogueAssetCollectionCatalog = DialogueAssetCollectionCatalog;

} // namespace Quill::FW2
