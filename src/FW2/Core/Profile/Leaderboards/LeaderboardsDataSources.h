#pragma once

#include "FW2/Core/Profile/Leaderboards/FixedReuseCell.h"
#include "FW2/Core/Profile/Leaderboards/LeaderboardsData.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Image;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class LeaderboardsCellDataSource;
class LeaderboardsScoreDataSource;
class LeaderboardsVenueDataSource;

/// A kind of leaderboard in the list of kinds.
class LeaderboardsCell final : public FixedReuseCell {
public:
    static constexpr char ReuseIdentifier[] = "leaderboards_container";

    LeaderboardsCell();

    const Ref<LeaderboardsTypeData>& Data() const { return _data; }
    void SetData(const Ref<LeaderboardsTypeData>& data) { _data = data; }
    int Index() const { return _index; }
    void SetCellIndex(int index) { _index = index; }
    const Handle<LeaderboardsCellDataSource>& DataSource() const { return _dataSource; }
    void SetDataSource(const Handle<LeaderboardsCellDataSource>& dataSource) { _dataSource = dataSource; }
    /// A type container that takes the cell shows its title and description.
    void SetContainer(const Handle<IUICellContainer>& container) override;

private:
    Ref<LeaderboardsTypeData> _data;
    int _index = 0;
    Handle<LeaderboardsCellDataSource> _dataSource;
};

/// A venue of a leaderboard. Its look follows its state, which lives here rather than in the container.
class LeaderboardsVenueCell final : public FixedReuseCell {
public:
    static constexpr char ReuseIdentifier[] = "leaderboards_venue";

    LeaderboardsVenueCell();

    const Ref<LeaderboardsVenueData>& Data() const { return _data; }
    void SetData(const Ref<LeaderboardsVenueData>& data) { _data = data; }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    LeaderboardsVenueState State() const { return _state; }
    void SetState(LeaderboardsVenueState state) { _state = state; }
    const Handle<LeaderboardsVenueDataSource>& DataSource() const { return _dataSource; }
    void SetDataSource(const Handle<LeaderboardsVenueDataSource>& dataSource) { _dataSource = dataSource; }
    /// A venue container that takes the cell shows the venue in the look of its state.
    void SetContainer(const Handle<IUICellContainer>& container) override;

private:
    Ref<LeaderboardsVenueData> _data;
    int _index = 0;
    LeaderboardsVenueState _state = LeaderboardsVenueState::LOCKED;
    Handle<LeaderboardsVenueDataSource> _dataSource;
};

/// A ranked score. Whether it is the highlighted one lives here, so that it survives scrolling out of view.
class LeaderboardsScoreCell final : public FixedReuseCell {
public:
    static constexpr char ReuseIdentifier[] = "leaderboards_score";

    LeaderboardsScoreCell();

    const Ref<LeaderboardsScoreData>& Data() const { return _data; }
    void SetData(const Ref<LeaderboardsScoreData>& data) { _data = data; }
    /// The rank, from 1.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    LeaderboardsScoreState State() const { return _state; }
    void SetState(LeaderboardsScoreState state) { _state = state; }
    const Handle<LeaderboardsScoreDataSource>& DataSource() const { return _dataSource; }
    void SetDataSource(const Handle<LeaderboardsScoreDataSource>& dataSource) { _dataSource = dataSource; }
    /// A score container that takes the cell shows the score, its rank and whether it is highlighted.
    void SetContainer(const Handle<IUICellContainer>& container) override;

private:
    Ref<LeaderboardsScoreData> _data;
    int _index = 0;
    LeaderboardsScoreState _state = LeaderboardsScoreState::UNSELECTED;
    Handle<LeaderboardsScoreDataSource> _dataSource;
};

/// The kinds of leaderboard. Choosing one names it above the venue list and shows that list.
class LeaderboardsCellDataSource final : public CellListDataSourceOf<LeaderboardsCell> {
public:
    static void Describe(TypeBuilder<LeaderboardsCellDataSource>& type);

    void InitializeCells() override;
    void SetLeaderboardsVenueData(const Ref<Engine::Sprite>& icon, const std::string& text);
    void ShowLeaderboardsVenueScroller();
    int GetSelectedLeaderboardsTypeIndex() const { return 0; }

private:
    Handle<LeaderboardsListData> _data;
    Handle<SceneObject> _leaderboardsVenueScroller;
    Handle<Engine::Image> _leaderboardsTypeIcon;
    Handle<Engine::Text> _leaderboardsTypeText;
};

/// The venues of a leaderboard. Choosing an open one names it, with the kind above it, over the score list and shows
/// that list.
class LeaderboardsVenueDataSource final : public CellListDataSourceOf<LeaderboardsVenueCell> {
public:
    static void Describe(TypeBuilder<LeaderboardsVenueDataSource>& type);

    void InitializeCells() override;
    void SetLeaderboardsScoreData(const std::string& venueText);
    /// Shows the score list.
    void ShowLeaderboardsVenueScroller();

private:
    Handle<LeaderboardsVenueListData> _data;
    Handle<SceneObject> _leaderboardsScoreScroller;
    Handle<Engine::Text> _leaderboardsVenueText;
    Handle<Engine::Text> _leaderboardsTypeText;
    Handle<Engine::Text> _leaderboardsTypeTextReference;
};

/// The scores of a venue, highest first; equal scores keep their order in the asset, and no two share a rank.
///
/// `SelectedIndex` starts as a position counted from 0, which picks the row highlighted first; once a row is made
/// the player's, it holds that row's rank, counted from 1.
class LeaderboardsScoreDataSource final : public CellListDataSourceOf<LeaderboardsScoreCell> {
public:
    static void Describe(TypeBuilder<LeaderboardsScoreDataSource>& type);

    void InitializeCells() override;
    int SelectedIndex() const { return _selectedIndex; }
    void SetSelectedIndex(int index) { _selectedIndex = index; }
    void SetCellsList(const std::vector<Ref<LeaderboardsScoreCell>>& cells) { _cells = cells; }

private:
    Handle<LeaderboardsScoreListData> _data;
    int _selectedIndex = 0;
    std::vector<Ref<LeaderboardsScoreData>> _tempList;
};

} // namespace Quill::FW2
