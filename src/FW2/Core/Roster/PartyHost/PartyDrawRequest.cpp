/*
 * Describes the outcome of a party draw for debug lists and gives access to the luck stored in the
 * player's inventory. The labels build on each other: ListLabel joins the token chance,
 * RarityLabel and DrawnLabel, which in turn may use RewardLabel. Both luck accessors go through
 * TryGetLuck, so they share one test for whether a game is there.
 */
#include "FW2/Core/Roster/PartyHost/PartyDrawRequest.h"

#include "Engine/Core/Enum.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Vellum/Framework/Contracts.h"

namespace Quill::FW2 {

namespace {

/// The inventory and the luck resource, or false while there is no game to hold them.
bool TryGetLuck(Ref<IPlayerInventoryData>& inventory, Ref<ILuckFactorDefinition>& luck) {
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    const Ref<IPlayerSaveData> playerData = GameSessionUtility::GetPlayerSaveData();
    if (!gameConfig || !playerData) {
        return false;
    }
    inventory = playerData->Inventory();
    luck = gameConfig->Content()->UniversalLuckFactor();
    // Callers may use the two references only after true; on false either can still be null.
    return inventory && luck;
}

} // namespace

float PartyDrawInfo::TokenChance() const {
    // Rarity chances of 0.02 and 0.08 leave 0.9 for tokens.
    float sum = 0.0f;
    for (const auto& [rarity, chance] : rarityChances) {
        sum += chance;
    }
    return 1.0f - sum;
}

bool PartyDrawInfo::IsTokenReward() const {
    return reward.Is<PatronTokenConfig>() || reward.Is<FriendshipTokenConfig>();
}

std::string PartyDrawInfo::RarityLabel() const {
    std::string label;
    for (const auto& [rarity, chance] : rarityChances) {
        if (!label.empty()) {
            label += ' ';
        }
        // Shows the first letter of the rarity's name and a percentage padded to six characters:
        // 0.015 becomes " 1.500%".
        label += Format("|{0}| {1,6:0.000}%", EnumName(rarity).substr(0, 1), chance * 100.0f);
    }
    return label;
}

std::string PartyDrawInfo::RewardLabel() const {
    const Ref<IHasKey> keyed = reward.As<IHasKey>();
    if (keyed) {
        return Format("[{0}]({1})", keyed->Key(), rewardQuantity);
    }
    return Format("({0})", rewardQuantity);
}

std::string PartyDrawInfo::DrawnLabel() const {
    // A new patron "a" reads "a(N)"; five units of a reward with key "b" for that patron read
    // "a[b](5)".
    return patronKey.value_or("") + (IsPatronDraw() ? "(N)" : RewardLabel());
}

std::string PartyDrawInfo::ListLabel() const {
    return Format("|T| {0,6:0.000}% {1} - {2}", TokenChance() * 100.0f, RarityLabel(), DrawnLabel());
}

int PartyDrawRequest::LuckFactor() {
    Ref<IPlayerInventoryData> inventory;
    Ref<ILuckFactorDefinition> luck;
    if (!TryGetLuck(inventory, luck)) {
        return 0;
    }
    // Reading makes no record: a player who never hosted has no luck yet.
    const Ref<CountableResourceData> record = inventory->GetResource(luck);
    // Callers cannot tell a missing game from a missing record, as both give 0.
    return record ? record->Quantity() : 0;
}

void PartyDrawRequest::SetLuckFactor(int luckFactor) {
    Ref<IPlayerInventoryData> inventory;
    Ref<ILuckFactorDefinition> luck;
    if (TryGetLuck(inventory, luck)) {
        // The number is passed on without a range check, so any limits are up to the caller.
        inventory->SetResource(luck, luckFactor);
    }
}

} // namespace Quill::FW2
