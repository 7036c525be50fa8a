#pragma once

#include "Engine/Scene/Transform.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/Channels.h"

#include <cstdint>
#include <string>

/// What the player buys, earns and changes between levels. Quests count most of it.
namespace Quill::FW2 {

class TaskTier;

/// Names a tool of a chapter.
struct ToolEventData : GameSessionSignal {
    Ref<IChapterDefinition> chapterDefinition;
    Ref<IToolDefinition> definition;

    Ref<IChapterConfig> ChapterConfig() const;
    Ref<IToolConfig> Config() const;
};

struct OnToolUpgraded : ToolEventData {};

/// A tool was at work for so long.
struct OnToolActivatedDurationEnded : ToolEventData {
    std::int64_t durationInSeconds = 0;
    Ref<IToolConfig> toolConfig;
};

// Nothing publishes these so far.
struct IOnToolUpgradedToMax : ToolEventData {};
struct IOnToolActivatedDurationStarted : ToolEventData {};

/// Names a decoration of a chapter.
struct DecorationEventData : GameSessionSignal {
    Ref<IChapterDefinition> chapterDefinition;
    Ref<IChapterConfig> chapterConfig;
    Ref<IDecorationDefinition> definition;

    Ref<IDecorationConfig> Config() const;
};

struct OnDecorationOwned : DecorationEventData {};
struct OnDecorationUnlocked : DecorationEventData {};

struct OnCoinSpent : ICoinEventData {
    std::int64_t coinAmount = 0;
};

/// What every coin spender publishes. Signals are delivered by their exact type, so it is the record the quests hear.
using CoinSpentEventBroadcaster = OnCoinSpent;

/// Names a quest and one of its tiers.
struct IQuestEventData : GameSessionSignal {
    Ref<IQuestDefinition> questDefinition;
    Ref<TaskTier> tier;
};

/// A tier's reward was claimed.
struct OnVenueQuestCompleted : IQuestEventData {};

/// Names the party that was hosted.
struct IPartyHostEventData : GameSessionSignal {
    Ref<IPartyConfig> partyConfig;
};

struct OnPartyHosted : IPartyHostEventData {};

/// One of the rewards for the player's new level.
struct OnPlayerLevelUpReward : GameSessionSignal {
    std::string resourceKey;
    int resourceQuantity = 0;
    Ref<IRewardDefinition> rewardDefinition;
};

/// Asks for a resource to fly from there to its counter.
struct OnResourceBurst : GameSessionSignal {
    std::string resourceKey;
    int resourceQuantity = 0;
    Ref<IRewardDefinition> rewardDefinition;
    Handle<Transform> originTransform;
    /// Gets the object that was spawned.
    Action<Handle<SceneObject>> callback;
};

struct OnLevelUpRewardClaimed : GameSessionSignal {};
struct OnChestOpened : IRewardEventData {};
struct OnChestRewardsUnpacked : IRewardEventData {};
struct OnEpicClaimedEventData : IEpicListEventData {};
struct OnAvatarChangedEventData : IProfileEventData {};
struct OnBadgeChangedEventData : IProfileEventData {};
struct OnTitleChangedEventData : IProfileEventData {};

using IToolEventData = ToolEventData;
using IOnToolUpgraded = OnToolUpgraded;
using IOnToolActivatedDurationEnded = OnToolActivatedDurationEnded;
using IDecorationEventData = DecorationEventData;
using IOnDecorationOwned = OnDecorationOwned;
using IOnDecorationUnlocked = OnDecorationUnlocked;
using IOnCoinSpent = OnCoinSpent;
using IOnVenueQuestCompleted = OnVenueQuestCompleted;
using IOnPartyHosted = OnPartyHosted;
using IPlayerLevelUpRewardEventData = OnPlayerLevelUpReward;
using IResourceBurstEventData = OnResourceBurst;
using IOnLevelUpRewardClaimed = OnLevelUpRewardClaimed;
using IOnChestOpened = OnChestOpened;
using IOnChestRewardsUnpacked = OnChestRewardsUnpacked;
using IOnEpicClaimedEventData = OnEpicClaimedEventData;
using IOnAvatarChangedEventData = OnAvatarChangedEventData;
using IOnBadgeChangedEventData = OnBadgeChangedEventData;
using IOnTitleChangedEventData = OnTitleChangedEventData;

} // namespace Quill::FW2
