#pragma once

#include "Engine/Core/Handle.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

namespace Quill::FW2 {

/// What holds the active slot's save: the player-data service, while it is registered. Records reach it through
/// `CurrentPlayerSave` without knowing the service, which lies above them.
class IPlayerSaveHolder : public virtual Object {
public:
    /// May throw while the holder is not initialised. Empty when the load at start-up was abandoned.
    virtual const Ref<IPlayerSaveData>& PlayerSaveData() const = 0;
};

/// The active slot's save, for records that read the rest of the save or the configuration while they are used.
namespace CurrentPlayerSave {

/// Throws `InvalidOperationError` while nothing holds one. Ask again rather than keep it: the slot may change.
Ref<IPlayerSaveData> Get();
/// The configuration, initialised on first use, and the save; false when there is no save. It throws as
/// `CurrentGameConfig::Get` and `Get` do.
bool GetAndInitialize(Ref<IGameConfig>& gameConfig, Ref<IPlayerSaveData>& playerData);
/// The same, with the save's inventory, for the records within the save that top it up as they refresh.
bool GetAndInitialize(Ref<IGameConfig>& gameConfig, Ref<IPlayerInventoryData>& inventory);

/// The service sets itself as it registers and empties the holder as it leaves; a holder that is destroyed leaves too.
void SetHolder(const Handle<IPlayerSaveHolder>& holder);
/// Empties the holder only if it is still this one, so that a second service that left does not drop the first.
void ReleaseHolder(const IPlayerSaveHolder& holder);

} // namespace CurrentPlayerSave

} // namespace Quill::FW2
