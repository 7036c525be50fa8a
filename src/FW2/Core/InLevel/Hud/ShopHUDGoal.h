#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

#include <vector>

namespace Quill::Engine {
class CountToEffect;
class FeedbackPlayer;
class ProgressBar;
} // namespace Quill::Engine

namespace Quill::FW2 {

class GoalAssetReferenceList;
class ResourceAnimatorTarget;

/// One group of effects for each goal type, of which only the level's goal shows.
class ShopHUDGoalFX final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShopHUDGoalFX>& type);

    void InitializeGoalFX(Constants::GoalType goalType);
    void DisableAllGroups();
    void ActivateByIndex(int index);

private:
    std::vector<Handle<SceneObject>> _goalFX;
};

/// The goal bar: the level's goal, the score towards it as a counting number, and a bar that fills.
class ShopHUDGoal final : public IdentifiableGameSceneBehaviour {
public:
    /// How full the bar is at a score of nothing.
    static constexpr float MIN_BAR_PERCENT_OFFSET = 0.1f;

    static void Describe(TypeBuilder<ShopHUDGoal>& type);

    Constants::GoalType CurrentGoalType() const { return _currentGoalType; }
    int CurrentGoalValue() const { return _currentGoalValue; }

    void OnInitialized(const Handle<GameSceneController>& sceneController);
    void SetGoal();
    /// Shows the attempt's score on the next frame.
    void RefreshGoal();
    void UpdateValue(int newValue);
    void SetCurrentValue(int value) { UpdateValue(value); }
    void SetMaxValue(int value) { _goalMaxValue = value; }
    Task<> InstantiateIcon(AssetReference icon, Handle<Transform> parent);
    void OnBarMovementIncreasingStop();
    void OnGameRestarting(const Handle<VenueGameplayController>& controller);

private:
    void OnAwake() override;
    void OnDestroy() override;
    Routine RefreshNextFrame();
    void CountTo(int value);

    Handle<Engine::ProgressBar> _goalProgressBar;
    Handle<Engine::FeedbackPlayer> _goalCounterFeedback;
    Handle<Transform> _goalIconRoot;
    Handle<ResourceAnimatorTarget> _goalResourceTarget;
    Handle<ShopHUDGoalFX> _goalFX;
    Handle<GoalAssetReferenceList> _goalAssetRefs;
    Event<> _onGoalReached;
    Event<> _onResetState;

    OrderedMap<Constants::GoalType, AssetReference> _goalAssetRefsDictionary;
    RoutineHandle _refreshRoutine;
    Handle<Engine::CountToEffect> _goalCounter;
    Handle<FW2::LevelDirector> _levelDirector;
    Ref<ILevelVariant> _levelVariant;
    int _goalMaxValue = 0;
    Constants::GoalType _currentGoalType = Constants::GoalType::Earnings;
    int _currentGoalValue = 0;
};

} // namespace Quill::FW2
