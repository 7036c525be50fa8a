/*
 * Shows a statistic as a ratio with its two numbers, describes the designers' statistic data to
 * the type system, and ends the statistics panel's subscriptions. The item and the panel don't
 * call each other here: an item is handed finished counts, while the panel's hide and dismiss
 * paths both lead to the same cleanup.
 */
#include "FW2/Core/Profile/ProfileStats.h"

#include "FW2/Core/Widgets/ProgressGroup.h"

namespace Quill::FW2 {

QUILL_REGISTER(ProfileStatItem, BaseBehaviour);
QUILL_REGISTER(ProfileStatListData, Asset);
QUILL_REGISTER(ProfileStatProgressionPanel, UIView);

void ProfileStatItem::Describe(TypeBuilder<ProfileStatItem>& type) {
    type.Field<&ProfileStatItem::_statTitle>("statTitle").Field<&ProfileStatItem::_progressGroup>("progressGroup");
}

// Without a progress group the call has no effect. The cast comes before the division, since 3 /
// 10 in integers would give 0; as floats it gives 0.3 with the text "3/10". The ratio is passed on
// unclamped, so 12 of 10 goes out as 1.2.
void ProfileStatItem::SetProgressData(int currentValue, int totalValue) {
    if (!_progressGroup) {
        return;
    }
    // Nothing to count shows as nothing done, rather than as a ratio of nothing.
    const float progress = totalValue == 0 ? 0.0f : static_cast<float>(currentValue) / static_cast<float>(totalValue);
    _progressGroup->SetProgress(progress, std::to_string(currentValue) + "/" + std::to_string(totalValue));
}

void ProfileStatData::Describe(TypeBuilder<ProfileStatData>& type) {
    type.Field<&ProfileStatData::_statName>("statName")
        .Field<&ProfileStatData::_statTemplate>("statTemplate")
        .Field<&ProfileStatData::_maxProgresValue>("maxProgresValue");
}

void ProfileStatListData::Describe(TypeBuilder<ProfileStatListData>& type) {
    type.Field<&ProfileStatListData::_profileStatList>("profileStatList");
}

void ProfileStatProgressionPanel::Describe(TypeBuilder<ProfileStatProgressionPanel>& type) {
    using Self = ProfileStatProgressionPanel;
    type.Field<&Self::_starCollectedStat>("starCollectedStat")
        .Field<&Self::_patronsUnlockedStat>("patronsUnlockedStat")
        .Field<&Self::_workersUnlockedStat>("workersUnlockedStat")
        .Field<&Self::_questCompleted>("questCompleted")
        .Field<&Self::_upgradesPurchased>("upgradesPurchased")
        .Field<&Self::_venuesCompleted>("venuesCompleted")
        .Method<&Self::DisposeListeners>("DisposeListeners")
        .Method<&Self::DrawForKeeper>("DrawForKeeper");
}

void ProfileStatProgressionPanel::DisposeListeners() {
    // Walks over pointers, so that the members themselves are disposed. A subscription added to
    // the class must be added to this list too.
    for (Subscription* subscription :
         {&_onStarCollectedStatChanged, &_onPatronsUnlockedStatChanged, &_onWorkersUnlockedStatChanged,
          &_onQuestCompletedChanged, &_onUpgradesPurchasedChanged, &_onVenuesCompletedChanged}) {
        subscription->Dispose();
    }
}

void ProfileStatProgressionPanel::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                                            const UIOptions& options) {
    // Subscriptions end before the base class handles the dismissal, so none of them can call into
    // a panel that is already being taken down. OnHide keeps the same order.
    DisposeListeners();
    UIView::OnDismiss(sender, completion, options);
}

void ProfileStatProgressionPanel::OnHide(const Handle<Object>& sender, const UIViewCompletion& completion,
                                         const UIOptions& options) {
    DisposeListeners();
    UIView::OnHide(sender, completion, options);
}

} // namespace Quill::FW2
