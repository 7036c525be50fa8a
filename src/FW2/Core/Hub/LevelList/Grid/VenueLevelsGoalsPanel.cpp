/*
 * Shows what the selected level asks for: the goal figure with its icon, the limit with its icon,
 * and a row of fail flags. SetObservables subscribes UpdateGoalDetails to the level selection; the
 * selected cell supplies its current variant, which the three Show methods read in turn. Each of
 * them hides its own icons before showing the ones that apply, so no icon stays from the level
 * selected before.
 */
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelsGoalsPanel.h"

#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(VenueLevelsGoalsPanel, VenueLevelsPanel);

void VenueLevelsGoalsPanel::Describe(TypeBuilder<VenueLevelsGoalsPanel>& type) {
    type.Field<&VenueLevelsGoalsPanel::_goalText>("goalText")
        .Field<&VenueLevelsGoalsPanel::_goalTypes>("goalTypes")
        .Field<&VenueLevelsGoalsPanel::_limitText>("limitText")
        .Field<&VenueLevelsGoalsPanel::_limitTypes>("limitTypes")
        .Field<&VenueLevelsGoalsPanel::_failFlagsParent>("failFlagsParent")
        .Field<&VenueLevelsGoalsPanel::_failFlags>("failFlags")
        .Field<&VenueLevelsGoalsPanel::_separator>("separator");
}

void VenueLevelsGoalsPanel::SetObservables(const VenueLevelDataStream& levelDataChanged) {
    _venueLevelDataChanged.Dispose();
    _venueLevelDataChanged = levelDataChanged.Subscribe(this, &VenueLevelsGoalsPanel::UpdateGoalDetails);
}

void VenueLevelsGoalsPanel::UpdateGoalDetails(const Handle<VenueLevelCell>& cell) {
    // Without a cell, or without a variant below, the panel keeps showing the previous selection.
    if (!cell) {
        return;
    }
    const Ref<LevelVariant> variant = cell->GetCurrentLevelVariant();
    if (!variant) {
        return;
    }
    ShowGoal(*variant);
    ShowLimit(*variant);
    ShowFailFlags(*variant);
}

void VenueLevelsGoalsPanel::ShowGoal(const LevelVariant& variant) {
    if (_goalText) {
        _goalText->SetText(AmountText::Figure(variant.GoalValue()));
    }
    for (const Handle<SceneObject>& goalType : _goalTypes) {
        SetShown(goalType, false);
    }
    // The goal type's numeric value picks the object, so _goalTypes must follow the enumeration's
    // order; a value past the end of the list leaves the icons hidden.
    const auto goalIndex = static_cast<std::size_t>(variant.GoalType());
    if (goalIndex < _goalTypes.size()) {
        SetShown(_goalTypes[goalIndex], true);
    }
}

void VenueLevelsGoalsPanel::ShowLimit(const LevelVariant& variant) {
    for (const Handle<SceneObject>& limitType : _limitTypes) {
        SetShown(limitType, false);
    }
    // A time limit of 90 reads "90s" and shows position 1; another limit type with 90 reads "90"
    // and shows position 0.
    const bool timed = variant.LimitType() == Constants::LimitType::Time;
    if (_limitText) {
        _limitText->SetText(std::to_string(variant.LimitValue()) + (timed ? "s" : ""));
    }
    const std::size_t limitIndex = timed ? 1 : 0;
    if (limitIndex < _limitTypes.size()) {
        SetShown(_limitTypes[limitIndex], true);
    }
}

void VenueLevelsGoalsPanel::ShowFailFlags(const LevelVariant& variant) {
    // An earlier variant without flags may have hidden the row, so it is shown again before the
    // flags are read.
    SetShown(_failFlagsParent, true);
    SetShown(_separator, true);
    for (const Handle<SceneObject>& failFlag : _failFlags) {
        SetShown(failFlag, false);
    }
    const int flags = static_cast<int>(variant.FailFlags());
    if (flags == 0) {
        SetShown(_failFlagsParent, false);
        SetShown(_separator, false);
        return;
    }
    // Bit n of the flags shows the object at position n; all four shows every object there is.
    for (std::size_t bit = 0; bit < _failFlags.size(); ++bit) {
        // Flags of 5, for example, show positions 0 and 2; positions from 4 up have no bit and
        // show only for All.
        if (flags == static_cast<int>(Constants::FailFlags::All) || (bit < 4 && (flags & (1 << bit)) != 0)) {
            SetShown(_failFlags[bit], true);
        }
    }
}

} // namespace Quill::FW2
