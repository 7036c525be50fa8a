#include "FW2/Core/Roster/LevelUps/OnPlayerExpEventResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Level/Gameplay/ResultsOptions.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Core/Rules/RewardUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(OnPlayerExpEventResponder, BaseBehaviour);

namespace {

/// Every level that the experience reaches, with the rewards that could be claimed for it. Levels without rewards
/// are gained all the same, but make no entry: the table answers with an empty list for a level that it pads out.
std::vector<PlayerLevelUpSequence> LevelUp() {
    std::vector<PlayerLevelUpSequence> levelUps;
    Ref<ISeasonDefinition> season;
    Ref<IChapterDefinition> chapter;
    Ref<IGameConfig> gameConfig;
    Ref<IPlayerSaveData> playerData;
    if (!GameSessionUtility::GetLastVisitedSeasonDefinition(season) ||
        !GameSessionUtility::GetLastVisitedChapterDefinition(chapter) ||
        !GameSessionUtility::GetAndInitialize(gameConfig, playerData)) {
        return levelUps;
    }
    const Ref<GameProgressionConfig> progression = gameConfig->Progression();
    while (playerData->LevelUp(progression)) {
        RewardList rewards;
        if (!progression->TryGetPlayerLevelRewards(playerData->Level(), rewards) || rewards.empty()) {
            continue;
        }
        RewardList claimed;
        for (const Ref<IRewardDefinition>& reward : rewards) {
            if (RewardUtility::TryClaim(reward, season, chapter)) {
                claimed.push_back(reward);
            }
        }
        levelUps.push_back({.level = playerData->Level(), .rewards = std::move(claimed)});
    }
    return levelUps;
}

} // namespace

void OnPlayerExpEventResponder::Describe(TypeBuilder<OnPlayerExpEventResponder>& /*type*/) {}

void OnPlayerExpEventResponder::OnFirstFrame() {
    _disposables += PlayerDataEventBroadcaster::Subscribe<OnPlayerExpEventData>(
        this, [this](const OnPlayerExpEventData& signal) { OnPlayerExp(signal); });
}

void OnPlayerExpEventResponder::OnPlayerExp(const OnPlayerExpEventData& signal) const {
    std::vector<PlayerLevelUpSequence> levelUps = LevelUp();
    // Without a season or a chapter to claim in, nothing is gained, and the caller still hears that it is over.
    Action<> present = [levelUps = std::move(levelUps), onEnd = signal.onEndCallback] {
        if (levelUps.empty()) {
            onEnd.InvokeIfSet();
            return;
        }
        GameSessionUtility::SaveToDiskAsync();
        const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
        options->SetPlayerLevelUps(levelUps);
        options->SetCloseSceneCallback(onEnd);
        CharacterSequenceSceneController::LoadScene(options, {});
    };
    if (signal.waitForAnimation) {
        signal.waitForAnimation(std::move(present));
    } else {
        present();
    }
}

} // namespace Quill::FW2
