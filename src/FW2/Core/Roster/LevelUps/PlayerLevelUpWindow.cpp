/*
 * Shows a level the player has reached, together with the first reward of that level.
 * InitializeData classifies the reward, switches on the container that suits it and then starts
 * ShowReward, which reads the containers' active state to decide between a title text and a reward
 * frame. The frame loads in a routine, while the level, the feedback and the callback follow
 * without waiting for it. Frames made for one level are remembered and destroyed when the next
 * reward is shown.
 */
#include "FW2/Core/Roster/LevelUps/PlayerLevelUpWindow.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Rewards/CollectibleRewardConfigs.h"
#include "FW2/Core/Economy/Rewards/ResourceRewardConfigs.h"
#include "FW2/Core/Economy/Rewards/RewardConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Rewards/Popup/RewardItemFrame.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(PlayerLevelUpWindow, BaseBehaviour);

void PlayerLevelUpWindow::Describe(TypeBuilder<PlayerLevelUpWindow>& type) {
    type.Field<&PlayerLevelUpWindow::_playerLevelText>("playerLevelText")
        .Field<&PlayerLevelUpWindow::_titleRewardText>("titleRewardText")
        .Field<&PlayerLevelUpWindow::_rewardItemContainer>("rewardItemContainer")
        .Field<&PlayerLevelUpWindow::_rewardTitleContainer>("rewardTitleContainer")
        .Field<&PlayerLevelUpWindow::_mmfFeedback>("mmfFeedback")
        .Field<&PlayerLevelUpWindow::_rewardItemFramePrefab>("rewardItemFramePrefab")
        .Method<&PlayerLevelUpWindow::SetTextWidth>("SetTextWidth")
        .Method<&PlayerLevelUpWindow::ResetState>("ResetState")
        .Method<&PlayerLevelUpWindow::CloseWindow>("CloseWindow");
}

PlayerLevelUpWindow::PlayerLevelUpWindow() = default;
PlayerLevelUpWindow::~PlayerLevelUpWindow() = default;

namespace {

/// What the reward gives: the level's reward is granted as it stands, so a drawn quantity is the one to show.
int QuantityOf(const Ref<IRewardDefinition>& reward) {
    return reward->GeneratedQuantity() >= 1 ? reward->GeneratedQuantity() : reward->Quantity();
}

} // namespace

void PlayerLevelUpWindow::InitializeData(const PlayerLevelUpSequence& sequence, const Action<>& callback) {
    // Only the level's first reward is shown.
    if (!sequence.rewards.empty() && sequence.rewards.front()) {
        const Ref<IRewardDefinition>& reward = sequence.rewards.front();
        // Called once and its answer kept, because the check also publishes avatars and gems; a
        // second call would announce the reward twice.
        const bool isTitle = RewardDefinitionChecker(reward);
        if (_rewardItemContainer) {
            _rewardItemContainer->SetActive(!isTitle);
        }
        if (_rewardTitleContainer) {
            _rewardTitleContainer->SetActive(isTitle);
        }
        // Has to come after the containers are switched, since ShowReward picks its branch by
        // which of them is active.
        InitializeRewardItems(reward);
    }
    SetPlayerLevel(sequence.level);
    if (_mmfFeedback) {
        _mmfFeedback->SetActive(true);
    }
    callback.InvokeIfSet();
}

bool PlayerLevelUpWindow::RewardDefinitionChecker(const Ref<IRewardDefinition>& reward) {
    const Ref<IRewardConfig> config = reward ? reward->Config() : nullptr;
    if (!config) {
        return false;
    }
    // Titles leave before the announcement below, so no reward event is published for them.
    if (config.Is<PlayerTitleRewardConfig>()) {
        return true;
    }
    if (config.Is<PlayerAvatarRewardConfig>() || config.Is<GemRewardConfig>()) {
        OnPlayerLevelUpReward announced;
        announced.rewardDefinition = reward;
        announced.resourceKey = config->Key();
        // The same quantity as in the frame, so the announced amount matches the one on show.
        announced.resourceQuantity = QuantityOf(reward);
        GameSessionEventBroadcaster::Publish(announced);
    }
    return false;
}

void PlayerLevelUpWindow::InitializeRewardItems(const Ref<IRewardDefinition>& rewardDefinition) {
    StartRoutine(ShowReward(rewardDefinition));
}

// The reward is taken by value because the routine goes on after its caller has returned.
Routine PlayerLevelUpWindow::ShowReward(Ref<IRewardDefinition> reward) {
    // Clears the previous level's frame first, also when the new reward is a title and makes no
    // object of its own.
    for (const Handle<SceneObject>& shown : _instantiatedRewards) {
        Destroy(shown);
    }
    _instantiatedRewards.clear();
    if (_rewardItemContainer && _rewardItemContainer->IsActiveSelf()) {
        const Handle<SceneObject> frameObject =
            co_await _rewardItemFramePrefab.InstantiateAsync({.parent = _rewardItemContainer});
        const Handle<RewardItemFrame> frame = frameObject ? frameObject->GetComponent<RewardItemFrame>() : nullptr;
        if (!frame) {
            co_return;
        }
        frame->Initialize(reward->Config()->Content(), static_cast<float>(QuantityOf(reward)), nullptr, false);
        frame->SetToStatic();
        frameObject->GetTransform()->SetLocalScale(Vec3(0.9f, 0.9f, 0.0f));
        // Remembered so that the next call can destroy it.
        _instantiatedRewards.push_back(frameObject);
        co_return;
    }
    if (_rewardTitleContainer && _rewardTitleContainer->IsActiveSelf()) {
        _rewardConfig = reward->Config();
        const std::string name = _rewardConfig->DisplayName();
        if (_titleRewardText) {
            // A title without a display name falls back to its quantity as a figure, so the label
            // is not left blank.
            _titleRewardText->SetText(name.empty() ? AmountText::Figure(QuantityOf(reward)) : name);
        }
    }
}

void PlayerLevelUpWindow::SetPlayerLevel(int playerLevel) {
    if (_playerLevelText) {
        _playerLevelText->SetText(Format("{0}", playerLevel));
    }
}

void PlayerLevelUpWindow::SetTextWidth(const Handle<SceneObject>& label) {
    // A null label, or one without a Text component, is left as it is.
    if (const Handle<Text> text = label ? label->GetComponent<Text>() : nullptr) {
        text->ResizeToPreferredWidth();
    }
}

void PlayerLevelUpWindow::ResetState() {
    // Switched off together with the window, so that the next InitializeData turns the feedback on
    // afresh.
    SetShown(_mmfFeedback, false);
    GetObject()->SetActive(false);
}

// Only publishes the event; the window itself is hidden by ResetState.
void PlayerLevelUpWindow::CloseWindow() {
    GameSessionEventBroadcaster::Publish(OnLevelUpRewardClaimed{});
}

} // namespace Quill::FW2
