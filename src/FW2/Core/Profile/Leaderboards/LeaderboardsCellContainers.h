#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Core/Profile/Leaderboards/FixedReuseCell.h"

#include <string>

namespace Quill::Engine {
class Image;
class Sprite;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

class LeaderboardsCell;
class LeaderboardsCellDataSource;
class LeaderboardsScoreCell;
class LeaderboardsScoreDataSource;
class LeaderboardsVenueCell;
class LeaderboardsVenueDataSource;

/// A row of the list of leaderboard kinds. Its button opens the venues of its kind.
class LeaderboardsCellContainer final : public FixedReuseCellContainer {
public:
    static void Describe(TypeBuilder<LeaderboardsCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Takes only a kind's cell; anything else leaves the cell it has.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetLeaderboardsCell(const Handle<LeaderboardsCell>& cell);
    bool IsLocked() const { return _locked; }

    void SetLeaderboardsTitle(const std::string& title);
    void SetLeaderboardsDescription(const std::string& description);
    void SetIndex(int index) { _index = index; }
    int Index() const { return _index; }
    void SetDataSource(const Handle<LeaderboardsCellDataSource>& dataSource) { _dataSource = dataSource; }
    void SetLeaderboardsIconParent(const Handle<Transform>& parent) { _leaderboardsIconParent = parent; }
    void SetLeaderboardsVenueIcon(const Ref<Engine::Sprite>& icon) { _leaderboardsVenueIcon = icon; }
    void OnClick();

private:
    std::string ContainerReuseIdentifier() const override;
    std::string ReuseRefusal() const override;

    Handle<Text> _leaderboardsTitle;
    Handle<Text> _leaderboardsDescription;
    Handle<Transform> _leaderboardsIconParent;
    Ref<Engine::Sprite> _leaderboardsVenueIcon;
    bool _locked = true;
    int _index = 0;
    Handle<LeaderboardsCellDataSource> _dataSource;
    Handle<LeaderboardsCell> _cell;
};

/// A venue's row of a leaderboard: locked and coming soon, ranked in the world, or among friends too. Its button
/// opens the venue's scores, unless it is locked.
class LeaderboardsVenueCellContainer final : public FixedReuseCellContainer {
public:
    static void Describe(TypeBuilder<LeaderboardsVenueCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Takes only a venue's cell; anything else leaves the cell it has.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetLeaderboardsVenueCell(const Handle<LeaderboardsVenueCell>& cell);
    bool IsLocked() const { return _locked; }
    /// Puts on the look of the cell's state.
    void PrepareForReuse() override;

    /// Writes both name labels.
    void SetVenueName(const std::string& name);
    void SetVenueIconSprite(const Ref<Engine::Sprite>& sprite);
    void SetVenueWorldRank(int rank);
    void SetVenueFriendsRank(int rank);
    void SetVenueScore(int score);
    void LockVenue();
    void UnlockVenue();
    void UnlockFriendsRank();
    void SetIndex(int index) { _index = index; }
    void SetDataSource(const Handle<LeaderboardsVenueDataSource>& dataSource) { _dataSource = dataSource; }
    void OnClick();

private:
    struct Look;

    void OnAwake() override;
    std::string ContainerReuseIdentifier() const override;
    std::string ReuseRefusal() const override;
    void ShowLook(const Look& look);

    Handle<Text> _venueName;
    Handle<Text> _venueNameLocked;
    Handle<Image> _venueIcon;
    Handle<Text> _venueWorldRank;
    Handle<Text> _venueFriendsRank;
    Handle<Text> _venueScore;
    Handle<SceneObject> _connectFriendsButton;
    Handle<SceneObject> _unlockedFrame;
    Handle<SceneObject> _comingSoonObject;
    bool _locked = true;
    int _index = 0;
    Handle<LeaderboardsVenueDataSource> _dataSource;
    Handle<LeaderboardsVenueCell> _cell;
};

/// A score's row: the player's avatar, name, title and score, the rank with a trophy on the podium, and a border of
/// alternating colours that turns to the player's own on the highlighted row.
class LeaderboardsScoreCellContainer final : public FixedReuseCellContainer {
public:
    static void Describe(TypeBuilder<LeaderboardsScoreCellContainer>& type);

    Handle<IUICell> Cell() const override;
    /// Takes only a score's cell; anything else leaves the cell it has.
    void SetCell(const Handle<IUICell>& cell) override;
    void SetLeaderboardsScoreCell(const Handle<LeaderboardsScoreCell>& cell);
    /// Puts on the look of the cell's highlight.
    void PrepareForReuse() override;

    void SetIcon(const Ref<Engine::Sprite>& icon);
    void SetTitle(const std::string& title);
    /// Writes both name labels.
    void SetPlayerName(const std::string& name);
    void SetScore(int score);
    /// Odd ranks take one colour and even ranks the other; it becomes the row's own.
    void SetBorderColor(int rank);
    void SetRank(int rank);
    /// Highlights the row as the player's, and takes the highlight from the row that had it.
    void SetAsCurrentPlayer();
    void SetAsOtherPlayer();
    void ChangeCurrentSelectedScore();
    void SetDataSource(const Handle<LeaderboardsScoreDataSource>& dataSource) { _dataSource = dataSource; }

private:
    std::string ContainerReuseIdentifier() const override;
    std::string ReuseRefusal() const override;
    int Rank() const;

    Handle<Text> _playerName;
    Handle<Text> _playerNameYellow;
    Handle<Text> _score;
    Handle<Text> _rank;
    Handle<Text> _rankWhite;
    Handle<Text> _playerTitle;
    Handle<Image> _playerIcon;
    Handle<Image> _trophyIcon;
    Handle<Image> _borderColor;
    Color _evenColor;
    Color _oddColor;
    Color _currentPlayerColor;
    Color _previousColor;
    Ref<Engine::Sprite> _trophyBronze;
    Ref<Engine::Sprite> _trophySilver;
    Ref<Engine::Sprite> _trophyGold;
    Handle<LeaderboardsScoreDataSource> _dataSource;
    Handle<LeaderboardsScoreCell> _cell;
};

} // namespace Quill::FW2
