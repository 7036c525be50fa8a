/*
 * Fills and dresses the rows of three leaderboard lists: kinds, venues and scores. Setters bind a
 * row to its cell and data source and write its texts and sprites; for venues and scores,
 * `PrepareForReuse` picks the look from the state kept in the cell. Changing the look writes the
 * state back, so the cell remembers it while the row serves other cells. Clicks are handed to the
 * data source. In the score list, the data source's selected index links the rows, so that
 * highlighting one takes the highlight from another.
 */
#include "FW2/Core/Profile/Leaderboards/LeaderboardsCellContainers.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Profile/Leaderboards/LeaderboardsDataSources.h"
#include "FW2/Core/Widgets/Labels/ContentWording.h"
#include "FW2/Core/Widgets/Visibility.h"

namespace Quill::FW2 {

QUILL_REGISTER(LeaderboardsCellContainer, FixedReuseCellContainer);
QUILL_REGISTER(LeaderboardsVenueCellContainer, FixedReuseCellContainer);
QUILL_REGISTER(LeaderboardsScoreCellContainer, FixedReuseCellContainer);

/// Which parts of a venue's row a state shows.
struct LeaderboardsVenueCellContainer::Look {
    // The looks below are written as positional lists, so the order of these members matters:
    // swapping two of the flags still compiles, but shows the wrong parts.
    bool locked;
    bool worldRank;
    bool friendsRank;
    bool score;
    bool connectFriendsButton;
    bool frame;
    bool comingSoon;
    LeaderboardsVenueState state;
    const char* logLine;
};

namespace {

/// The podium's ranks show a trophy and the white rank label.
constexpr int PodiumRanks = 3;

// A label that isn't set is skipped, so a row may lack some of them. Numbers come through here
// too, already turned into text.
void SetLabel(const Handle<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(ContentWording(text));
    }
}

} // namespace

void LeaderboardsCellContainer::Describe(TypeBuilder<LeaderboardsCellContainer>& type) {
    using Self = LeaderboardsCellContainer;
    // The keys are separate strings, so renaming a member leaves its key as it was. The index,
    // data source and cell are not described; code sets them through the setters.
    type.Field<&Self::_leaderboardsTitle>("leaderboardsTitle")
        .Field<&Self::_leaderboardsDescription>("leaderboardsDescription")
        .Field<&Self::_leaderboardsIconParent>("leaderboardsIconParent")
        .Field<&Self::_leaderboardsVenueIcon>("leaderboardsVenueIcon")
        .Method<&Self::OnClick>("OnClick");
}

Handle<IUICell> LeaderboardsCellContainer::Cell() const {
    return _cell;
}

void LeaderboardsCellContainer::SetCell(const Handle<IUICell>& cell) {
    SetLeaderboardsCell(cell.As<LeaderboardsCell>());
}

// An empty handle is ignored, so a row can't be unbound this way: it keeps its last cell until
// another one arrives.
void LeaderboardsCellContainer::SetLeaderboardsCell(const Handle<LeaderboardsCell>& cell) {
    if (cell) {
        _cell = cell;
    }
}

std::string LeaderboardsCellContainer::ContainerReuseIdentifier() const {
    return LeaderboardsCell::ReuseIdentifier;
}

std::string LeaderboardsCellContainer::ReuseRefusal() const {
    return "leaderboards_container's ReuseIdentifier can't be set to ";
}

void LeaderboardsCellContainer::SetLeaderboardsTitle(const std::string& title) {
    SetLabel(_leaderboardsTitle, title);
}

void LeaderboardsCellContainer::SetLeaderboardsDescription(const std::string& description) {
    SetLabel(_leaderboardsDescription, description);
}

void LeaderboardsCellContainer::OnClick() {
    if (!_dataSource) {
        return;
    }
    // The data source gets its details before it is told to show the scroller. The title is read
    // back from the label, so it is the text after `ContentWording`, or empty without a label.
    _dataSource->SetLeaderboardsVenueData(_leaderboardsVenueIcon,
                                          _leaderboardsTitle ? _leaderboardsTitle->GetText() : std::string());
    _dataSource->ShowLeaderboardsVenueScroller();
}

