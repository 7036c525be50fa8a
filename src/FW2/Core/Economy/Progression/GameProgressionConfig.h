/*
 * Keeps three separate level tables, for player, patrons and workers, together with the XP and PP
 * definitions. Most methods forward to a table; those that return a bool report failure that way
 * and set the number to -1 or the rewards to an empty list. Only the player's range can be changed
 * from code.
 */
#pragma once

#include "FW2/Core/Economy/Progression/LevelTable.h"
#include "FW2/Core/Economy/Progression/ProgressionLevels.h"

#include <string>

namespace Quill::FW2 {

/// The level tables of the player, the patrons and the workers. `LevelTable` has the rules of the look-ups.
class GameProgressionConfig : public DataConfigBase, public virtual IInitializable {
public:
    static void Describe(TypeBuilder<GameProgressionConfig>& type);

    const std::string& Version() const { return _version; }

    int MinPlayerLevel() const { return _playerLevels.Min(); }
    // Only stores the bound, as does `SetMaxPlayerLevel`. Entries are numbered and indexed in
    // `Initialize`, so set the range before it, or run it again.
    void SetMinPlayerLevel(int level) { _playerLevels.SetMin(level); }
    int MaxPlayerLevel() const { return _playerLevels.Max(); }
    void SetMaxPlayerLevel(int level) { _playerLevels.SetMax(level); }
    const Ref<PlayerXPDefinition>& PlayerXP() const { return _playerXP; }
    bool TryGetRequiredPlayerXP(int level, int& requiredXP) const;
    // Sums positions in the list, not level numbers; the two agree only while the lowest level is
    // 1.
    bool TryGetRequiredPlayerXP(int fromLevel, int toLevel, int& requiredXP) const;
    bool TryGetTotalRequiredPlayerXP(int level, int& requiredXP) const;
    bool TryGetPlayerLevelRewards(int level, RewardList& rewards) const;

    int MinWorkerLevel() const { return _workerLevels.Min(); }
    int MaxWorkerLevel() const { return _workerLevels.Max(); }
    const Ref<WorkerPPDefinition>& WorkerPP() const { return _workerPP; }
    bool TryGetRequiredWorkerPP(int level, int& requiredPP) const;
    bool TryGetRequiredWorkerPP(int fromLevel, int toLevel, int& requiredPP) const;
    bool TryGetTotalRequiredWorkerPP(int level, int& requiredPP) const;

    int MinPatronLevel() const { return _patronLevels.Min(); }
    int MaxPatronLevel() const { return _patronLevels.Max(); }
    bool TryGetRequiredPatronTokens(int level, int& requiredTokens) const;
    bool TryGetRequiredPatronTokens(int fromLevel, int toLevel, int& requiredTokens) const;
    bool TryGetTotalRequiredPatronTokens(int level, int& requiredTokens) const;
    bool TryGetCoinCost(int level, int& coinCost) const;
    bool TryGetCoinCost(int fromLevel, int toLevel, int& coinCost) const;
    bool TryGetTotalCoinCost(int level, int& coinCost) const;
    bool TryGetPatronLevelRewards(int level, RewardList& rewards) const;

    // Look-ups do not test this themselves; before `Initialize`, those for a single level fail.
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;

private:
    std::string _version;
    // The highest level unless the data's "max" says otherwise. With levels 1 to 50 and 30 entries
    // listed, levels 31 to 50 repeat the cost of level 30, but not its rewards.
    LevelTable<PlayerLevelConfig> _playerLevels{50};
    Ref<PlayerXPDefinition> _playerXP;
    LevelTable<PatronLevelConfig> _patronLevels{10};
    LevelTable<WorkerLevelConfig> _workerLevels{10};
    Ref<WorkerPPDefinition> _workerPP;
    bool _isInitialized = false;
};

using GameProgressionConfigAsset = DataConfigAssetBase<GameProgressionConfig>;

} // namespace Quill::FW2
