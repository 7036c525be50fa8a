/*
 * Answers yes-or-no conditions from the screen's shape, the player's control preferences and the
 * device's stored settings. The Describe methods expose the values to compare with, and
 * EvaluateConditions reads the current state on every call, ignoring its parameters and caching
 * nothing. A condition can therefore change its answer while the game runs.
 */
#include "FW2/Core/Rules/Conditions/DeviceEvaluators.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/IO/Settings.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Save/Player/PlayerPreferenceData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(AspectRatioEvaluator, Evaluator);
QUILL_REGISTER(ControlSchemeEvaluator, Evaluator);
QUILL_REGISTER(NotEvaluator, Evaluator);
QUILL_REGISTER(PlayerPrefEvaluator, Evaluator);
// The namespaces are spelled out because this class and its framework base share one name.
QUILL_REGISTER(FW2::ScreenDimensionEvaluator, Trellis::ScreenDimensionEvaluator);

void AspectRatioEvaluator::Describe(TypeBuilder<AspectRatioEvaluator>& type) {
    type.Field<&AspectRatioEvaluator::_operator>("operator").Field<&AspectRatioEvaluator::_aspectRatio>("aspectRatio");
}

float AspectRatioEvaluator::CurrentWidthHeightRatio() {
    // Both sides are converted before dividing, so 1920 by 1080 gives about 1.78 instead of a
    // whole-number 1.
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

bool AspectRatioEvaluator::EvaluateConditions(const EvaluatorParameters& /*parameters*/) {
    const float current = CurrentWidthHeightRatio();
    const float target = TargetWidthHeightRatio();
    // Only the comparisons that admit equality allow for the screen's rounding.
    switch (_operator) {
    case ComparisonOperator::Equal:
        // For a target of 1.78 and a screen of 1.775 the gap is 0.005, so Equal holds, and so does
        // GreaterThanOrEqualTo, whose bound drops to 1.77. GreaterThan does not.
        return std::abs(current - target) < THRESHOLD;
    case ComparisonOperator::GreaterThan:
        return current > target;
    case ComparisonOperator::GreaterThanOrEqualTo:
        return current >= target - THRESHOLD;
    case ComparisonOperator::LessThan:
        return current < target;
    default:
        // Serves less-than-or-equal and any operator value not listed above.
        return current <= target + THRESHOLD;
    }
}

void ControlSchemeEvaluator::Describe(TypeBuilder<ControlSchemeEvaluator>& type) {
    type.Field<&ControlSchemeEvaluator::_controlScheme>("controlScheme")
        .Field<&ControlSchemeEvaluator::_itemHandling>("itemHandling");
}

bool ControlSchemeEvaluator::EvaluateConditions(const EvaluatorParameters& /*parameters*/) {
    const Ref<IPlayerPreferenceData> preferences = GameSessionUtility::GetPlayerSaveData()->Preferences();
    if (preferences->ControlScheme() != _controlScheme) {
        return false;
    }
    return preferences->ItemHandling() == _itemHandling;
}

void PlayerPrefEvaluator::Describe(TypeBuilder<PlayerPrefEvaluator>& type) {
    type.Field<&PlayerPrefEvaluator::_playerPrefKey>("playerPrefKey");
}

bool PlayerPrefEvaluator::EvaluateConditions(const EvaluatorParameters& /*parameters*/) {
    return Global<Settings>().HasKey(_playerPrefKey);
}

} // namespace Quill::FW2