void LeaderboardsVenueCellContainer::Describe(TypeBuilder<LeaderboardsVenueCellContainer>& type) {
    using Self = LeaderboardsVenueCellContainer;
    type.Field<&Self::_venueName>("venueName")
        .Field<&Self::_venueNameLocked>("venueNameLocked")
        .Field<&Self::_venueIcon>("venueIcon")
        .Field<&Self::_venueWorldRank>("venueWorldRank")
        .Field<&Self::_venueFriendsRank>("venueFriendsRank")
        .Field<&Self::_venueScore>("venueScore")
        .Field<&Self::_connectFriendsButton>("connectFriendsButton")
        .Field<&Self::_unlockedFrame>("unlockedFrame")
        .Field<&Self::_comingSoonObject>("comingSoonObject")
        .Method<&Self::OnClick>("OnClick")
        .Method<&Self::LockVenue>("LockVenue")
        .Method<&Self::UnlockVenue>("UnlockVenue")
        .Method<&Self::UnlockFriendsRank>("UnlockFriendsRank");
}

void LeaderboardsVenueCellContainer::OnAwake() {
    FixedReuseCellContainer::OnAwake();
    // Each row may change its icon's look without touching the other rows'.
    if (_venueIcon && _venueIcon->Material()) {
        _venueIcon->SetMaterial(_venueIcon->Material()->Copy());
    }
}

Handle<IUICell> LeaderboardsVenueCellContainer::Cell() const {
    return _cell;
}

void LeaderboardsVenueCellContainer::SetCell(const Handle<IUICell>& cell) {
    SetLeaderboardsVenueCell(cell.As<LeaderboardsVenueCell>());
}

void LeaderboardsVenueCellContainer::SetLeaderboardsVenueCell(const Handle<LeaderboardsVenueCell>& cell) {
    if (cell) {
        _cell = cell;
    }
}

std::string LeaderboardsVenueCellContainer::ContainerReuseIdentifier() const {
    return LeaderboardsVenueCell::ReuseIdentifier;
}

std::string LeaderboardsVenueCellContainer::ReuseRefusal() const {
    return "LeaderboardsVenueCellContainers's ReuseIdentifier can't be set to ";
}

// Relies on `SetCell` having run for the new cell; otherwise the row takes the look of the cell it
// had before. Without a cell the look stays as it is.
void LeaderboardsVenueCellContainer::PrepareForReuse() {
    if (!_cell) {
        return;
    }
    switch (_cell->State()) {
    case LeaderboardsVenueState::LOCKED:
        LockVenue();
        break;
    case LeaderboardsVenueState::UNLOCKED:
        UnlockVenue();
        break;
    case LeaderboardsVenueState::FRIENDSCONNECTED:
        UnlockFriendsRank();
        break;
    }
}

void LeaderboardsVenueCellContainer::SetVenueName(const std::string& name) {
    // Both labels get the name whatever the state, so a change of look never has to write it
    // again.
    SetLabel(_venueName, name);
    SetLabel(_venueNameLocked, name);
}

void LeaderboardsVenueCellContainer::SetVenueIconSprite(const Ref<Engine::Sprite>& sprite) {
    if (_venueIcon) {
        _venueIcon->SetSprite(sprite);
    }
}

void LeaderboardsVenueCellContainer::SetVenueWorldRank(int rank) {
    SetLabel(_venueWorldRank, std::to_string(rank));
}

void LeaderboardsVenueCellContainer::SetVenueFriendsRank(int rank) {
    SetLabel(_venueFriendsRank, std::to_string(rank));
}

void LeaderboardsVenueCellContainer::SetVenueScore(int score) {
    SetLabel(_venueScore, std::to_string(score));
}

// Applies a whole look at once, setting each part whether it is shown or hidden, so nothing from
// the row's previous state remains. Storing the state in the cell lets `PrepareForReuse` bring
// back the same look later, and makes a repeated call harmless.
void LeaderboardsVenueCellContainer::ShowLook(const Look& look) {
    _locked = look.locked;
    SetShown(_venueWorldRank, look.worldRank);
    SetShown(_venueFriendsRank, look.friendsRank);
    SetShown(_venueScore, look.score);
    SetShown(_connectFriendsButton, look.connectFriendsButton);
    SetShown(_unlockedFrame, look.frame);
    SetShown(_comingSoonObject, look.comingSoon);
    if (_cell) {
        _cell->SetState(look.state);
    }
    Log::Info(look.logLine);
}

void LeaderboardsVenueCellContainer::LockVenue() {
    // Read against `Look`: locked, no ranks, score or connect button, but the frame and the
    // coming-soon object.
    ShowLook({true, false, false, false, false, true, true, LeaderboardsVenueState::LOCKED, "Lock"});
}

