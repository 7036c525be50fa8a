/*
 * Answers what levels cost and grant, by passing each question to one of three `LevelTable`s with
 * a pointer to the number wanted. `Initialize` must run first: it pads the tables, adds up the
 * totals and builds the index that look-ups by level use. The overloads with two levels sum over a
 * range instead, and the "Total" ones read a sum stored in the entry.
 */
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"

namespace Quill::FW2 {

namespace {

// Takes the base that player and patron entries share, so one helper serves both. True means that
// the level exists, even if it grants nothing.
bool TryGetRewardsOf(const RewardsMixIn<PlayerLevelRewardDefinition>* entry, RewardList& rewards) {
    rewards = entry ? entry->Rewards() : RewardList();
    return entry != nullptr;
}

} // namespace

QUILL_REGISTER(GameProgressionConfig, DataConfigBase);
QUILL_REGISTER(GameProgressionConfigAsset, DataConfigAsset);

void GameProgressionConfig::Describe(TypeBuilder<GameProgressionConfig>& type) {
    // The initialised flag is left out, as it describes the loaded object and not its data.
    type.Field<&GameProgressionConfig::_version>("version")
        .Field<&GameProgressionConfig::_playerLevels>("playerLevels")
        .Field<&GameProgressionConfig::_playerXP>("playerXP")
        .Field<&GameProgressionConfig::_patronLevels>("patronLevels")
        .Field<&GameProgressionConfig::_workerLevels>("workerLevels")
        .Field<&GameProgressionConfig::_workerPP>("workerPP");
}

bool GameProgressionConfig::TryGetRequiredPlayerXP(int level, int& requiredXP) const {
    return _playerLevels.TryGet(&PlayerLevelConfig::requiredXP, level, requiredXP);
}

bool GameProgressionConfig::TryGetRequiredPlayerXP(int fromLevel, int toLevel, int& requiredXP) const {
    // Both ends are included, and an entry holds the cost of reaching its level. With costs of 0,
    // 100, 150 and 200 for levels 1 to 4, going from level 2 to 4 means asking for 3 to 4, which
    // gives 350.
    return _playerLevels.TrySum(&PlayerLevelConfig::requiredXP, fromLevel, toLevel, requiredXP);
}

bool GameProgressionConfig::TryGetTotalRequiredPlayerXP(int level, int& requiredXP) const {
    // The total includes the level's own cost: with costs of 0, 100 and 150, level 3 gives 250.
    return _playerLevels.TryGet(&PlayerLevelConfig::totalRequiredXP, level, requiredXP);
}

bool GameProgressionConfig::TryGetPlayerLevelRewards(int level, RewardList& rewards) const {
    return TryGetRewardsOf(_playerLevels.Find(level), rewards);
}

bool GameProgressionConfig::TryGetRequiredWorkerPP(int level, int& requiredPP) const {
    return _workerLevels.TryGet(&WorkerLevelConfig::requiredPP, level, requiredPP);
}

bool GameProgressionConfig::TryGetRequiredWorkerPP(int fromLevel, int toLevel, int& requiredPP) const {
    return _workerLevels.TrySum(&WorkerLevelConfig::requiredPP, fromLevel, toLevel, requiredPP);
}

bool GameProgressionConfig::TryGetTotalRequiredWorkerPP(int level, int& requiredPP) const {
    return _workerLevels.TryGet(&WorkerLevelConfig::totalRequiredPP, level, requiredPP);
}

bool GameProgressionConfig::TryGetRequiredPatronTokens(int level, int& requiredTokens) const {
    return _patronLevels.TryGet(&PatronLevelConfig::requiredTokens, level, requiredTokens);
}

bool GameProgressionConfig::TryGetRequiredPatronTokens(int fromLevel, int toLevel, int& requiredTokens) const {
    return _patronLevels.TrySum(&PatronLevelConfig::requiredTokens, fromLevel, toLevel, requiredTokens);
}

bool GameProgressionConfig::TryGetTotalRequiredPatronTokens(int level, int& requiredTokens) const {
    return _patronLevels.TryGet(&PatronLevelConfig::totalRequiredTokens, level, requiredTokens);
}

bool GameProgressionConfig::TryGetCoinCost(int level, int& coinCost) const {
    // A level that costs no coins succeeds here with 0, whereas the overload for a range fails
    // with -1 when its sum is 0.
    return _patronLevels.TryGet(&PatronLevelConfig::coinCost, level, coinCost);
}

bool GameProgressionConfig::TryGetCoinCost(int fromLevel, int toLevel, int& coinCost) const {
    return _patronLevels.TrySum(&PatronLevelConfig::coinCost, fromLevel, toLevel, coinCost);
}

bool GameProgressionConfig::TryGetTotalCoinCost(int level, int& coinCost) const {
    return _patronLevels.TryGet(&PatronLevelConfig::totalCointCost, level, coinCost);
}

bool GameProgressionConfig::TryGetPatronLevelRewards(int level, RewardList& rewards) const {
    return TryGetRewardsOf(_patronLevels.Find(level), rewards);
}

// Can run again, for instance after the player's range has changed: the index is rebuilt and the
// totals are assigned afresh, not added to the old ones.
void GameProgressionConfig::Initialize() {
    _playerLevels.Initialize();
    _workerLevels.Initialize();
    _patronLevels.Initialize();
    // Set last, so that true means all three tables are ready.
    _isInitialized = true;
}

} // namespace Quill::FW2
