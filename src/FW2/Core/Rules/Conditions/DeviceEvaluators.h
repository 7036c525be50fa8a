#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Core/Data/Enumerations.h"
#include "Trellis/AssetManagement/DeviceEvaluators.h"
#include "Trellis/Graphics/AspectRatio.h"

#include <string>

namespace Quill::FW2 {

/// Holds on screens of about one shape, such as the wide ones that a layout makes room for.
class AspectRatioEvaluator final : public Evaluator {
public:
    /// How far apart two ratios may lie and still count as equal.
    static constexpr float THRESHOLD = 0.01f;

    static void Describe(TypeBuilder<AspectRatioEvaluator>& type);

    // For the inspector.
    float TargetWidthHeightRatio() const { return _aspectRatio.WidthHeightRatio(); }
    static float CurrentWidthHeightRatio();
    bool ConditionsPassed() { return EvaluateConditions({}); }
    Color GetConditionColor() {
        return ConditionsPassed() ? Color{0.0f, 1.0f, 0.0f, 1.0f} : Color{1.0f, 0.0f, 0.0f, 1.0f};
    }

private:
    bool EvaluateConditions(const EvaluatorParameters& parameters) override;

    ComparisonOperator _operator = ComparisonOperator::Equal;
    Trellis::AspectRatio _aspectRatio;
};

/// Holds when the player has chosen that control scheme and that way of handling items.
class ControlSchemeEvaluator final : public Evaluator {
public:
    static void Describe(TypeBuilder<ControlSchemeEvaluator>& type);

private:
    /// Throws `InvalidOperationError` without a player's save.
    bool EvaluateConditions(const EvaluatorParameters& parameters) override;

    Constants::ControlScheme _controlScheme = Constants::ControlScheme::Casual;
    Constants::ItemHandlingMode _itemHandling = Constants::ItemHandlingMode::DragAndDrop;
};

/// Never holds, so that a variant can be switched off in content.
class NotEvaluator final : public Evaluator {
    bool EvaluateConditions(const EvaluatorParameters& /*parameters*/) override { return false; }
};

/// Holds once the device has stored a setting under the key, whatever its value.
class PlayerPrefEvaluator final : public Evaluator {
public:
    static void Describe(TypeBuilder<PlayerPrefEvaluator>& type);

private:
    bool EvaluateConditions(const EvaluatorParameters& parameters) override;

    std::string _playerPrefKey;
};

/// The framework's comparison of one side of the screen, which also shows the inspector what it compares.
class ScreenDimensionEvaluator final : public Trellis::ScreenDimensionEvaluator {
public:
    float CurrentDimensionValue() { return static_cast<float>(GetPropertyValue()); }
};

} // namespace Quill::FW2
