/*
 * Shows progress towards the level's goal as a bar, a counter, an icon and a group of effects
 * chosen by goal type. OnInitialized reads the level variant, SetGoal dresses the display from it,
 * and RefreshGoal fetches the session's score one frame later. Scores then go through UpdateValue,
 * which moves the bar and counts from the last shown value to the new one. That last value,
 * _currentGoalValue, is shared by the counting methods and by the check for a reached goal, so it
 * has to be updated after the counter has taken its range.
 */
#include "FW2/Core/InLevel/Hud/ShopHUDGoal.h"

#include "Engine/Animation/Feedback/CountToEffect.h"
#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Feedback/ProgressBar.h"
#include "Engine/Core/Enum.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/InLevel/Hud/AssetReferenceTables.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimatorTarget.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ShopHUDGoalFX, BaseBehaviour);
QUILL_REGISTER(ShopHUDGoal, IdentifiableGameSceneBehaviour);

void ShopHUDGoalFX::Describe(TypeBuilder<ShopHUDGoalFX>& type) {
    type.Field<&ShopHUDGoalFX::_goalFX>("goalFX")
        .Method<&ShopHUDGoalFX::InitializeGoalFX>("InitializeGoalFX")
        .Method<&ShopHUDGoalFX::DisableAllGroups>("DisableAllGroups")
        .Method<&ShopHUDGoalFX::ActivateByIndex>("ActivateByIndex");
}

void ShopHUDGoalFX::InitializeGoalFX(Constants::GoalType goalType) {
    DisableAllGroups();
    // The enum's numeric value is the index into _goalFX, so the groups must be listed in the
    // order of the goal types.
    ActivateByIndex(static_cast<int>(goalType));
}

void ShopHUDGoalFX::DisableAllGroups() {
    for (const Handle<SceneObject>& group : _goalFX) {
        if (group) {
            group->SetActive(false);
        }
    }
}

void ShopHUDGoalFX::ActivateByIndex(int index) {
    // A goal type without a group, or with an empty slot, shows no effects; the other groups have
    // already been switched off.
    if (index < 0 || index >= static_cast<int>(_goalFX.size()) || !_goalFX[index]) {
        return;
    }
    _goalFX[index]->SetActive(true);
}

void ShopHUDGoal::Describe(TypeBuilder<ShopHUDGoal>& type) {
    using Self = ShopHUDGoal;
    type.Field<&Self::_goalProgressBar>("goalProgressBar")
        .Field<&Self::_goalCounterFeedback>("goalCounterFeedback")
        .Field<&Self::_goalIconRoot>("goalIconRoot")
        .Field<&Self::_goalResourceTarget>("goalResourceTarget")
        .Field<&Self::_goalFX>("goalFX")
        .Field<&Self::_goalAssetRefs>("goalAssetRefs")
        .Field<&Self::_onGoalReached>("onGoalReached")
        .Field<&Self::_onResetState>("onResetState")
        .Method<&Self::OnInitialized>("OnInitialized")
        .Method<&Self::SetGoal>("SetGoal")
        .Method<&Self::RefreshGoal>("RefreshGoal")
        .Method<&Self::UpdateValue>("UpdateValue")
        .Method<&Self::SetCurrentValue>("SetCurrentValue")
        .Method<&Self::SetMaxValue>("SetMaxValue")
        .Method<&Self::OnBarMovementIncreasingStop>("OnBarMovementIncreasingStop")
        .Method<&Self::OnGameRestarting>("OnGameRestarting");
}

// Prepares the icon table that SetGoal searches. The counter is taken from the feedback player
// unless one is already set.
void ShopHUDGoal::OnAwake() {
    if (_goalAssetRefs) {
        _goalAssetRefsDictionary = _goalAssetRefs->GetDictionary();
    }
    if (!_goalCounter && _goalCounterFeedback) {
        _goalCounter = _goalCounterFeedback->FindEffect<CountToEffect>();
    }
}

void ShopHUDGoal::OnDestroy() {
    // A refresh may still be waiting for its frame, so it is stopped before the base class tears
    // down.
    _refreshRoutine.Stop();
    IdentifiableGameSceneBehaviour::OnDestroy();
}

// Works in two steps: the goal itself needs just the level variant, while the score needs the
// director. Without a gameplay controller the goal is still shown, but no score is fetched.
void ShopHUDGoal::OnInitialized(const Handle<GameSceneController>& sceneController) {
    const Handle<VenueGameplaySceneController> gameplayScene = sceneController.As<VenueGameplaySceneController>();
    const Ref<VenueGameplayOptions> options = gameplayScene ? gameplayScene->GetOptions() : nullptr;
    _levelVariant = options ? options->LevelVariant() : nullptr;
    // Must follow the assignment of the variant, as SetGoal returns at once without one.
    SetGoal();
    const Handle<VenueGameplayController> gameplay = VenueGameplayController::FindIn(sceneController);
    if (!gameplay) {
        return;
    }
    _levelDirector = gameplay->LevelDirector();
    RefreshGoal();
}

