#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Math.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Widgets/Windows/CardItemContainerView.h"

namespace Quill::FW2 {

class FailConditionAssetReferences;
class GoalAssetReferenceList;

/// The card of a lost level's goal: its icon and "score/goal", the score coloured by whether it was reached.
class ResultsItemGoalView final : public CardItemContainerView {
public:
    static void Describe(TypeBuilder<ResultsItemGoalView>& type);

    void SetGoal(Constants::GoalType goalType, int goalCurrentValue, int goalMaxValue);

private:
    void OnAwake() override;
    void BuildDictionary();

    Color _failTextColor;
    Color _successTextColor;
    Handle<GoalAssetReferenceList> _goalAssetRefs;
    std::optional<OrderedMap<Constants::GoalType, AssetReference>> _goalAssetRefsDictionary;
};

/// The card of the fail flag that ended a level.
class ResultsItemFailView final : public CardItemContainerView {
public:
    static void Describe(TypeBuilder<ResultsItemFailView>& type);

    /// One icon, by priority: angry patron, discarded item, stolen coins, ruined item.
    void SetFailCondition(Constants::FailFlags failFlags);

private:
    Handle<FailConditionAssetReferences> failConditionAssetRefs;
};

} // namespace Quill::FW2
