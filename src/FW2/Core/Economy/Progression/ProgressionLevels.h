#pragma once

#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"

#include <string>

namespace Quill::FW2 {

// An entry says what it takes to reach its level from the one below. Its table fills in the level and the totals.

/// One level of the player.
struct PlayerLevelConfig : RewardsMixIn<PlayerLevelRewardDefinition> {
    static void Describe(TypeBuilder<PlayerLevelConfig>& type);

    PlayerLevelConfig Repeated() const;
    void AddUp(const PlayerLevelConfig& below) { totalRequiredXP = below.totalRequiredXP + requiredXP; }
    std::string ToString() const;

    int requiredXP = 0;
    int level = 0;
    int totalRequiredXP = 0;
};

/// One level of a worker.
struct WorkerLevelConfig {
    static void Describe(TypeBuilder<WorkerLevelConfig>& type);

    WorkerLevelConfig Repeated() const { return {.requiredPP = requiredPP}; }
    void AddUp(const WorkerLevelConfig& below) { totalRequiredPP = below.totalRequiredPP + requiredPP; }
    std::string ToString() const;

    int requiredPP = 0;
    int level = 0;
    int totalRequiredPP = 0;
};

/// One level of a patron.
struct PatronLevelConfig : RewardsMixIn<PlayerLevelRewardDefinition> {
    static void Describe(TypeBuilder<PatronLevelConfig>& type);

    PatronLevelConfig Repeated() const;
    void AddUp(const PatronLevelConfig& below);
    std::string ToString() const;

    int requiredTokens = 0;
    int coinCost = 0;
    int level = 0;
    int totalRequiredTokens = 0;
    int totalCointCost = 0;
};

} // namespace Quill::FW2
