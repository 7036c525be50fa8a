/*
 * Keeps a leaderboard tab that is already showing from being presented again, and registers the
 * tab types along with three empty inventory behaviours. The three concrete tabs add only a handle
 * to the data source of their list; presenting and dismissing come from LeaderboardsTabView.
 */
#include "FW2/Core/Profile/Leaderboards/LeaderboardsTabViews.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Profile/Leaderboards/LeaderboardsDataSources.h"

namespace Quill::FW2 {

QUILL_REGISTER(LeaderboardsTabView, UICanvasView);
QUILL_REGISTER(LeaderboardsDetailsTabView, LeaderboardsTabView);
QUILL_REGISTER(LeaderboardsScoreView, LeaderboardsTabView);
QUILL_REGISTER(LeaderboardsVenueView, LeaderboardsTabView);
QUILL_REGISTER(InventoryDataSource, BaseBehaviour);
QUILL_REGISTER(InventoryItemCell, BaseBehaviour);
QUILL_REGISTER(InventoryItemCellContainer, BaseBehaviour);

void LeaderboardsTabView::OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion,
                                    const UIOptions& options) {
    // Being active in the hierarchy depends on the parents as well. A tab that is switched on
    // under an inactive parent does not count as showing, so it still goes through the full
    // presentation.
    if (GetObject()->IsActiveInHierarchy()) {
        return;
    }
    UICanvasView::OnPresent(sender, completion, options);
}

// Dismissing has no such check: the call goes to the base whether or not the tab is showing.
void LeaderboardsTabView::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                                    const UIOptions& options) {
    UICanvasView::OnDismiss(sender, completion, options);
}

void LeaderboardsDetailsTabView::Describe(TypeBuilder<LeaderboardsDetailsTabView>& type) {
    type.Field<&LeaderboardsDetailsTabView::_leaderboardsCellDataSource>("leaderboardsCellDataSource");
}

void LeaderboardsScoreView::Describe(TypeBuilder<LeaderboardsScoreView>& type) {
    type.Field<&LeaderboardsScoreView::_leaderboardsScoreCellDataSource>("leaderboardsScoreCellDataSource");
}

void LeaderboardsVenueView::Describe(TypeBuilder<LeaderboardsVenueView>& type) {
    type.Field<&LeaderboardsVenueView::_leaderboardsVenueCellDataSource>("leaderboardsVenueCellDataSource");
}

} // namespace Quill::FW2
