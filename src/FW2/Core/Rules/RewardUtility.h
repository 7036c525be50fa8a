#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Economy/ContentRoles.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// What a feature hands on to be shown: how much of each thing was granted.
using RewardAmounts = OrderedMap<Ref<IRewardable>, float>;

/// Sums into the entry of the same reward. Nothing is ever filed under no reward.
void AddReward(RewardAmounts& rewards, const Ref<IRewardable>& reward, float amount);
void AddRewards(RewardAmounts& rewards, const RewardAmounts& added);

} // namespace Quill::FW2

namespace Quill::FW2::RewardUtility {

/// The one place where rewards are credited to the active save. Nothing here saves: the caller does, once it has
/// claimed all it wants. A claim says whether the reward was credited.
///
/// Coins need a season. Appetizers, fame, keys, a chapter's own mana and workers' points need a season and a chapter.

/// What a number of patron tokens is worth. Without a rate for them there is no reward.
struct Conversion {
    Ref<IRewardable> reward;
    float amount = 0.0f;
};

// These try the inventory, then the season, then the chapter. A ranged reward draws anew for each, and its
// `GeneratedQuantity` is then what was credited. Without a channel, it is the definition's own.
bool TryClaim(const Ref<IRewardDefinition>& definition, const Ref<ISeasonDefinition>& season = nullptr,
              const Ref<IChapterDefinition>& chapter = nullptr);
bool TryClaim(const Ref<IRewardDefinition>& definition, const IAcquisitionChannel* channel,
              const Ref<ISeasonDefinition>& season = nullptr, const Ref<IChapterDefinition>& chapter = nullptr);

// Each of these tries one place only: the inventory, the season's coins, or the chapter.
bool TryClaim(const Ref<IRewardable>& rewardable, int quantity, const IAcquisitionChannel* channel);
bool TryClaim(const Ref<IRewardable>& rewardable, int quantity, const IAcquisitionChannel* channel,
              const Ref<ISeasonDefinition>& season);
bool TryClaim(const Ref<IRewardable>& rewardable, int quantity, const IAcquisitionChannel* channel,
              const Ref<ISeasonDefinition>& season, const Ref<IChapterDefinition>& chapter);

/// The tokens that claiming `patron` gives now a player who has her already: the duplicate's tokens, as many as her
/// gauge takes. 0 for a patron not had yet, and for one at her highest level, whose tokens come as what they convert
/// to. Changes nothing, so that a screen can say what a claim will give.
int PreviewDuplicatePatronTokens(const Ref<IRewardable>& patron);

/// Changes nothing: for showing a conversion, or for claiming it in another way.
Conversion PreviewTokenConversion(int quantity);
/// Also credits the result. When that cannot be done there is no reward.
Conversion ConvertTokens(int quantity);
/// Converts those of the bundles that the inventory holds, and removes them. When there is no reward they stay.
Conversion ConvertTokens(const std::vector<Ref<IFriendshipTokenData>>& tokens);

} // namespace Quill::FW2::RewardUtility