void LeaderboardsVenueCellContainer::UnlockVenue() {
    // World rank, score and the connect button show; the friends' rank stays hidden.
    ShowLook({false, true, false, true, true, true, false, LeaderboardsVenueState::UNLOCKED, "Unlock"});
}

void LeaderboardsVenueCellContainer::UnlockFriendsRank() {
    // Differs from `UnlockVenue` in two parts: the friends' rank appears and the connect button
    // goes.
    ShowLook(
        {false, true, true, true, false, true, false, LeaderboardsVenueState::FRIENDSCONNECTED, "Show Friends Rank"});
}

void LeaderboardsVenueCellContainer::OnClick() {
    // `_locked` starts as true, so a row ignores clicks until an unlocked look has been put on,
    // even if it already has a data source.
    if (_locked || !_dataSource) {
        return;
    }
    _dataSource->SetLeaderboardsScoreData(_venueName ? _venueName->GetText() : std::string());
    _dataSource->ShowLeaderboardsVenueScroller();
}

void LeaderboardsScoreCellContainer::Describe(TypeBuilder<LeaderboardsScoreCellContainer>& type) {
    using Self = LeaderboardsScoreCellContainer;
    // `_previousColor` is left out because it is worked out at run time, by `SetBorderColor`.
    type.Field<&Self::_playerName>("playerName")
        .Field<&Self::_playerNameYellow>("playerNameYellow")
        .Field<&Self::_score>("score")
        .Field<&Self::_rank>("rank")
        .Field<&Self::_rankWhite>("rankWhite")
        .Field<&Self::_playerTitle>("playerTitle")
        .Field<&Self::_playerIcon>("playerIcon")
        .Field<&Self::_trophyIcon>("trophyIcon")
        .Field<&Self::_borderColor>("borderColor")
        .Field<&Self::_evenColor>("evenColor")
        .Field<&Self::_oddColor>("oddColor")
        .Field<&Self::_currentPlayerColor>("currentPlayerColor")
        .Field<&Self::_trophyBronze>("trophyBronze")
        .Field<&Self::_trophySilver>("trophySilver")
        .Field<&Self::_trophyGold>("trophyGold")
        .Method<&Self::SetAsCurrentPlayer>("SetAsCurrentPlayer");
}

Handle<IUICell> LeaderboardsScoreCellContainer::Cell() const {
    return _cell;
}

void LeaderboardsScoreCellContainer::SetCell(const Handle<IUICell>& cell) {
    SetLeaderboardsScoreCell(cell.As<LeaderboardsScoreCell>());
}

void LeaderboardsScoreCellContainer::SetLeaderboardsScoreCell(const Handle<LeaderboardsScoreCell>& cell) {
    if (cell) {
        _cell = cell;
    }
}

std::string LeaderboardsScoreCellContainer::ContainerReuseIdentifier() const {
    return LeaderboardsScoreCell::ReuseIdentifier;
}

std::string LeaderboardsScoreCellContainer::ReuseRefusal() const {
    return "LeaderboardsScoreCellContainers's ReuseIdentifier can't be set to ";
}

// The cell's index serves as the rank. Without a cell the answer is 0, which lies outside the
// podium's 1 to 3, so the row is treated as an ordinary one.
int LeaderboardsScoreCellContainer::Rank() const {
    return _cell ? _cell->Index() : 0;
}

void LeaderboardsScoreCellContainer::PrepareForReuse() {
    if (!_cell) {
        return;
    }
    // Both branches write the same state back to the cell. The highlighted branch also goes
    // through `ChangeCurrentSelectedScore`, so the data source's selected index follows the row.
    if (_cell->State() == LeaderboardsScoreState::SELECTED) {
        SetAsCurrentPlayer();
    } else {
        SetAsOtherPlayer();
    }
}

void LeaderboardsScoreCellContainer::SetIcon(const Ref<Engine::Sprite>& icon) {
    if (_playerIcon) {
        _playerIcon->SetSprite(icon);
    }
}

void LeaderboardsScoreCellContainer::SetTitle(const std::string& title) {
    SetLabel(_playerTitle, title);
}

void LeaderboardsScoreCellContainer::SetPlayerName(const std::string& name) {
    SetLabel(_playerName, name);
    SetLabel(_playerNameYellow, name);
}

