/*
 * Maps the level entries to data and supplies what `LevelTable` needs to pad and total them. Only
 * costs and rewards are loaded; the level number and the totals are worked out by the table.
 */
#include "FW2/Core/Economy/Progression/ProgressionLevels.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

void PlayerLevelConfig::Describe(TypeBuilder<PlayerLevelConfig>& type) {
    type.Base<RewardsMixIn>().Field<&PlayerLevelConfig::requiredXP>("requiredXP");
}

PlayerLevelConfig PlayerLevelConfig::Repeated() const {
    PlayerLevelConfig next;
    // Rewards are not copied, so a padded level costs the same as the last listed one but grants
    // nothing.
    next.requiredXP = requiredXP;
    return next;
}

std::string PlayerLevelConfig::ToString() const {
    // The second number is the running total: "[3] 150/250 XP".
    return Format("[{0}] {1}/{2} XP", level, requiredXP, totalRequiredXP);
}

void WorkerLevelConfig::Describe(TypeBuilder<WorkerLevelConfig>& type) {
    type.Field<&WorkerLevelConfig::requiredPP>("requiredPP");
}

std::string WorkerLevelConfig::ToString() const {
    return Format("[{0}] {1}/{2} PP", level, requiredPP, totalRequiredPP);
}

void PatronLevelConfig::Describe(TypeBuilder<PatronLevelConfig>& type) {
    type.Base<RewardsMixIn>()
        .Field<&PatronLevelConfig::requiredTokens>("requiredTokens")
        .Field<&PatronLevelConfig::coinCost>("coinCost");
}

PatronLevelConfig PatronLevelConfig::Repeated() const {
    PatronLevelConfig next;
    next.requiredTokens = requiredTokens;
    next.coinCost = coinCost;
    return next;
}

void PatronLevelConfig::AddUp(const PatronLevelConfig& below) {
    // `below` must already have its totals, so entries are added up from the lowest. If it totals
    // 5 tokens and this level needs 10, the result is 15.
    totalRequiredTokens = below.totalRequiredTokens + requiredTokens;
    totalCointCost = below.totalCointCost + coinCost;
}

std::string PatronLevelConfig::ToString() const {
    return Format("[{0}] {1}/{2} Tokens | {3}/{4} Coins", level, requiredTokens, totalRequiredTokens, coinCost,
                  totalCointCost);
}

} // namespace Quill::FW2
