#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"
#include "FW2/Core/Level/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// A level that the player has reached, with the rewards granted for it.
struct PlayerLevelUpSequence {
    int level = 0;
    RewardList rewards;
};

/// A worker that has joined the staff.
struct WorkerUnlockSequence {
    Ref<IWorkerDefinition> worker;
};

/// A worker that has gained a level.
struct WorkerLevelUpSequence {
    Ref<IWorkerDefinition> worker;
};

/// What the player has gained in levels and staff, to be shown after a won level.
class LevelUpUISceneOptions final : public SceneOptionsOf<LevelUpUISceneOptions> {
public:
    static constexpr std::string_view ParamKey = "level_up_ui_options";

    const std::vector<PlayerLevelUpSequence>& PlayerLevelUps() const { return _playerLevelUps; }
    void SetPlayerLevelUps(std::vector<PlayerLevelUpSequence> levelUps) { _playerLevelUps = std::move(levelUps); }
    const std::vector<WorkerUnlockSequence>& WorkerUnlocks() const { return _workerUnlocks; }
    void SetWorkerUnlocks(std::vector<WorkerUnlockSequence> unlocks) { _workerUnlocks = std::move(unlocks); }
    const std::vector<WorkerLevelUpSequence>& WorkerLevelUps() const { return _workerLevelUps; }
    void SetWorkerLevelUps(std::vector<WorkerLevelUpSequence> levelUps) { _workerLevelUps = std::move(levelUps); }
    /// Runs once, just before the first window is filled.
    const Action<>& OpenSceneCallback() const { return _openSceneCallback; }
    void SetOpenSceneCallback(Action<> callback) { _openSceneCallback = std::move(callback); }
    /// Runs once, after the scene was asked to unload.
    const Action<>& CloseSceneCallback() const { return _closeSceneCallback; }
    void SetCloseSceneCallback(Action<> callback) { _closeSceneCallback = std::move(callback); }

private:
    std::vector<PlayerLevelUpSequence> _playerLevelUps;
    std::vector<WorkerUnlockSequence> _workerUnlocks;
    std::vector<WorkerLevelUpSequence> _workerLevelUps;
    Action<> _openSceneCallback;
    Action<> _closeSceneCallback;
};

/// What the results screen is told of a level that has ended.
///
/// It keeps the attempt's session, which a restart would otherwise discard while the screen still reads it.
class ResultsOptions final : public SceneOptionsOf<ResultsOptions> {
public:
    static constexpr std::string_view ParamKey = "results_options";

    explicit ResultsOptions(Ref<ILevelSession> session = nullptr);

    const Ref<ILevelSession>& Session() const { return _session; }
    const Ref<ILevelProgress>& LevelProgress() const { return _levelProgress; }
    void SetLevelProgress(const Ref<ILevelProgress>& progress) { _levelProgress = progress; }
    const Ref<ILevelResult>& LevelResult() const { return _levelResult; }
    void SetLevelResult(const Ref<ILevelResult>& result) { _levelResult = result; }
    /// Empty when there is nothing to show.
    const Ref<LevelUpUISceneOptions>& LevelUpUIOptions() const { return _levelUpUIOptions; }
    void SetLevelUpUIOptions(const Ref<LevelUpUISceneOptions>& options) { _levelUpUIOptions = options; }

private:
    Ref<ILevelSession> _session;
    Ref<ILevelProgress> _levelProgress;
    Ref<ILevelResult> _levelResult;
    Ref<LevelUpUISceneOptions> _levelUpUIOptions;
};

} // namespace Quill::FW2
