/*
 * Keeps the level's limit on screen: a counter, an icon for the kind of limit, and a warning as
 * time runs out. ShopHUDLimit looks up the scene's LevelLimitController in OnInitialized,
 * subscribes to it, and writes each reported value into the counter. When the limit is a time, the
 * reported text is also parsed into a number and handed to ShopHUDTimerWarning, which compares it
 * with its thresholds. The warning stays silent until OnGameStarted gives it a duration, and
 * OnGameStarted does nothing without the controller, so OnInitialized has to come first.
 */
#include "FW2/Core/InLevel/Hud/ShopHUDLimit.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/InLevel/Hud/AssetReferenceTables.h"
#include "FW2/Core/InLevel/Hud/LevelLimitController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Gameplay/VenueGameplaySceneController.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopHUDTimerWarning, BaseBehaviour);
QUILL_REGISTER(ShopHUDLimit, GameSceneBehaviour);

void ShopHUDTimerWarning::Describe(TypeBuilder<ShopHUDTimerWarning>& type) {
    using Self = ShopHUDTimerWarning;
    type.Field<&Self::_useFlatThreshold>("useFlatThreshold")
        .Field<&Self::_warningThreshold>("warningThreshold")
        .Field<&Self::_flatTimeThreshold>("flatTimeThreshold")
        .Field<&Self::_warningFeedback>("warningFeedback")
        .Field<&Self::_stopWarningFeedback>("stopWarningFeedback")
        .Method<&Self::GoalReached>("GoalReached")
        .Method<&Self::ResetWarning>("ResetWarning");
}

void ShopHUDTimerWarning::SetDuration(float duration) {
    ResetWarning();
    // The inverse lets UpdateTime turn a remaining time into a fraction by multiplying. A duration
    // of zero or less is stored as 0, which UpdateTime reads as "no duration".
    _durationInverse = duration > 0.0f ? 1.0f / duration : 0.0f;
    if (_warningFeedback) {
        _warningFeedback->Reset();
    }
}

void ShopHUDTimerWarning::UpdateTime(float remainingTime) {
    // Without a duration the flat threshold is switched off too, although its comparison doesn't
    // use the inverse.
    if (_goalReached || _durationInverse <= 0.0f) {
        return;
    }
    // With the default fraction of 0.25 and a level of 100 s, 20 s left measures 0.2 and starts
    // the warning. With the default flat threshold it starts at 10 s left, whatever the level's
    // length.
    const float measure = _useFlatThreshold ? remainingTime : remainingTime * _durationInverse;
    const float threshold = _useFlatThreshold ? _flatTimeThreshold : _warningThreshold;
    if (!_warningTriggered && measure <= threshold) {
        _warningTriggered = true;
        if (_warningFeedback) {
            _warningFeedback->Play();
        }
    }
    // In the same 100 s level this step comes at 12 s left, as 0.12 is below 0.125. If the time
    // drops from 30 s to 10 s in one update, the warning is played and intensified in the same
    // call.
    if (!_intensifyTriggered && measure <= threshold * 0.5f) {
        _intensifyTriggered = true;
        IntensifyFeedback();
    }
}

void ShopHUDTimerWarning::IntensifyFeedback() {
    // The stop feedback gets the multiplier as well, so it also applies when GoalReached plays
    // that one later.
    for (const Handle<FeedbackPlayer>& player : {_warningFeedback, _stopWarningFeedback}) {
        if (player) {
            player->SetDurationMultiplier(0.65f);
        }
    }
}

void ShopHUDTimerWarning::GoalReached() {
    // UpdateTime returns early while this is set, so later time values can't restart the warning
    // stopped below.
    _goalReached = true;
    if (_warningFeedback) {
        _warningFeedback->Stop();
    }
    if (_stopWarningFeedback) {
        _stopWarningFeedback->Play();
    }
}

// Clears the flags but keeps the stored duration, so the warnings can trigger again without a new
// SetDuration.
void ShopHUDTimerWarning::ResetWarning() {
    _goalReached = false;
    _warningTriggered = false;
    _intensifyTriggered = false;
}

void ShopHUDLimit::Describe(TypeBuilder<ShopHUDLimit>& type) {
    using Self = ShopHUDLimit;
    type.Field<&Self::_limitIconRoot>("limitIconRoot")
        .Field<&Self::_limitContainer>("limitContainer")
        .Field<&Self::_closeSign>("closeSign")
        .Field<&Self::_timerWarning>("timerWarning")
        .Field<&Self::_limitAssetRefList>("limitAssetRefList")
        .Field<&Self::_counter>("counter")
        .Field<&Self::_onShopClosed>("onShopClosed")
        .Method<&Self::OnInitialized>("OnInitialized")
        .Method<&Self::OnGameStarted>("OnGameStarted")
        .Method<&Self::OnGameRestart>("OnGameRestart")
        .Method<&Self::OnGameRestarting>("OnGameRestarting");
}

