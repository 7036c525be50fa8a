#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Time/DateTime.h"
#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <string_view>

namespace Quill::Engine {
class Canvas;
class FeedbackPlayer;
class LocalizedText;
class Text;
} // namespace Quill::Engine

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class DailyLoginSceneOptions;
class DailyRewardsContainer;
class ResourceIndicator;
class RewardPopup;

/// Finds the daily-login trigger of the game and the player's record of it: what both views of the calendar start from.
bool TryGetDailyLoginTrigger(const Ref<IGameConfig>& gameConfig, const Ref<IPlayerSaveData>& playerData,
                             Ref<DailyLoginTriggerConfig>& config, Ref<DailyLoginTriggerData>& data);

/// The daily-login calendar: a card for each day, a larger one for the day that can be claimed now, a mark on the days
/// already claimed and a countdown to the next day. Each showing offers one claim, which grants that day's rewards,
/// saves, and hands them to the reward popup.
class DailyLoginUIView final : public UICanvasView, public virtual IUIResolver {
public:
    static constexpr std::string_view ComponentsGroupLabel = "Components";
    static constexpr std::string_view ResourceBarsGroupLabel = "Resource Bars";
    static constexpr std::string_view DataGroupLabel = "Data";

    static void Describe(TypeBuilder<DailyLoginUIView>& type);

    using Click = Ref<UIButtonClickEvent>;

    const Ref<IGameConfig>& GameConfig();
    const Ref<IPlayerSaveData>& PlayerSaveData();

    Task<> InitializeData();
    void SetClaimedOnPast();
    void UpdateCountdown(TimeSpan timeRemaining);
    Routine Countdown(DateTime nextUnlock);
    void OnClaim(const Click& click);
    void CheckReward(int claimIndex);
    void SetCameraCanvas(const Ref<DailyLoginSceneOptions>& options);
    void DismissView(const Action<>& dismissed = nullptr);
    void CloseDailyLogin();
    void OnPopUpExit();

    /// Whether the cards have been made and the content is shown.
    bool IsReady() const { return _isReady; }

private:
    void OnAwake() override;
    void OnDisable() override;
    void OnDestroy() override;

    GameSessionCache _session;
    Handle<Text> _countdownText;
    Handle<LocalizedText> _dayCountText;
    Handle<DailyRewardsContainer> _dayRewardContainer;
    Handle<SceneObject> _dailyUIHolder;
    Handle<RewardPopup> _rewardPopUp;
    Handle<ResourceIndicator> _gemIndicator;
    Handle<ResourceIndicator> _shindigIndicator;
    Handle<ResourceIndicator> _potluckIndicator;
    Handle<ResourceIndicator> _manaIndicator;
    Handle<ResourceIndicator> _prestigeIndicator;
    int _rewardCount = 0;
    Handle<FeedbackPlayer> _closePopUp;
    Handle<Canvas> _dailyLoginCanvas;
    Handle<UIView> _rootView;
    Subscriptions _sequenceDisposables;
    Ref<DailyLoginTriggerConfig> _triggerConfig;
    Ref<DailyLoginTriggerData> _triggerData;
    Ref<ITriggerDefinition> _triggerDefinition;
    RoutineHandle _countdownRoutine;
    /// One claim for each showing, however fast the taps.
    bool _hasClaimed = false;
    bool _isReady = false;
};

/// Queues the daily-login popup on the pop-up stack as soon as it is made. Whatever makes it decides that a day is due.
class DailyLoginRewardsItemView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DailyLoginRewardsItemView>& type);

private:
    void OnAwake() override;

    AssetReference _template;
    Ref<IGameConfig> _gameConfig;
    Ref<DailyLoginTriggerConfig> _triggerConfig;
    Ref<DailyLoginTriggerData> _triggerData;
    Ref<IPlayerSaveData> _playerSaveData;
};

} // namespace Quill::FW2
