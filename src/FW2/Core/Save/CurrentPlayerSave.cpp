/*
 * Gives access to the active save through one globally kept holder, which the owner of the save
 * sets and releases. The lookups all go through `Get`, so a missing holder throws, while a holder
 * with an empty save makes them return false.
 */
#include "FW2/Core/Save/CurrentPlayerSave.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "FW2/Core/Config/CurrentGameConfig.h"
#include "FW2/Core/Save/IHasPlayerInventory.h"

namespace Quill::FW2 {

namespace {

struct PlayerSaveHolderSlot {
    Handle<IPlayerSaveHolder> holder;
};

} // namespace

Ref<IPlayerSaveData> CurrentPlayerSave::Get() {
    const Handle<IPlayerSaveHolder>& holder = Global<PlayerSaveHolderSlot>().holder;
    if (!holder) {
        throw InvalidOperationError("No player save data available.");
    }
    return holder->PlayerSaveData();
}

bool CurrentPlayerSave::GetAndInitialize(Ref<IGameConfig>& gameConfig, Ref<IPlayerSaveData>& playerData) {
    // The configuration comes first, so it is already initialised when `Get` throws for want of a
    // holder.
    CurrentGameConfig::GetAndInitialize(gameConfig);
    playerData = Get();
    return static_cast<bool>(playerData);
}

bool CurrentPlayerSave::GetAndInitialize(Ref<IGameConfig>& gameConfig, Ref<IPlayerInventoryData>& inventory) {
    Ref<IPlayerSaveData> playerData;
    if (!GetAndInitialize(gameConfig, playerData)) {
        // Cleared so that the caller is not left with an inventory from an earlier call.
        inventory = nullptr;
        return false;
    }
    inventory = playerData.Cast<IHasPlayerInventory>()->Inventory();
    return true;
}

void CurrentPlayerSave::SetHolder(const Handle<IPlayerSaveHolder>& holder) {
    Global<PlayerSaveHolderSlot>().holder = holder;
}

void CurrentPlayerSave::ReleaseHolder(const IPlayerSaveHolder& holder) {
    Handle<IPlayerSaveHolder>& held = Global<PlayerSaveHolderSlot>().holder;
    if (held.Get() == &holder) {
        held = nullptr;
    }
}

} // namespace Quill::FW2
