#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "FW2/Core/AppServices/Screens/LevelUpUISceneOptions.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

#include <vector>

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The window of a level the player has reached, with the first of its rewards: a title by name, anything else in a
/// reward frame. Avatars and gems are announced, so that the rewards fly to their counters once they are claimed.
class PlayerLevelUpWindow final : public BaseBehaviour, public virtual IUIResolver {
public:
    using OnPlayerLevelUpReward = FW2::OnPlayerLevelUpReward;
    using OnLevelUpRewardClaimed = FW2::OnLevelUpRewardClaimed;

    static void Describe(TypeBuilder<PlayerLevelUpWindow>& type);

    PlayerLevelUpWindow();
    ~PlayerLevelUpWindow() override;

    /// Returns at once; the reward's frame loads in the background.
    void InitializeData(const PlayerLevelUpSequence& sequence, const Action<>& callback);
    /// True for a title; announces an avatar or gems.
    bool RewardDefinitionChecker(const Ref<IRewardDefinition>& reward);
    void InitializeRewardItems(const Ref<IRewardDefinition>& rewardDefinition);
    void SetPlayerLevel(int playerLevel);
    /// Makes the object's rectangle as wide as its text wants to be.
    void SetTextWidth(const Handle<SceneObject>& label);
    void ResetState();
    /// Announces that the level's rewards were claimed.
    void CloseWindow();

private:
    Routine ShowReward(Ref<IRewardDefinition> reward);

    Handle<Text> _playerLevelText;
    Handle<Text> _titleRewardText;
    Handle<SceneObject> _rewardItemContainer;
    Handle<SceneObject> _rewardTitleContainer;
    Handle<SceneObject> _mmfFeedback;
    AssetReference _rewardItemFramePrefab;
    std::vector<Handle<SceneObject>> _instantiatedRewards;
    Ref<IRewardConfig> _rewardConfig;
};

} // namespace Quill::FW2
