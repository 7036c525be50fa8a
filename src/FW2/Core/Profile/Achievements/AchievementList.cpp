/*
 * Works out where a player stands in a tiered achievement from two inputs, `progress` and the
 * ordered tier targets. `GetCurrentAchievementIndex` picks the tier, and the target, fraction,
 * trophy count, platform ids and save key all follow from that pick. Nothing is cached, so a new
 * `progress` shows in the next call.
 */
#include "FW2/Core/Profile/Achievements/AchievementList.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(AchievementList::FW2SubAchievements, Object);
QUILL_REGISTER(AchievementList::FW2AchievementListItem, Object);
QUILL_REGISTER(AchievementList, Asset);

void AchievementList::FW2SubAchievements::Describe(TypeBuilder<FW2SubAchievements>& type) {
    using Self = FW2SubAchievements;
    type.Field<&Self::saveKey>("saveKey")
        .Field<&Self::medalLevel>("medalLevel")
        .Field<&Self::name>("name")
        .Field<&Self::googlePlayId>("googlePlayId")
        .Field<&Self::appleId>("appleId")
        .Field<&Self::target>("target");
}

void AchievementList::FW2AchievementListItem::Describe(TypeBuilder<FW2AchievementListItem>& type) {
    using Self = FW2AchievementListItem;
    type.Field<&Self::internalId>("internalId")
        .Field<&Self::analyticsID>("analyticsID")
        .Field<&Self::statTracked>("statTracked")
        .Field<&Self::progress>("progress")
        .Field<&Self::subAchievements>("subAchievements");
}

int AchievementList::FW2AchievementListItem::GetCurrentAchievementIndex() const {
    const int last = static_cast<int>(subAchievements.size()) - 1;
    // Stops before the last tier, which is the answer when no earlier one fits. With targets 10,
    // 50 and 100, a progress of 10 gives index 1, as a target that is met exactly counts as
    // reached.
    for (int index = 0; index < last; ++index) {
        if (subAchievements[index]->target > progress) {
            return index;
        }
    }
    // Without tiers `last` is -1; the 0 returned then is no valid index, and `CurrentTier` throws
    // on it.
    return std::max(last, 0);
}

const AchievementList::FW2SubAchievements& AchievementList::FW2AchievementListItem::CurrentTier() const {
    return *At(subAchievements, GetCurrentAchievementIndex());
}

int AchievementList::FW2AchievementListItem::Target() const {
    return CurrentTier().target;
}

float AchievementList::FW2AchievementListItem::CurrentFraction() const {
    // Not capped: 150 towards a last target of 100 gives 1.5.
    return static_cast<float>(progress) / static_cast<float>(std::max(1, Target()));
}

int AchievementList::FW2AchievementListItem::GetCurrentTrophyCount() const {
    // The index equals the number of tiers already passed; the extra one counts the last tier.
    // With targets 10, 50 and 100, progress 60 gives 2 and progress 100 gives 3.
    return GetCurrentAchievementIndex() + (CurrentFraction() >= 1.0f ? 1 : 0);
}

std::string AchievementList::FW2AchievementListItem::GooglePlayId() const {
    return CurrentTier().googlePlayId;
}

std::string AchievementList::FW2AchievementListItem::AppleId() const {
    return CurrentTier().appleId;
}

std::uint16_t AchievementList::FW2AchievementListItem::SaveKey() const {
    // Keeps the low 16 bits, so a key of 65536 would come out as 0.
    return static_cast<std::uint16_t>(CurrentTier().saveKey);
}

void AchievementList::Describe(TypeBuilder<AchievementList>& type) {
    type.Field<&AchievementList::_achievements>("achievements");
}

} // namespace Quill::FW2
