#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

#include <string>

namespace Quill::Engine {
class FeedbackPlayer;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class LevelLimitController;
class LimitAssetReferenceList;

/// Warns the player, once and then more urgently, that the level's time is running out.
class ShopHUDTimerWarning final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShopHUDTimerWarning>& type);

    /// The whole time of the level, in seconds; it clears the warnings.
    void SetDuration(float duration);
    void UpdateTime(float remainingTime);
    /// No warning comes after the goal is reached, until the next reset.
    void GoalReached();
    void ResetWarning();
    void IntensifyFeedback();

private:
    bool _useFlatThreshold = false;
    float _warningThreshold = 0.25f;
    float _flatTimeThreshold = 10.0f;
    Handle<Engine::FeedbackPlayer> _warningFeedback;
    Handle<Engine::FeedbackPlayer> _stopWarningFeedback;

    float _durationInverse = 0.0f;
    bool _goalReached = false;
    bool _warningTriggered = false;
    bool _intensifyTriggered = false;
};

/// The limit counter of the display: the seconds or patrons left, the icon of the limit's kind, and the shop's closing.
class ShopHUDLimit final : public GameSceneBehaviour {
public:
    static void Describe(TypeBuilder<ShopHUDLimit>& type);

    void OnInitialized(const Handle<GameSceneController>& sceneController);
    void OnGameStarted(const Handle<VenueGameplayController>& controller);
    void OnGameRestart(const Handle<VenueGameplayController>&) {}
    void OnGameRestarting(const Handle<VenueGameplayController>& controller);
    void OnLimitValueChanged(const std::string& value);
    void OnLimitReached();

private:
    void OnAwake() override;
    void OnDestroy() override { _levelLimitDisposables.Clear(); }
    Task<> InstantiateIcon(AssetReference icon);
    std::string CounterText() const;

    Handle<Transform> _limitIconRoot;
    Handle<Transform> _limitContainer;
    Handle<Transform> _closeSign;
    Handle<ShopHUDTimerWarning> _timerWarning;
    Handle<LimitAssetReferenceList> _limitAssetRefList;
    Handle<Engine::Text> _counter;
    Event<> _onShopClosed;

    OrderedMap<Constants::LimitType, AssetReference> _limitAssetRefsDictionary;
    Subscriptions _levelLimitDisposables;
    Handle<LevelLimitController> _levelLimitController;
    Vec3 _limitContainerInitialPos{};
    Vec3 _closeSignInitialPos{};
    bool _isTimeLimit = false;
};

} // namespace Quill::FW2
