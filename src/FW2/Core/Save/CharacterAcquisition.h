#pragma once

#include "Engine/Core/Ref.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Save/Fwd.h"

/// How the game registers, acquires and tests the patrons of the inventory. A patron that was only met has a record
/// too, with the channel `Unacquired` and level 0, so a record alone does not make it the player's.
namespace Quill::FW2::PatronDataUtility {

/// Makes the record if need be, lifts its level to the starting one and replaces the channel `Unacquired`. Says
/// whether it changed a record that it found or made.
bool TryAcquirePatronIfNotAcquired(const Ref<IGameProgressionConfig>& gameProgression,
                                   const Ref<IPlayerInventoryData>& playerInventory,
                                   const Ref<IPatronDefinitionBridge>& patronDefinition,
                                   const IAcquisitionChannel* acquisitionChannel, Ref<IPatronSaveData>& patron);
/// Registers a patron that was met. Says whether it made the record, which it leaves alone otherwise.
bool TryInitializePatronAsUnacquiredIfNotExists(const Ref<IGameProgressionConfig>& gameProgression,
                                                const Ref<IPlayerInventoryData>& playerInventory,
                                                const Ref<IPatronDefinitionBridge>& patronDefinition,
                                                Ref<IPatronSaveData>& patron);
bool IsPatronAcquired(const Ref<IPlayerInventoryData>& playerInventory,
                      const Ref<IPatronDefinitionBridge>& patronDefinition);

} // namespace Quill::FW2::PatronDataUtility

/// The same for the workers of the inventory.
namespace Quill::FW2::WorkerDataUtility {

bool TryAcquireWorkerIfNotAcquired(const Ref<IGameProgressionConfig>& gameProgression,
                                   const Ref<IPlayerInventoryData>& playerInventory,
                                   const Ref<IWorkerDefinition>& workerDefinition,
                                   const IAcquisitionChannel* acquisitionChannel, Ref<IWorkerSaveData>& worker);
bool TryInitializeWorkerAsUnacquiredIfNotExists(const Ref<IGameProgressionConfig>& gameProgression,
                                                const Ref<IPlayerInventoryData>& playerInventory,
                                                const Ref<IWorkerDefinition>& workerDefinition,
                                                Ref<IWorkerSaveData>& worker);
bool IsWorkerAcquired(const Ref<IPlayerInventoryData>& playerInventory, const Ref<IWorkerDefinition>& workerDefinition);

} // namespace Quill::FW2::WorkerDataUtility
