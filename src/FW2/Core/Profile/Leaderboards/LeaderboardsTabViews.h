#pragma once

#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::FW2 {

class LeaderboardsCellDataSource;
class LeaderboardsScoreDataSource;
class LeaderboardsVenueDataSource;

/// A tab of the leaderboards that holds one of their lists. A tab already on screen is not presented again, and its
/// completion is then not run.
class LeaderboardsTabView : public UICanvasView, public virtual IUIResolver {
public:
    void OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;
};

/// The tab of the kinds of leaderboard.
class LeaderboardsDetailsTabView final : public LeaderboardsTabView {
public:
    static void Describe(TypeBuilder<LeaderboardsDetailsTabView>& type);

private:
    Handle<LeaderboardsCellDataSource> _leaderboardsCellDataSource;
};

/// The tab of a venue's scores.
class LeaderboardsScoreView final : public LeaderboardsTabView {
public:
    static void Describe(TypeBuilder<LeaderboardsScoreView>& type);

private:
    Handle<LeaderboardsScoreDataSource> _leaderboardsScoreCellDataSource;
};

/// The tab of a leaderboard's venues.
class LeaderboardsVenueView final : public LeaderboardsTabView {
public:
    static void Describe(TypeBuilder<LeaderboardsVenueView>& type);

private:
    Handle<LeaderboardsVenueDataSource> _leaderboardsVenueCellDataSource;
};

// Places kept in the profile's scenes for an inventory list, which the game does not have: they do nothing.

/// Where an inventory list's items would come from.
class InventoryDataSource final : public BaseBehaviour {};
/// An inventory item's cell.
class InventoryItemCell final : public BaseBehaviour {};
/// An inventory item's row.
class InventoryItemCellContainer final : public BaseBehaviour {};

} // namespace Quill::FW2
