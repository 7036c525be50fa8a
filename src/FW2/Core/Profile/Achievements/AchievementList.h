#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Enum.h"
#include "FW2/Fwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// The medal of an achievement's tier.
enum class MedalStatus { Bronze = 0, Silver = 1, Gold = 2 };
QUILL_ENUM(MedalStatus, Bronze, Silver, Gold);

/// The statistic that an achievement follows.
enum class StatTracked { VenueSpend = 0, StarsCollected = 1, FWLevel = 2, UnfullfilledPatron = 3 };
QUILL_ENUM(StatTracked, VenueSpend, StarsCollected, FWLevel, UnfullfilledPatron);

/// Tiered achievements, each following one statistic through tiers of growing targets, with a medal and the
/// platforms' achievement ids for each tier.
class AchievementList final : public Asset {
public:
    /// One tier of an achievement.
    class FW2SubAchievements final : public virtual Object {
    public:
        static void Describe(TypeBuilder<FW2SubAchievements>& type);

        /// Written as a number from 0 to 65535; `FW2AchievementListItem::SaveKey` gives it as one.
        int saveKey = 0;
        MedalStatus medalLevel = MedalStatus::Bronze;
        std::string name;
        std::string googlePlayId;
        std::string appleId;
        int target = 0;
    };

    /// One achievement: the statistic it follows, its value now, and its tiers in rising order of target.
    class FW2AchievementListItem final : public virtual Object {
    public:
        static void Describe(TypeBuilder<FW2AchievementListItem>& type);

        /// The first tier whose target is still ahead; the last once every one is reached.
        int GetCurrentAchievementIndex() const;
        int Progress() const { return progress; }
        int Target() const;
        /// How far the current tier is reached, from 0; a target of 0 counts as 1.
        float CurrentFraction() const;
        /// The tiers reached.
        int GetCurrentTrophyCount() const;
        std::string GooglePlayId() const;
        std::string AppleId() const;
        std::uint16_t SaveKey() const;

        std::string internalId;
        std::string analyticsID;
        StatTracked statTracked = StatTracked::VenueSpend;
        int progress = 0;
        std::vector<Ref<FW2SubAchievements>> subAchievements;

    private:
        /// Throws `OutOfRangeError` for an achievement without tiers.
        const FW2SubAchievements& CurrentTier() const;
    };

    static void Describe(TypeBuilder<AchievementList>& type);

    const std::vector<Ref<FW2AchievementListItem>>& Achievements() const { return _achievements; }

private:
    std::vector<Ref<FW2AchievementListItem>> _achievements;
};

} // namespace Quill::FW2