// Records the resting positions that OnGameRestarting restores. Without an asset list the
// dictionary stays empty, and OnInitialized then finds no icon to create.
void ShopHUDLimit::OnAwake() {
    if (_limitContainer) {
        _limitContainerInitialPos = _limitContainer->LocalPosition();
    }
    if (_closeSign) {
        _closeSignInitialPos = _closeSign->LocalPosition();
    }
    if (_limitAssetRefList) {
        _limitAssetRefsDictionary = _limitAssetRefList->GetDictionary();
    }
}

void ShopHUDLimit::OnInitialized(const Handle<GameSceneController>& sceneController) {
    Handle<IGameSceneBehaviour> behaviour;
    if (!sceneController ||
        !sceneController->TryGetRegisteredGameSceneBehaviour(LevelLimitController::DefaultIdentifier, behaviour)) {
        return;
    }
    _levelLimitController = behaviour.As<LevelLimitController>();
    if (!_levelLimitController) {
        return;
    }
    const Handle<VenueGameplaySceneController> gameplayScene = sceneController.As<VenueGameplaySceneController>();
    const Ref<VenueGameplayOptions> options = gameplayScene ? gameplayScene->GetOptions() : nullptr;
    const Ref<ILevelVariant> variant = options ? options->LevelVariant() : nullptr;
    if (variant) {
        if (_counter) {
            _counter->SetText(std::to_string(variant->LimitValue()));
        }
        _isTimeLimit = variant->LimitType() == Constants::LimitType::Time;
        if (_limitIconRoot) {
            // Icons from an earlier call are removed first, so that initializing again doesn't
            // stack a second one on top.
            for (const Handle<SceneObject>& child : _limitIconRoot->GetObject()->Children()) {
                Destroy(child);
            }
            if (const AssetReference* icon = _limitAssetRefsDictionary.Find(variant->LimitType())) {
                InstantiateIcon(*icon);
            }
        }
    }
    // Dropping the old subscriptions first keeps a repeated call from handling each change twice.
    _levelLimitDisposables.Clear();
    _levelLimitDisposables +=
        _levelLimitController->OnLimitValueChangedAsObservable().Subscribe(this, &ShopHUDLimit::OnLimitValueChanged);
    _levelLimitDisposables +=
        _levelLimitController->OnLimitReachedAsObservable().Subscribe(this, &ShopHUDLimit::OnLimitReached);
}

Task<> ShopHUDLimit::InstantiateIcon(AssetReference icon) {
    if (!icon.IsSet() || !_limitIconRoot) {
        co_return;
    }
    co_await icon.InstantiateAsync({.parent = _limitIconRoot->GetObject()});
}

std::string ShopHUDLimit::CounterText() const {
    return _counter ? _counter->GetText() : std::string();
}

void ShopHUDLimit::OnLimitValueChanged(const std::string& value) {
    if (_counter) {
        _counter->SetText(value);
    }
    float remaining = 0.0f;
    // Only a time limit reaches the warning; a count of patrons is shown but not measured. Text
    // that doesn't parse as a number is still displayed, and the warning skips it.
    if (_isTimeLimit && _timerWarning && TryParse(value, remaining)) {
        _timerWarning->UpdateTime(remaining);
    }
}

void ShopHUDLimit::OnLimitReached() {
    _onShopClosed.Raise();
}

void ShopHUDLimit::OnGameStarted(const Handle<VenueGameplayController>&) {
    if (!_levelLimitController) {
        return;
    }
    _levelLimitController->RefreshLimitCounter();
    // The time left at the start is the whole of the level.
    float duration = 0.0f;
    // The duration is read back from the counter's text, which is why the refresh comes first. A
    // patron count is parsed here too, but it has no effect because OnLimitValueChanged passes on
    // no time for that kind of limit.
    if (_timerWarning && TryParse(CounterText(), duration)) {
        _timerWarning->SetDuration(duration);
    }
}

void ShopHUDLimit::OnGameRestarting(const Handle<VenueGameplayController>&) {
    if (_limitContainer) {
        _limitContainer->SetLocalPosition(_limitContainerInitialPos);
    }
    if (_closeSign) {
        _closeSign->SetLocalPosition(_closeSignInitialPos);
    }
    if (_levelLimitController) {
        _levelLimitController->RefreshLimitCounter();
    }
}

} // namespace Quill::FW2
