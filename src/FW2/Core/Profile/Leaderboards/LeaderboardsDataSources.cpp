/*
 * Builds the cells of the three leaderboard lists (kinds, venues and scores) and fills the row
 * containers that show them. Each data source's InitializeCells drops its old cells, then makes
 * new ones from its asset, giving every cell its data, its index and a handle back to the source.
 * Nothing is drawn at that point: a cell copies its values into a row when SetContainer hands it a
 * container of the matching type. The kind and venue sources also write the headings of the next
 * list and activate its scroller, which is how one list leads to the next.
 */
#include "FW2/Core/Profile/Leaderboards/LeaderboardsDataSources.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Profile/Leaderboards/LeaderboardsCellContainers.h"

#include <algorithm>

namespace Quill::FW2 {

// The three list templates are registered as types of their own because the sources registered
// below name them as their base.
QUILL_REGISTER(CellListDataSourceOf<LeaderboardsCell>, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(CellListDataSourceOf<LeaderboardsVenueCell>, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(CellListDataSourceOf<LeaderboardsScoreCell>, UIEnumerableCellDataSourceBase);
QUILL_REGISTER(LeaderboardsCellDataSource, CellListDataSourceOf<LeaderboardsCell>);
QUILL_REGISTER(LeaderboardsVenueDataSource, CellListDataSourceOf<LeaderboardsVenueCell>);
QUILL_REGISTER(LeaderboardsScoreDataSource, CellListDataSourceOf<LeaderboardsScoreCell>);

LeaderboardsCell::LeaderboardsCell()
    : FixedReuseCell(ReuseIdentifier, "leaderboards_container's ContainerReuseIdentifier can't be set to ") {}

// The base takes the container whatever its type, and the copying that follows needs both a
// matching row and data. The cell's setters only store their values, so they have to run before
// this call; a later change reaches the row only when a container is set again.
void LeaderboardsCell::SetContainer(const Handle<IUICellContainer>& container) {
    FixedReuseCell::SetContainer(container);
    const Handle<LeaderboardsCellContainer> row = container.As<LeaderboardsCellContainer>();
    if (!row || !_data) {
        return;
    }
    row->SetLeaderboardsTitle(_data->LeaderboardsTitle());
    row->SetLeaderboardsDescription(_data->LeaderboardsDescription());
    row->SetIndex(_index);
    row->SetDataSource(_dataSource);
}

LeaderboardsVenueCell::LeaderboardsVenueCell()
    : FixedReuseCell(ReuseIdentifier, "LeaderboardsVenueCell's ContainerReuseIdentifier can't be set to ") {}

void LeaderboardsVenueCell::SetContainer(const Handle<IUICellContainer>& container) {
    FixedReuseCell::SetContainer(container);
    const Handle<LeaderboardsVenueCellContainer> row = container.As<LeaderboardsVenueCellContainer>();
    // Data can be null even for a cell in the list, since InitializeCells makes a cell for a null
    // entry too. None of the row's setters is then called.
    if (!row || !_data) {
        return;
    }
    row->SetVenueName(_data->LeaderboardsVenueTitle());
    row->SetVenueIconSprite(_data->LeaderboardsVenueImage());
    // The venue's state is not among the values handed over here. It stays on the cell, readable
    // through State().
    row->SetDataSource(_dataSource);
    row->PrepareForReuse();
}

LeaderboardsScoreCell::LeaderboardsScoreCell()
    : FixedReuseCell(ReuseIdentifier, "LeaderboardsScoreCell's ContainerReuseIdentifier can't be set to ") {}

void LeaderboardsScoreCell::SetContainer(const Handle<IUICellContainer>& container) {
    FixedReuseCell::SetContainer(container);
    const Handle<LeaderboardsScoreCellContainer> row = container.As<LeaderboardsScoreCellContainer>();
    if (!row || !_data) {
        return;
    }
    row->SetIcon(_data->AvatarIcon());
    row->SetTitle(_data->PlayerTitle());
    row->SetPlayerName(_data->PlayerName());
    row->SetScore(_data->PlayerScore());
    row->SetDataSource(_dataSource);
    // The index of a score cell is its rank, so both calls receive 1 for the top row, not 0.
    row->SetBorderColor(_index);
    row->SetRank(_index);
    row->PrepareForReuse();
}

void LeaderboardsCellDataSource::Describe(TypeBuilder<LeaderboardsCellDataSource>& type) {
    using Self = LeaderboardsCellDataSource;
    type.Field<&Self::_data>("data")
        .Field<&Self::_leaderboardsVenueScroller>("leaderboardsVenueScroller")
        .Field<&Self::_leaderboardsTypeIcon>("leaderboardsTypeIcon")
        .Field<&Self::_leaderboardsTypeText>("leaderboardsTypeText")
        .Method<&Self::ShowLeaderboardsVenueScroller>("ShowLeaderboardsVenueScroller");
}

// The old cells go first because the loop only appends. Without an asset the method ends there,
// adding no cells.
void LeaderboardsCellDataSource::InitializeCells() {
    DisposeCells();
    if (!_data) {
        return;
    }
    int index = 0;
    for (const Ref<LeaderboardsTypeData>& entry : _data->LeaderboardsTypeDataList()) {
        const Ref<LeaderboardsCell> cell = New<LeaderboardsCell>();
        cell->Initialize();
        cell->SetData(entry);
        cell->SetDataSource(this);
        // Null entries are counted too, so the index is the entry's position in the asset: three
        // entries get 0, 1 and 2.
        cell->SetCellIndex(index++);
        _cells.push_back(cell);
    }
}

// The icon and the text are each optional and are set independently, so a missing one does not
// keep the other from being updated.
void LeaderboardsCellDataSource::SetLeaderboardsVenueData(const Ref<Engine::Sprite>& icon, const std::string& text) {
    if (_leaderboardsTypeIcon) {
        _leaderboardsTypeIcon->SetSprite(icon);
    }
    if (_leaderboardsTypeText) {
        _leaderboardsTypeText->SetText(text);
    }
}

void LeaderboardsCellDataSource::ShowLeaderboardsVenueScroller() {
    if (_leaderboardsVenueScroller) {
        _leaderboardsVenueScroller->SetActive(true);
    }
}

void LeaderboardsVenueDataSource::Describe(TypeBuilder<LeaderboardsVenueDataSource>& type) {
    using Self = LeaderboardsVenueDataSource;
    type.Field<&Self::_data>("data")
        .Field<&Self::_leaderboardsScoreScroller>("leaderboardsScoreScroller")
        .Field<&Self::_leaderboardsVenueText>("leaderboardsVenueText")
        .Field<&Self::_leaderboardsTypeText>("leaderboardsTypeText")
        .Field<&Self::_leaderboardsTypeTextReference>("leaderboardsTypeTextReference")
        .Method<&Self::ShowLeaderboardsVenueScroller>("ShowLeaderboardsVenueScroller");
}

void LeaderboardsVenueDataSource::InitializeCells() {
    DisposeCells();
    if (!_data) {
        return;
    }
    int index = 0;
    for (const Ref<LeaderboardsVenueData>& entry : _data->LeaderboardVenueDataList()) {
        const Ref<LeaderboardsVenueCell> cell = New<LeaderboardsVenueCell>();
        cell->Initialize();
        cell->SetData(entry);
        cell->SetDataSource(this);
        cell->SetIndex(index++);
        // A null entry keeps its place in the list as a locked cell without data. For a venue,
        // null and another venue, the indices are 0, 1 and 2, and the middle cell is locked.
        cell->SetState(entry ? entry->State() : LeaderboardsVenueState::LOCKED);
        _cells.push_back(cell);
    }
}

void LeaderboardsVenueDataSource::SetLeaderboardsScoreData(const std::string& venueText) {
    if (_leaderboardsVenueText) {
        _leaderboardsVenueText->SetText(venueText);
    }
    // The kind's name is copied from another text as it reads at this moment, so that text has to
    // be filled in before this call. Later changes to it are not followed.
    if (_leaderboardsTypeText && _leaderboardsTypeTextReference) {
        _leaderboardsTypeText->SetText(_leaderboardsTypeTextReference->GetText());
    }
}

// Despite its name, this activates the score scroller. The name is also a string in Describe,
// which renaming the method would not change by itself.
void LeaderboardsVenueDataSource::ShowLeaderboardsVenueScroller() {
    if (_leaderboardsScoreScroller) {
        _leaderboardsScoreScroller->SetActive(true);
    }
}

void LeaderboardsScoreDataSource::Describe(TypeBuilder<LeaderboardsScoreDataSource>& type) {
    using Self = LeaderboardsScoreDataSource;
    type.Field<&Self::_data>("data").Field<&Self::_selectedIndex>("selectedIndex");
}

void LeaderboardsScoreDataSource::InitializeCells() {
    DisposeCells();
    // Sorting works on this separate list of references, which leaves the order in the asset
    // untouched. It is cleared before the asset check so that no entries of an earlier build
    // remain.
    _tempList.clear();
    if (!_data) {
        return;
    }
    for (const Ref<LeaderboardsScoreData>& entry : _data->LeaderboardsScoreDataList()) {
        // Unlike the other two lists, this one drops null entries: the comparison below
        // dereferences both sides, and a gap would also use up a rank.
        if (entry) {
            _tempList.push_back(entry);
        }
    }
    // Highest first, with ties left in asset order. Scores of 50, 80 and 50 become 80, the first
    // 50 and the second 50, ranked 1, 2 and 3. The comparison must stay strict, as the sort
    // requires equal scores to compare false both ways.
    std::ranges::stable_sort(_tempList,
                             [](const Ref<LeaderboardsScoreData>& left, const Ref<LeaderboardsScoreData>& right) {
                                 return left->PlayerScore() > right->PlayerScore();
                             });
    for (int position = 0; position < static_cast<int>(_tempList.size()); ++position) {
        const Ref<LeaderboardsScoreCell> cell = New<LeaderboardsScoreCell>();
        cell->Initialize();
        cell->SetData(_tempList[position]);
        cell->SetDataSource(this);
        cell->SetIndex(position + 1);
        // The position compared here counts from 0 while the rank above counts from 1, so the
        // default of 0 selects the row of rank 1. A value outside the list selects no row.
        cell->SetState(position == _selectedIndex ? LeaderboardsScoreState::SELECTED
                                                  : LeaderboardsScoreState::UNSELECTED);
        _cells.push_back(cell);
    }
}

} // namespace Quill::FW2