void ShopHUDGoal::SetGoal() {
    if (!_levelVariant) {
        return;
    }
    _currentGoalType = _levelVariant->GoalType();
    if (_goalProgressBar) {
        // The bar starts at a small fixed offset, set directly and not animated.
        _goalProgressBar->SetProgress(MIN_BAR_PERCENT_OFFSET);
    }
    _goalMaxValue = _levelVariant->GoalValue();
    if (_goalIconRoot) {
        // Existing icons are cleared first, so setting the goal again does not pile a new icon on
        // the old one.
        for (const Handle<SceneObject>& child : _goalIconRoot->GetObject()->Children()) {
            Destroy(child);
        }
        const AssetReference* icon = _goalAssetRefsDictionary.Find(_currentGoalType);
        // A goal type missing from the table leaves the root without an icon.
        if (icon) {
            InstantiateIcon(*icon, _goalIconRoot);
        }
    }
    if (_goalResourceTarget) {
        // Resources that fly to the goal's name land on the bar.
        _goalResourceTarget->AddGroupID(
            DescribeEnum(_currentGoalType).NameOf(static_cast<std::int64_t>(_currentGoalType)));
    }
    if (_goalFX) {
        _goalFX->InitializeGoalFX(_currentGoalType);
    }
}

// Both parameters are held by value, so they remain valid while the load is pending. A null parent
// falls back to this object.
Task<> ShopHUDGoal::InstantiateIcon(AssetReference icon, Handle<Transform> parent) {
    if (!icon.IsSet()) {
        co_return;
    }
    co_await icon.InstantiateAsync({.parent = parent ? parent->GetObject() : GetObject()});
}

void ShopHUDGoal::RefreshGoal() {
    // Stopping the pending routine first merges repeated calls: three refreshes within one frame
    // lead to a single score update.
    _refreshRoutine.Stop();
    _refreshRoutine = StartRoutine(RefreshNextFrame());
}

Routine ShopHUDGoal::RefreshNextFrame() {
    // The score is read one frame after the request, so it includes changes made during the rest
    // of the current frame.
    co_await NextFrame();
    const Handle<LevelSession> session = _levelDirector ? _levelDirector->RootSession() : nullptr;
    if (session && session->Result()) {
        UpdateValue(session->Result()->GoalScore());
    }
}

void ShopHUDGoal::UpdateValue(int newValue) {
    // An unchanged score returns early, so the counter's feedback does not replay for nothing.
    if (newValue == _currentGoalValue) {
        return;
    }
    // A full bar stays full, whatever the score does afterwards.
    if (_goalProgressBar && _goalProgressBar->Progress() < 1.0f) {
        // A goal of 0 is divided as 1 to avoid a division by zero, so a score of 1 already fills
        // the bar. With a goal of 200, a score of 50 moves it to 0.25, and 250 is capped at 1.
        const float divisor = _goalMaxValue == 0 ? 1.0f : static_cast<float>(_goalMaxValue);
        _goalProgressBar->MoveTo(std::min(1.0f, static_cast<float>(newValue) / divisor));
    }
    if (_goalCounter) {
        // The range starts at the value shown so far, which is why _currentGoalValue is not
        // overwritten until the end of the method.
        _goalCounter->SetRange(_currentGoalValue, newValue);
    }
    if (_goalCounterFeedback) {
        _goalCounterFeedback->Play();
    }
    _currentGoalValue = newValue;
}

// Judges by the stored score and not by the bar's position, so a stop on the way to the goal
// raises nothing. The event is raised on each call made while the score is at or above the goal.
void ShopHUDGoal::OnBarMovementIncreasingStop() {
    if (_currentGoalValue >= _goalMaxValue) {
        _onGoalReached.Raise();
    }
}

// Goes around UpdateValue on purpose of the reset: that method does not move a full bar, whereas
// SetProgress here puts it back at the starting offset from any position.
void ShopHUDGoal::OnGameRestarting(const Handle<VenueGameplayController>&) {
    CountTo(0);
    if (_goalProgressBar) {
        _goalProgressBar->SetProgress(MIN_BAR_PERCENT_OFFSET);
    }
    _onResetState.Raise();
}

// Counts without touching the bar and without the check for an unchanged value, so a restart at a
// score of 0 plays the feedback too.
void ShopHUDGoal::CountTo(int value) {
    if (_goalCounter) {
        _goalCounter->SetRange(_currentGoalValue, value);
    }
    if (_goalCounterFeedback) {
        _goalCounterFeedback->Play();
    }
    _currentGoalValue = value;
}

} // namespace Quill::FW2
