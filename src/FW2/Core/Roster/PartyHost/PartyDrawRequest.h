#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

class IRewardable;

/// The chance of a new patron of each rarity in one draw, in the order the draw walks them.
using RarityChanceMap = OrderedMap<Constants::PatronRarity, float>;

/// What one draw of a party brought: a new patron, tokens for a known one (or what they were converted into), or
/// nothing at all.
struct PartyDrawInfo {
    /// At the start of the draw.
    int luckFactor = 0;
    /// The new patron, or the known one who got the tokens. Empty when tokens were rolled and no patron was known to
    /// take them; absent when the draw brought nothing.
    std::optional<std::string> patronKey;
    /// For tokens, the patron token or what they were converted into; none for a new patron.
    Ref<IRewardable> reward;
    /// -1 for a new patron; otherwise the tokens, or the units of what they were converted into.
    int rewardQuantity = 0;
    RarityChanceMap rarityChances;

    bool IsPatronDraw() const { return rewardQuantity < 0; }
    /// Whether the reward is tokens, patron or friendship ones, rather than what they were converted into.
    bool IsTokenReward() const;
    /// Whether there is a patron to show for this draw: the reveal steps over a draw without one.
    bool NamesPatron() const { return patronKey.has_value() && !patronKey->empty(); }
    /// What the rarities leave of 1; 1 when no rarity could be drawn.
    float TokenChance() const;

    // Labels of the debug list.
    std::string RarityLabel() const;
    std::string RewardLabel() const;
    std::string DrawnLabel() const;
    std::string ListLabel() const;
};

/// The draws of one party, in order; empty when none ran.
struct PartyDrawResponse {
    std::vector<PartyDrawInfo> drawInfos;
};

/// A party to host, and what its draws brought.
struct PartyDrawRequest {
    Ref<IPartyConfig> party;
    /// Carried for debug views; the draw never reads it.
    Ref<IPlayerSaveData> debugData;
    PartyDrawResponse result;

    /// The player's luck, kept in the inventory from party to party; 0 while there is no game or no record of it.
    static int LuckFactor();
    /// Does nothing while there is no game.
    static void SetLuckFactor(int luckFactor);
};

} // namespace Quill::FW2
