/*
 * Lists, for each kind of content, the roles that an `AssetType` can ask a skin for. `AssetType`
 * takes its id from an enumerator's number and its name from the enumerator's name, which is also
 * the text that content holds. Reordering therefore changes ids, and renaming breaks the reading
 * of existing content. Each `QUILL_ENUM` line repeats the members of the enumeration above it and
 * must be kept in step with it.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Fwd.h"

namespace Quill::FW2::Constants {

// The roles in which each kind of content is shown. A skin has an asset for each role.

enum class CharacterAssetType { Gameplay, Portrait, Dialogue };
QUILL_ENUM(CharacterAssetType, Gameplay, Portrait, Dialogue);

// Rewards, bundles and packs reach only `Portrait`; the converters in AssetType.cpp yield no other
// role.
enum class PatronAssetType { Gameplay, Portrait, View, SkinThumbnail };
QUILL_ENUM(PatronAssetType, Gameplay, Portrait, View, SkinThumbnail);

enum class WorkerAssetType { View, Portrait, Dialogue, Spirit, Gameplay, SkinThumbnail };
QUILL_ENUM(WorkerAssetType, View, Portrait, Dialogue, Spirit, Gameplay, SkinThumbnail);

enum class PestAssetType { Gameplay, View };
QUILL_ENUM(PestAssetType, Gameplay, View);

// `PriceIcon` and `Animated` have no reward role that maps to them, so they have to be asked for
// directly.
enum class ResourceAssetType { RewardIcon, ResultsRewardIcon, DailyRewardIcon, PriceIcon, FlierIcon, Animated };
QUILL_ENUM(ResourceAssetType, RewardIcon, ResultsRewardIcon, DailyRewardIcon, PriceIcon, FlierIcon, Animated);

enum class AbilityAssetType { Gameplay, Icon, GameplayVFX };
QUILL_ENUM(AbilityAssetType, Gameplay, Icon, GameplayVFX);

// The numbers do not line up with those of `RewardAssetType`, so a cast cannot replace
// `ToPowerUpAssetType`: `RankRewardIcon` is 0 and would become `DailyRewardIcon`, while the
// converter gives `ChestRewardIcon`.
enum class PowerUpAssetType { DailyRewardIcon, FlierIcon, ChestRewardIcon };
QUILL_ENUM(PowerUpAssetType, DailyRewardIcon, FlierIcon, ChestRewardIcon);

enum class RewardAssetType { RankRewardIcon, ChestRewardIcon, ResultRewardIcon, DailyLoginRewardIcon, FlierRewardIcon };
QUILL_ENUM(RewardAssetType, RankRewardIcon, ChestRewardIcon, ResultRewardIcon, DailyLoginRewardIcon, FlierRewardIcon);

// `Detail` has no patron counterpart, so `ToPatronAssetType` throws for it.
enum class BundledContentAssetType { Thumbnail, Detail };
QUILL_ENUM(BundledContentAssetType, Thumbnail, Detail);

// Has the same members as `BundledContentAssetType`, but as a type of its own it selects its own
// overload of `ToPatronAssetType`.
enum class PackedContentAssetType { Thumbnail, Detail };
QUILL_ENUM(PackedContentAssetType, Thumbnail, Detail);

enum class ChapterAssetType { Shop, Hub, ChapterSelect, ItemAtlas, Affinity, VenueIcon };
QUILL_ENUM(ChapterAssetType, Shop, Hub, ChapterSelect, ItemAtlas, Affinity, VenueIcon);

enum class SeasonAssetType { Continent, ChapterSelect };
QUILL_ENUM(SeasonAssetType, Continent, ChapterSelect);

enum class KeeperAssetType { Portrait, Hub };
QUILL_ENUM(KeeperAssetType, Portrait, Hub);

enum class ItemAssetType { UI, World, Gameplay, View };
QUILL_ENUM(ItemAssetType, UI, World, Gameplay, View);

// One of the two axes of a tool's asset type. With the scene first and the level second,
// "Gameplay.Level2" reads as the pair 1 and 2.
enum class ToolAssetSceneType { Universal, Gameplay, Selection };
QUILL_ENUM(ToolAssetSceneType, Universal, Gameplay, Selection);

// `Universal` takes 0, so the number of each other member equals its level.
enum class ToolAssetLevelType { Universal, Level1, Level2, Level3 };
QUILL_ENUM(ToolAssetLevelType, Universal, Level1, Level2, Level3);

enum class DecorationAssetType { Hub, Icon };
QUILL_ENUM(DecorationAssetType, Hub, Icon);

enum class StructureAssetType { Overworld, Selection };
QUILL_ENUM(StructureAssetType, Overworld, Selection);

enum class AttributeAssetType { Icon };
QUILL_ENUM(AttributeAssetType, Icon);

enum class StoreListingAssetType { Display };
QUILL_ENUM(StoreListingAssetType, Display);

enum class OfferAssetType { Icon };
QUILL_ENUM(OfferAssetType, Icon);

enum class LevelMutatorAssetType { Gameplay, Icon };
QUILL_ENUM(LevelMutatorAssetType, Gameplay, Icon);

/// An offer of content has no assets of its own.
enum class ContentOfferAssetType {};

} // namespace Quill::FW2::Constants
