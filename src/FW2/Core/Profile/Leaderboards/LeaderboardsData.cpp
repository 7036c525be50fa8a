/*
 * Registers the leaderboard data types and ties their members to string keys. Three are plain
 * objects, for a kind, a venue and a score; the other three are assets that each describe a single
 * list. Nothing is computed or checked here.
 */
#include "FW2/Core/Profile/Leaderboards/LeaderboardsData.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(LeaderboardsTypeData, Object);
QUILL_REGISTER(LeaderboardsVenueData, Object);
QUILL_REGISTER(LeaderboardsScoreData, Object);
QUILL_REGISTER(LeaderboardsListData, Asset);
QUILL_REGISTER(LeaderboardsVenueListData, Asset);
QUILL_REGISTER(LeaderboardsScoreListData, Asset);

void LeaderboardsTypeData::Describe(TypeBuilder<LeaderboardsTypeData>& type) {
    using Self = LeaderboardsTypeData;
    // Each key is the member's name without its leading underscore, here and in the descriptions
    // below. Renaming a member doesn't change its key, so the two must be kept in step by hand.
    type.Field<&Self::_leaderboardsTitle>("leaderboardsTitle")
        .Field<&Self::_leaderboardsDescription>("leaderboardsDescription")
        .Field<&Self::_leaderboardsIcon>("leaderboardsIcon")
        .Field<&Self::_leaderboardsVenueIcon>("leaderboardsVenueIcon");
}

void LeaderboardsVenueData::Describe(TypeBuilder<LeaderboardsVenueData>& type) {
    using Self = LeaderboardsVenueData;
    type.Field<&Self::_leaderboardsVenueTitle>("leaderboardsVenueTitle")
        .Field<&Self::_leaderboardsVenueImage>("leaderboardsVenueImage")
        .Field<&Self::_state>("state");
}

void LeaderboardsScoreData::Describe(TypeBuilder<LeaderboardsScoreData>& type) {
    using Self = LeaderboardsScoreData;
    // No rank is described among a score's fields.
    type.Field<&Self::_playerName>("playerName")
        .Field<&Self::_avatarIcon>("avatarIcon")
        .Field<&Self::_playerTitle>("playerTitle")
        .Field<&Self::_playerScore>("playerScore");
}

void LeaderboardsListData::Describe(TypeBuilder<LeaderboardsListData>& type) {
    type.Field<&LeaderboardsListData::_leaderboardsTypeDataList>("leaderboardsTypeDataList");
}

void LeaderboardsVenueListData::Describe(TypeBuilder<LeaderboardsVenueListData>& type) {
    // This key begins with `leaderboard`, while those of the other two lists begin with
    // `leaderboards`; a lookup by name has to match it exactly.
    type.Field<&LeaderboardsVenueListData::_leaderboardVenueDataList>("leaderboardVenueDataList");
}

void LeaderboardsScoreListData::Describe(TypeBuilder<LeaderboardsScoreListData>& type) {
    type.Field<&LeaderboardsScoreListData::_leaderboardsScoreDataList>("leaderboardsScoreDataList");
}

} // namespace Quill::FW2
