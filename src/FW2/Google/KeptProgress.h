#pragma once

#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// What of a game only grows as the player plays it: the purchases paid and granted, and the stars won in each level.
/// A copy that lacks some of another copy's is no later point of that game, whatever its version says: taking it, or
/// putting it up, in the other's place without a question would lose what the player did.
class KeptProgress final {
public:
    /// Whether `copy` lacks a star that `other` has won in one of its levels.
    static bool LacksWonLevelOf(const PlayerSaveData& copy, const PlayerSaveData& other);
    /// Whether `copy` lacks a purchase that `other` holds as paid and granted.
    static bool LacksPurchaseOf(const PlayerSaveData& copy, const PlayerSaveData& other);
    /// Either of the two.
    static bool LacksAnyOf(const PlayerSaveData& copy, const PlayerSaveData& other);
};

} // namespace Quill::FW2
