#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Enum.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "FW2/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// How a venue of the leaderboards shows: locked, ranked in the world, or ranked among friends too.
enum class LeaderboardsVenueState { LOCKED = 0, UNLOCKED = 1, FRIENDSCONNECTED = 2 };
QUILL_ENUM(LeaderboardsVenueState, LOCKED, UNLOCKED, FRIENDSCONNECTED);

/// Whether a score row is the one highlighted as the player's.
enum class LeaderboardsScoreState { UNSELECTED = 0, SELECTED = 1 };
QUILL_ENUM(LeaderboardsScoreState, UNSELECTED, SELECTED);

/// One kind of leaderboard.
class LeaderboardsTypeData final : public virtual Object {
public:
    static void Describe(TypeBuilder<LeaderboardsTypeData>& type);

    const std::string& LeaderboardsTitle() const { return _leaderboardsTitle; }
    const std::string& LeaderboardsDescription() const { return _leaderboardsDescription; }
    const AssetReference& LeaderboardsIcon() const { return _leaderboardsIcon; }
    const AssetReference& LeaderboardsVenueIcon() const { return _leaderboardsVenueIcon; }

private:
    std::string _leaderboardsTitle;
    std::string _leaderboardsDescription;
    AssetReference _leaderboardsIcon;
    AssetReference _leaderboardsVenueIcon;
};

/// One venue of a leaderboard.
class LeaderboardsVenueData final : public virtual Object {
public:
    static void Describe(TypeBuilder<LeaderboardsVenueData>& type);

    const std::string& LeaderboardsVenueTitle() const { return _leaderboardsVenueTitle; }
    const Ref<Engine::Sprite>& LeaderboardsVenueImage() const { return _leaderboardsVenueImage; }
    LeaderboardsVenueState State() const { return _state; }

private:
    std::string _leaderboardsVenueTitle;
    Ref<Engine::Sprite> _leaderboardsVenueImage;
    LeaderboardsVenueState _state = LeaderboardsVenueState::LOCKED;
};

/// One player's score on a venue's leaderboard.
class LeaderboardsScoreData final : public virtual Object {
public:
    static void Describe(TypeBuilder<LeaderboardsScoreData>& type);

    const std::string& PlayerName() const { return _playerName; }
    const Ref<Engine::Sprite>& AvatarIcon() const { return _avatarIcon; }
    const std::string& PlayerTitle() const { return _playerTitle; }
    int PlayerScore() const { return _playerScore; }

private:
    std::string _playerName;
    Ref<Engine::Sprite> _avatarIcon;
    std::string _playerTitle;
    int _playerScore = 0;
};

// The three lists that the leaderboard screens show as they are written: nothing fetches or saves them.

/// The kinds of leaderboard.
class LeaderboardsListData final : public Asset {
public:
    static void Describe(TypeBuilder<LeaderboardsListData>& type);

    const std::vector<Ref<LeaderboardsTypeData>>& LeaderboardsTypeDataList() const { return _leaderboardsTypeDataList; }

private:
    std::vector<Ref<LeaderboardsTypeData>> _leaderboardsTypeDataList;
};

/// The venues of a leaderboard.
class LeaderboardsVenueListData final : public Asset {
public:
    static void Describe(TypeBuilder<LeaderboardsVenueListData>& type);

    const std::vector<Ref<LeaderboardsVenueData>>& LeaderboardVenueDataList() const {
        return _leaderboardVenueDataList;
    }

private:
    std::vector<Ref<LeaderboardsVenueData>> _leaderboardVenueDataList;
};

/// The scores of a venue, in any order: the list ranks them.
class LeaderboardsScoreListData final : public Asset {
public:
    static void Describe(TypeBuilder<LeaderboardsScoreListData>& type);

    const std::vector<Ref<LeaderboardsScoreData>>& LeaderboardsScoreDataList() const {
        return _leaderboardsScoreDataList;
    }

private:
    std::vector<Ref<LeaderboardsScoreData>> _leaderboardsScoreDataList;
};

} // namespace Quill::FW2
