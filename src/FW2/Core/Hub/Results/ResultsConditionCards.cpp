/*
 * Fills the two cards that explain a lost level: the goal card with an icon and a coloured score,
 * the fail card with the icon of one fail flag. The goal card looks its icon up in a dictionary
 * built from its asset list, while the fail card asks its asset table directly.
 */
#include "FW2/Core/Hub/Results/ResultsConditionCards.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/InLevel/Hud/AssetReferenceTables.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsItemGoalView, CardItemContainerView);
QUILL_REGISTER(ResultsItemFailView, CardItemContainerView);

using Constants::FailFlags;

void ResultsItemGoalView::Describe(TypeBuilder<ResultsItemGoalView>& type) {
    type.Field<&ResultsItemGoalView::_failTextColor>("failTextColor")
        .Field<&ResultsItemGoalView::_successTextColor>("successTextColor")
        .Field<&ResultsItemGoalView::_goalAssetRefs>("goalAssetRefs");
}

void ResultsItemGoalView::OnAwake() {
    if (!_goalAssetRefsDictionary) {
        BuildDictionary();
    }
}

// The optional is filled even without an asset list, so `SetGoal` can search it and simply find no
// icon.
void ResultsItemGoalView::BuildDictionary() {
    _goalAssetRefsDictionary.emplace();
    if (_goalAssetRefs) {
        _goalAssetRefsDictionary = _goalAssetRefs->GetDictionary();
    }
}

void ResultsItemGoalView::SetGoal(Constants::GoalType goalType, int goalCurrentValue, int goalMaxValue) {
    BuildDictionary();
    if (const AssetReference* icon = _goalAssetRefsDictionary->Find(goalType)) {
        LoadIconAsset(*icon);
    }
    // Reaching the goal exactly counts as success: 5 of 5 takes the success colour, 3 of 5 the
    // fail colour. Only the score is coloured, not the goal after the slash.
    const Color color = goalCurrentValue < goalMaxValue ? _failTextColor : _successTextColor;
    SetText(Format("<color=#{0}>{1}</color>/{2}", ToHexRgb(color), goalCurrentValue, goalMaxValue));
}

void ResultsItemFailView::Describe(TypeBuilder<ResultsItemFailView>& type) {
    type.Field<&ResultsItemFailView::failConditionAssetRefs>("failConditionAssetRefs");
}

void ResultsItemFailView::SetFailCondition(FailFlags failFlags) {
    if (!failConditionAssetRefs) {
        return;
    }
    // The first match wins, so ruined item and angry patron together show the angry patron. With
    // none of these flags no icon is loaded.
    if (HasFlag(failFlags, FailFlags::AngryPatron)) {
        LoadIconAsset(failConditionAssetRefs->AngryPatron());
    } else if (HasFlag(failFlags, FailFlags::DiscardedItem)) {
        LoadIconAsset(failConditionAssetRefs->Discard());
    } else if (HasFlag(failFlags, FailFlags::StolenCoins)) {
        LoadIconAsset(failConditionAssetRefs->StolenCoin());
    } else if (HasFlag(failFlags, FailFlags::RuinedItem)) {
        LoadIconAsset(failConditionAssetRefs->Ruin());
    }
}

} // namespace Quill::FW2
