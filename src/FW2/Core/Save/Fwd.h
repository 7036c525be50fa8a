/*
 * Declares the save records without defining them, and gives most of them interface-style names
 * that are plain aliases. A header that only mentions a record by reference or pointer can include
 * this instead of the full definition. Code that calls a member, derives from a record or converts
 * it to its base needs the defining header, because an incomplete class shows neither its members
 * nor its bases. Two aliases of one class are one type to the compiler, so they can't tell
 * overloads, specializations or casts apart.
 */
#pragma once

#include "FW2/Core/Config/Fwd.h"

namespace Quill::FW2 {

// An interface with one implementer, or with one base that all its implementers share, is that class under another
// name.

// The bases
class BaseVersionedMessagePackMap;
// Both IGameAssetData and IGameResourceData are this class. A cast to either succeeds for the same
// objects, so it can't be used to ask whether a record is an asset or a resource.
class KeyedVersionedMessagePackMap;
class AcquirableResourceData;
class ClaimableResourceData;
// Six aliases share this class: two for countable things, and one each for player, chapter, patron
// and worker resources. A parameter typed IPatronResourceData therefore takes a worker's resource
// without a compile error, and the alias serves the reader only.
class CountableResourceData;
class ConsumableResourceData;
// Unlike the aliased names around it, this one and the next are classes in their own right, so a
// cast to one of them is a real question about the object.
class IAcquirableData;
class IClaimableData;
// Has three further names at the end of the header, for game, countable and consumable resources.
// All of them give the same collection type, so choosing the consumable name doesn't narrow what
// the collection may hold.
class IHasGameResourceDataCollection;
using IGameAssetData = KeyedVersionedMessagePackMap;
using IGameResourceData = KeyedVersionedMessagePackMap;
using IAcquirableResourceData = AcquirableResourceData;
using IClaimableResourceData = ClaimableResourceData;
using ICountableData = CountableResourceData;
using ICountableResourceData = CountableResourceData;
using IConsumableData = ConsumableResourceData;
using IConsumableResourceData = ConsumableResourceData;

// Every resource is countable. Which kinds a list can store is up to its union, which stands beside the kinds.
using IPlayerResourceData = CountableResourceData;
using IChapterResourceData = CountableResourceData;
using IPatronResourceData = CountableResourceData;
using IWorkerResourceData = CountableResourceData;

// The lists that hold records of several classes
class RecordUnion;

// Whole files
class PlayerSaveData;
class PlayerSaveMeta;
// IHasDataVersion is this very class, not a holder of it. Whatever is passed under that name must
// be a PlayerSaveDataVersion or derive from it.
class PlayerSaveDataVersion;
// Keeps its interface name as a real class, with no alias to a concrete record.
class IPlayerSaveDataPreset;
class ApplicationGameStateData;
class AudioSettingsData;
class BugReportData;
using IPlayerSaveData = PlayerSaveData;
using IPlayerSaveDataVersion = PlayerSaveDataVersion;
using IHasDataVersion = PlayerSaveDataVersion;

// The branches of a save
class PlayerAdModuleSaveData;
class PlayerEventsData;
// Stands behind nine IHas... names as well as its own alias, from season coins and unpackable
// assets to patrons, workers, keepers and profile items. Moving one of these collections to
// another record means changing its alias, and then each use that relied on reaching the rest of
// the inventory through it.
class PlayerInventoryData;
class PlayerLedgerData;
class PlayerOnboardingData;
class PlayerPreferenceData;
class PlayerProfileData;
// Also the holder of seasons, epics and leaderboards under their IHas... names. Chapters are one
// step further down: IHasChapterDataCollection is SeasonSaveData.
class PlayerProgressData;
class PlayerSessionData;
class PlayerTrackingData;
// IHasTriggerDataCollection is this record, while the daily quests belong to one trigger,
// DailyQuestTriggerData.
class PlayerTriggersData;
class PlayerTransactionData;
class EventSaveData;
class PlayerUpgradeData;
using IPlayerAdModuleData = PlayerAdModuleSaveData;
using IPlayerEventsData = PlayerEventsData;
using IPlayerInventoryData = PlayerInventoryData;
using IPlayerLedgerData = PlayerLedgerData;
using IPlayerOnboardingData = PlayerOnboardingData;
using IPlayerPreferenceData = PlayerPreferenceData;
using IPlayerProfileData = PlayerProfileData;
using IPlayerProgressData = PlayerProgressData;
using IPlayerSessionData = PlayerSessionData;
using IPlayerTrackingData = PlayerTrackingData;
using IPlayerTriggersData = PlayerTriggersData;
using IPlayerTransactionData = PlayerTransactionData;
using IEventSaveData = EventSaveData;

// Resources
class AppetizerData;
class BoosterData;
class CoinData;
class EventTicketData;
class GemData;
class IncentivizedAdTicketData;
class LuckFactorData;
class ManaData;
class PartyVoucherData;
// IXPData and IPlayerXPData are both this class.
class PlayerXPData;
class PrestigeMedalData;
// A class apart from AppetizerData, as ChapterManaData is from ManaData. The short names
// IAppetizerData and IManaData mean the ones without a chapter, so a chapter's resource needs its
// longer name.
class ChapterAppetizerData;
// Here the short name does mean the chapter's class: IFameData is ChapterFameData, and IKeyData is
// ChapterKeyData.
class ChapterFameData;
class ChapterKeyData;
class ChapterManaData;
using IAppetizerData = AppetizerData;
using IBoosterData = BoosterData;
using ICoinData = CoinData;
using IEventTicketData = EventTicketData;
using IGemData = GemData;
using IIncentivizedAdTicketData = IncentivizedAdTicketData;
using ILuckFactorData = LuckFactorData;
using IManaData = ManaData;
using IPartyVoucherData = PartyVoucherData;
using IPlayerXPData = PlayerXPData;
using IPrestigeMedalData = PrestigeMedalData;
using IChapterAppetizerData = ChapterAppetizerData;
using IChapterFameData = ChapterFameData;
using IChapterKeyData = ChapterKeyData;
using IChapterManaData = ChapterManaData;
using IXPData = PlayerXPData;
using IFameData = ChapterFameData;
using IKeyData = ChapterKeyData;

// Profile items and unpackable assets
class PlayerAvatarData;
class PlayerBadgeData;
class PlayerTitleData;
class UnpackableAssetData;
// Shares its section with UnpackableAssetData, which answers to both IUnpackableAssetData and
// IUnpackableData.
class ChestData;
class FriendshipTokenData;
class PowerUpData;
class TimedPowerUpData;
class InfiniteManaData;
using IPlayerAvatarData = PlayerAvatarData;
using IPlayerBadgeData = PlayerBadgeData;
using IPlayerTitleData = PlayerTitleData;
using IUnpackableAssetData = UnpackableAssetData;
using IChestData = ChestData;
using IFriendshipTokenData = FriendshipTokenData;
using IPowerUpData = PowerUpData;
using ITimedPowerUpData = TimedPowerUpData;
using IInfiniteManaData = InfiniteManaData;
using IUnpackableData = UnpackableAssetData;

// Progress
class SeasonSaveData;
// Holds seven collections under IHas... names: decorations, levels, quests, stories, tools,
// structures and ranks. It is also IRankableSaveData, so code written against "rankable" records
// accepts chapters and nothing unrelated to them.
class ChapterSaveData;
class ChapterLoadoutData;
class ChapterSessionData;
class ChapterTrackingData;
// The star and score kinds below have aliases of their own, so they stay distinct types, unlike
// the many names of a chapter.
class LevelSaveData;
class StarLevelSaveData;
class ScoreLevelSaveData;
class ChapterStandardLevelData;
class ChapterBonusLevelData;
class StorySaveData;
class ChapterStoryData;
class RankSaveData;
class LeaderboardSaveData;
using ISeasonSaveData = SeasonSaveData;
using IChapterSaveData = ChapterSaveData;
// Each collection has one record that holds it.
using IHasSeasonDataCollection = PlayerProgressData;
using IHasChapterDataCollection = SeasonSaveData;
using IHasDecorationDataCollection = ChapterSaveData;
using IChapterLoadoutData = ChapterLoadoutData;
using IChapterSessionData = ChapterSessionData;
using IChapterTrackingData = ChapterTrackingData;
using ILevelSaveData = LevelSaveData;
using IStarLevelSaveData = StarLevelSaveData;
using IScoreLevelSaveData = ScoreLevelSaveData;
using IChapterStandardLevelData = ChapterStandardLevelData;
using IChapterBonusLevelData = ChapterBonusLevelData;
using IStorySaveData = StorySaveData;
using IChapterStoryData = ChapterStoryData;
using IRankSaveData = RankSaveData;
using ILeaderboardSaveData = LeaderboardSaveData;
using IRankableSaveData = ChapterSaveData;

// Tasks
class TaskSaveData;
class TaskTierSaveData;
class QuestSaveData;
class ChapterQuestSaveData;
class EpicSaveData;
class DailyQuestSaveData;
using ITaskSaveData = TaskSaveData;
using ITaskTierData = TaskTierSaveData;
using IQuestSaveData = QuestSaveData;
using IChapterQuestData = ChapterQuestSaveData;
using IEpicSaveData = EpicSaveData;
using IDailyQuestData = DailyQuestSaveData;

// Characters
class PatronSaveData;
class PatronLoadoutData;
class PatronSkinData;
class PatronPerkData;
// IHasPatronTokens, the name for the holder of these, is PatronSaveData itself.
class PatronTokenData;
class PatronLoyaltyData;
class WorkerSaveData;
class WorkerLoadoutData;
class WorkerSkinData;
class WorkerAbilityData;
class WorkerPPData;
class KeeperSaveData;
class KeeperLoadoutData;
class KeeperSkinData;
class KeeperTalentData;
using IPatronSaveData = PatronSaveData;
using IPatronLoadoutData = PatronLoadoutData;
using IPatronSkinData = PatronSkinData;
using IPatronPerkData = PatronPerkData;
using IPatronTokenData = PatronTokenData;
using IPatronLoyaltyData = PatronLoyaltyData;
using IWorkerSaveData = WorkerSaveData;
using IWorkerLoadoutData = WorkerLoadoutData;
using IWorkerSkinData = WorkerSkinData;
using IWorkerAbilityData = WorkerAbilityData;
using IWorkerPPData = WorkerPPData;
using IKeeperSaveData = KeeperSaveData;
using IKeeperLoadoutData = KeeperLoadoutData;
using IKeeperSkinData = KeeperSkinData;
using IKeeperTalentData = KeeperTalentData;
using IHasPatronTokens = PatronSaveData;

// A venue's furnishings
class ToolSaveData;
class ToolLoadoutData;
class ToolSkinData;
// IHasDecorationDataCollection is declared with the progress records, apart from the tool and
// structure look-ups at the end, yet all three are ChapterSaveData.
class DecorationSaveData;
class DecorationLoadoutData;
class DecorationSkinData;
class StructureSaveData;
class StructureLoadoutData;
class StructureSkinData;
using IToolSaveData = ToolSaveData;
using IToolLoadoutData = ToolLoadoutData;
using IToolSkinData = ToolSkinData;
using IDecorationSaveData = DecorationSaveData;
using IDecorationLoadoutData = DecorationLoadoutData;
using IDecorationSkinData = DecorationSkinData;
using IStructureSaveData = StructureSaveData;
using IStructureLoadoutData = StructureLoadoutData;
using IStructureSkinData = StructureSkinData;

// Scheduled triggers
class ScheduledTriggerData;
class DailyFortuneTriggerData;
class DailyLoginTriggerData;
class DailyOfferTriggerData;
class DailyPartyTriggerData;
// Doubles as IHasDailyQuestDataCollection, so the daily quests are reached through their trigger
// and not through a chapter, as other quests are.
class DailyQuestTriggerData;
class WeeklyChestTriggerData;
class ReturningPlayerTriggerData;
class InfiniteManaTriggerData;
class ManaRefillTriggerData;
// A new trigger kind needs its class here before its alias below, since an alias can only name a
// class that is already declared.
class IncentivizedAdAllowanceTriggerData;
using ITriggerData = ScheduledTriggerData;
using IDailyFortuneTriggerData = DailyFortuneTriggerData;
using IDailyLoginTriggerData = DailyLoginTriggerData;
using IDailyOfferTriggerData = DailyOfferTriggerData;
using IDailyPartyTriggerData = DailyPartyTriggerData;
using IDailyQuestTriggerData = DailyQuestTriggerData;
using IWeeklyChestTriggerData = WeeklyChestTriggerData;
using IReturningPlayerTriggerData = ReturningPlayerTriggerData;
using IInfiniteManaTriggerData = InfiniteManaTriggerData;
using IManaRefillTriggerData = ManaRefillTriggerData;
using IIncentivizedAdAllowanceTriggerData = IncentivizedAdAllowanceTriggerData;

// The collections that a record holds, each named for what it holds. A kind of record is found by the name of its
// kind (`GetPatron`, `TryGetLevel`); `KeyedList` and `NumberedList` give the look-ups by key and by number.
using IHasGameResourceData = IHasGameResourceDataCollection;
using IHasCountableResourceData = IHasGameResourceDataCollection;
using IHasConsumableResourceData = IHasGameResourceDataCollection;
using IHasSeasonBasedCoins = PlayerInventoryData;
using IHasUnpackableAssetCollection = PlayerInventoryData;
using IHasGameAssetDataCollection = PlayerInventoryData;
using IHasPatronDataCollection = PlayerInventoryData;
using IHasWorkerDataCollection = PlayerInventoryData;
using IHasKeeperDataCollection = PlayerInventoryData;
using IHasPlayerAvatarDataCollection = PlayerInventoryData;
using IHasPlayerBadgeDataCollection = PlayerInventoryData;
using IHasPlayerTitleDataCollection = PlayerInventoryData;
using IHasEpicDataCollection = PlayerProgressData;
using IHasLeaderboardDataCollection = PlayerProgressData;
using IHasLevelDataCollection = ChapterSaveData;
using IHasQuestDataCollection = ChapterSaveData;
using IHasStoryDataCollection = ChapterSaveData;
using IHasToolDataCollection = ChapterSaveData;
using IHasStructureDataCollection = ChapterSaveData;
using IHasRankDataCollection = ChapterSaveData;
using IHasDailyQuestDataCollection = DailyQuestTriggerData;
using IHasTriggerDataCollection = PlayerTriggersData;

} // namespace Quill::FW2