void LeaderboardsScoreCellContainer::SetScore(int score) {
    SetLabel(_score, std::to_string(score));
}

void LeaderboardsScoreCellContainer::SetBorderColor(int rank) {
    if (!_borderColor) {
        return;
    }
    // With rank 3, 3 % 2 is 1 and the odd colour is used; rank 4 gives 0 and the even colour.
    _borderColor->SetColor(rank % 2 != 0 ? _oddColor : _evenColor);
    // Remembered so that `SetAsOtherPlayer` can restore it once the highlight goes. Call this
    // before the highlight is put on: called afterwards, it paints over the player's colour.
    _previousColor = _borderColor->Color();
}

// Both labels get the number, since the highlight may later swap which one is visible. This
// decides visibility by the podium alone, so calling it on a highlighted row of rank 7 brings the
// plain label back; set the rank first, then the look.
void LeaderboardsScoreCellContainer::SetRank(int rank) {
    SetLabel(_rank, std::to_string(rank));
    SetLabel(_rankWhite, std::to_string(rank));
    const bool podium = rank >= 1 && rank <= PodiumRanks;
    SetShown(_rankWhite, podium);
    SetShown(_trophyIcon, podium);
    SetShown(_rank, !podium);
    if (podium && _trophyIcon) {
        // Rank 1 takes gold, 2 silver and 3 bronze. Below the podium the old sprite stays in
        // place, hidden.
        _trophyIcon->SetSprite(rank == 1 ? _trophyGold : rank == 2 ? _trophySilver : _trophyBronze);
    }
}

void LeaderboardsScoreCellContainer::SetAsCurrentPlayer() {
    SetShown(_playerNameYellow, true);
    SetShown(_playerName, false);
    // The highlighted row uses the white label at any rank, even 7, where no trophy goes with it.
    SetShown(_rankWhite, true);
    SetShown(_rank, false);
    if (_borderColor) {
        _borderColor->SetColor(_currentPlayerColor);
    }
    if (_cell) {
        _cell->SetState(LeaderboardsScoreState::SELECTED);
    }
    // Comes after this row's own changes, and moves the selection in the data source.
    ChangeCurrentSelectedScore();
    Log::Info("SetAsCurrentPlayer");
}

void LeaderboardsScoreCellContainer::SetAsOtherPlayer() {
    SetShown(_playerName, true);
    SetShown(_playerNameYellow, false);
    // Undoes the highlight's white label outside the podium: index 2 keeps it, index 7 returns to
    // the plain one. This goes by the cell's index while `SetRank` goes by its argument, so the
    // two must be the same number.
    const bool podium = Rank() >= 1 && Rank() <= PodiumRanks;
    SetShown(_rank, !podium);
    SetShown(_rankWhite, podium);
    if (_borderColor) {
        // Until `SetBorderColor` has run, this is only the colour's initial value.
        _borderColor->SetColor(_previousColor);
    }
    if (_cell) {
        _cell->SetState(LeaderboardsScoreState::UNSELECTED);
    }
    Log::Info("SetAsOtherPlayer");
}

// Takes the highlight from the old row, then records the new one. If index 2 was selected and this
// row has index 5, cell 2 is cleared and the selected index becomes 5.
void LeaderboardsScoreCellContainer::ChangeCurrentSelectedScore() {
    if (!_dataSource) {
        return;
    }
    for (const Ref<LeaderboardsScoreCell>& cell : _dataSource->CellsList()) {
        // Skipping this row's own cell matters when a row already selected is prepared again: its
        // index matches, and without the check it would lose the highlight it has just been given.
        if (cell->Index() != _dataSource->SelectedIndex() || cell == Ref<LeaderboardsScoreCell>(_cell)) {
            continue;
        }
        const Handle<LeaderboardsScoreCellContainer> shown = cell->Container().As<LeaderboardsScoreCellContainer>();
        if (shown) {
            // Also marks the cell as unselected, and doesn't call back into this method, so the
            // two can't loop.
            shown->SetAsOtherPlayer();
        } else {
            // A row scrolled out of view would otherwise come back highlighted beside the new one.
            cell->SetState(LeaderboardsScoreState::UNSELECTED);
        }
    }
    // Must follow the loop, which finds the old row by the index still stored. Set earlier, it
    // would match only the new row, and the old one would stay highlighted.
    _dataSource->SetSelectedIndex(Rank());
}

} // namespace Quill::FW2
