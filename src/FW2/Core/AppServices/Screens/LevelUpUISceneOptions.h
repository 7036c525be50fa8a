#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Rewards/RewardDefinition.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quill::FW2 {

/// A patron who has gained a level.
struct PatronLevelUpSequence {
    Ref<IPatronDefinitionBridge> patron;
};

/// A worker who has gained a level; the level reached is read from the worker's record as the window fills.
struct WorkerLevelUpSequence {
    Ref<IWorkerDefinition> worker;
};

/// A worker who has joined the staff.
struct WorkerUnlockSequence {
    Ref<IWorkerDefinition> worker;
};

/// A level that the player has reached, with the rewards granted for it.
struct PlayerLevelUpSequence {
    int level = 0;
    RewardList rewards;
};

/// A patron's skin that the player has just been given.
struct PatronSkinUnlockSequence {
    Ref<IPatronDefinitionBridge> patron;
    std::string skinKey;
};

/// A worker's skin that the player has just been given.
struct WorkerSkinUnlockSequence {
    Ref<IWorkerDefinition> worker;
    std::string skinKey;
};

using IPatronLevelUpSequence = PatronLevelUpSequence;
using IWorkerLevelUpSequence = WorkerLevelUpSequence;
using IWorkerUnlockSequence = WorkerUnlockSequence;
using IPlayerLevelUpSequence = PlayerLevelUpSequence;
using IPatronSkinUnlockSequence = PatronSkinUnlockSequence;
using IWorkerSkinUnlockSequence = WorkerSkinUnlockSequence;

/// One window of the character sequence; its kind chooses the window that shows it.
using CharacterSequence = std::variant<PatronLevelUpSequence, WorkerLevelUpSequence, WorkerUnlockSequence,
                                       PlayerLevelUpSequence, PatronSkinUnlockSequence, WorkerSkinUnlockSequence>;
using ICharacterSequence = CharacterSequence;

/// What the character sequence celebrates, grouped by kind.
///
/// The scene shows the groups in a fixed order, whatever order the opener filled them in: patron level-ups first and
/// skin unlocks last. Options without a single entry show nothing and never finish loading, so every opener makes
/// sure that it has one.
class LevelUpUISceneOptions final : public SceneOptionsOf<LevelUpUISceneOptions> {
public:
    static constexpr std::string_view ParamKey = "level_up_ui_options";
    static constexpr int OptionsIndex = 0;

    LevelUpUISceneOptions();
    ~LevelUpUISceneOptions() override;

    const std::vector<PatronLevelUpSequence>& PatronLevelUps() const { return _patronLevelUps; }
    void SetPatronLevelUps(std::vector<PatronLevelUpSequence> levelUps) { _patronLevelUps = std::move(levelUps); }
    const std::vector<WorkerLevelUpSequence>& WorkerLevelUps() const { return _workerLevelUps; }
    void SetWorkerLevelUps(std::vector<WorkerLevelUpSequence> levelUps) { _workerLevelUps = std::move(levelUps); }
    const std::vector<WorkerUnlockSequence>& WorkerUnlocks() const { return _workerUnlocks; }
    void SetWorkerUnlocks(std::vector<WorkerUnlockSequence> unlocks) { _workerUnlocks = std::move(unlocks); }
    const std::vector<PlayerLevelUpSequence>& PlayerLevelUps() const { return _playerLevelUps; }
    void SetPlayerLevelUps(std::vector<PlayerLevelUpSequence> levelUps) { _playerLevelUps = std::move(levelUps); }
    const std::vector<PatronSkinUnlockSequence>& PatronSkinUnlocks() const { return _patronSkinUnlocks; }
    void SetPatronSkinUnlocks(std::vector<PatronSkinUnlockSequence> unlocks) {
        _patronSkinUnlocks = std::move(unlocks);
    }
    const std::vector<WorkerSkinUnlockSequence>& WorkerSkinUnlocks() const { return _workerSkinUnlocks; }
    void SetWorkerSkinUnlocks(std::vector<WorkerSkinUnlockSequence> unlocks) {
        _workerSkinUnlocks = std::move(unlocks);
    }
    /// Runs once, just before the first window is filled.
    const Action<>& OpenSceneCallback() const { return _openSceneCallback; }
    void SetOpenSceneCallback(Action<> callback) { _openSceneCallback = std::move(callback); }
    /// Runs once, after the scene was asked to unload.
    const Action<>& CloseSceneCallback() const { return _closeSceneCallback; }
    void SetCloseSceneCallback(Action<> callback) { _closeSceneCallback = std::move(callback); }

    int UIParamsOptionsIndex() const override { return OptionsIndex; }

    /// Every entry, in the order the scene shows them.
    std::vector<CharacterSequence> Sequences() const;

private:
    std::vector<PatronLevelUpSequence> _patronLevelUps;
    std::vector<WorkerLevelUpSequence> _workerLevelUps;
    std::vector<WorkerUnlockSequence> _workerUnlocks;
    std::vector<PlayerLevelUpSequence> _playerLevelUps;
    std::vector<PatronSkinUnlockSequence> _patronSkinUnlocks;
    std::vector<WorkerSkinUnlockSequence> _workerSkinUnlocks;
    Action<> _openSceneCallback;
    Action<> _closeSceneCallback;
};

} // namespace Quill::FW2
