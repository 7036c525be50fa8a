#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Save/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// What of a save the player did, told apart from what the game writes of itself as a screen opens, as a day begins or
/// as a write is made: the times of the save's writes and of its last login, the time of each trigger's refresh and
/// what the refills give with it (the universal mana, the tickets of rewarded ads), where the player last was, the
/// fame that the hub last showed, the version of the game that wrote it, the days that a login epic has counted, the
/// calendar's day on offer, the day's quests, which a new day clears, and the tasks that a quest list or an epic holds
/// with nothing done in them yet.
///
/// Two saves of one game with the same part are one game at one point of the player's: nothing that the player did is
/// lost by keeping either, so neither a save of it nor a meeting of the two is a change to put to the player.
class PlayersPart final {
public:
    /// A text that two saves share exactly when their parts are the same.
    static std::string Of(const Ref<PlayerSaveData>& save);
    /// A short text that two parts share exactly when they are the same, for the books to keep.
    static std::string Digest(std::string_view part);
    /// Whether the two are saves of one game with the same part.
    static bool IsSame(const Ref<PlayerSaveData>& first, const Ref<PlayerSaveData>& second);
};

} // namespace Quill::FW2
