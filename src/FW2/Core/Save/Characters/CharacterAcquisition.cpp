/*
 * Gives patrons and workers the same three operations, acquire, register and test, written once as
 * templates. A `Roster` is a constant pair of member pointers into the inventory, one to find a
 * record and one to make it, and the inventory itself is passed along with each call. Every
 * operation begins with a look-up by the definition's key. Acquiring and registering may then make
 * a record, and acquiring and testing leave the judgement of the record to
 * `AcquirableDataUtility`. The public functions below only pick the roster and put the arguments
 * in order.
 */
#include "FW2/Core/Save/Characters/CharacterAcquisition.h"

#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/Resources/AcquirableDataUtility.h"

namespace Quill::FW2 {

namespace {

/// The inventory's patrons or workers, under one set of names.
template <class TDefinition, class TRecord>
struct Roster {
    // Const, so that testing and looking up cannot change the inventory through this pointer.
    bool (IPlayerInventoryData::*tryGet)(std::string_view, Ref<TRecord>&) const;
    // The channel given here goes into the making of the record: the caller's own when acquiring,
    // `Unacquired` when registering.
    bool (IPlayerInventoryData::*tryMake)(const Ref<IGameProgressionConfig>&, const Ref<TDefinition>&,
                                          const IAcquisitionChannel*, Ref<TRecord>&);
};

// Holds no inventory, so one constant serves for all of them. A further kind of character would
// need such a pair and its own public functions, while the templates could stay as they are.
constexpr Roster<IPatronDefinitionBridge, IPatronSaveData> Patrons{&IPlayerInventoryData::TryGetPatron,
                                                                   &IPlayerInventoryData::TryAcquirePatron};
constexpr Roster<IWorkerDefinition, IWorkerSaveData> Workers{&IPlayerInventoryData::TryGetWorker,
                                                             &IPlayerInventoryData::TryAcquireWorker};

// Finds or makes the record, then lets the utility bring it up to acquired. The second step runs
// in both cases, so a patron that was registered earlier and one that is new take the same path.
template <class TDefinition, class TRecord>
bool TryAcquire(const Roster<TDefinition, TRecord>& roster, const Ref<IGameProgressionConfig>& progression,
                const Ref<IPlayerInventoryData>& inventory, const Ref<TDefinition>& definition,
                const IAcquisitionChannel* channel, Ref<TRecord>& record) {
    // The answer of the making is not used, because the record is tested below instead.
    if (!((*inventory).*roster.tryGet)(definition->Key(), record)) {
        ((*inventory).*roster.tryMake)(progression, definition, channel, record);
    }
    // An empty record ends it here with false, before the utility is called.
    return record && AcquirableDataUtility::TryAcquireDataIfNotAcquired(record, definition, channel);
}

// Makes a record only where there is none, so calling it twice gives true and then false, with the
// same record key both times. It never lowers the level of a character that is already held.
template <class TDefinition, class TRecord>
bool TryRegister(const Roster<TDefinition, TRecord>& roster, const Ref<IGameProgressionConfig>& progression,
                 const Ref<IPlayerInventoryData>& inventory, const Ref<TDefinition>& definition, Ref<TRecord>& record) {
    // Has to come first: without this way out, an acquired character at level 5 would go on to the
    // reset below.
    if (((*inventory).*roster.tryGet)(definition->Key(), record)) {
        return false;
    }
    if (!((*inventory).*roster.tryMake)(progression, definition, &IAcquisitionChannel::Unacquired, record) || !record) {
        return false;
    }
    // A patron record starts at the definition's level, held within the progression's limits, so
    // the 0 must be written once the record exists.
    record->SetLevel(0);
    return true;
}

// Changes nothing and makes no record, so it can be asked about a character that the player has
// never met.
template <class TDefinition, class TRecord>
bool IsAcquired(const Roster<TDefinition, TRecord>& roster, const Ref<IPlayerInventoryData>& inventory,
                const Ref<TDefinition>& definition) {
    // A fresh local, so a miss leaves it empty and no earlier record can be mistaken for the
    // answer.
    Ref<TRecord> record;
    ((*inventory).*roster.tryGet)(definition->Key(), record);
    // The definition goes along with the record because having a record is not enough to count as
    // acquired.
    return AcquirableDataUtility::IsDataAcquired(record, definition);
}

} // namespace

bool PatronDataUtility::TryAcquirePatronIfNotAcquired(const Ref<IGameProgressionConfig>& gameProgression,
                                                      const Ref<IPlayerInventoryData>& playerInventory,
                                                      const Ref<IPatronDefinitionBridge>& patronDefinition,
                                                      const IAcquisitionChannel* acquisitionChannel,
                                                      Ref<IPatronSaveData>& patron) {
    // The record comes back through `patron`, also when the answer is false because nothing had to
    // change.
    return TryAcquire(Patrons, gameProgression, playerInventory, patronDefinition, acquisitionChannel, patron);
}

bool PatronDataUtility::TryInitializePatronAsUnacquiredIfNotExists(const Ref<IGameProgressionConfig>& gameProgression,
                                                                   const Ref<IPlayerInventoryData>& playerInventory,
                                                                   const Ref<IPatronDefinitionBridge>& patronDefinition,
                                                                   Ref<IPatronSaveData>& patron) {
    return TryRegister(Patrons, gameProgression, playerInventory, patronDefinition, patron);
}

bool PatronDataUtility::IsPatronAcquired(const Ref<IPlayerInventoryData>& playerInventory,
                                         const Ref<IPatronDefinitionBridge>& patronDefinition) {
    return IsAcquired(Patrons, playerInventory, patronDefinition);
}

bool WorkerDataUtility::TryAcquireWorkerIfNotAcquired(const Ref<IGameProgressionConfig>& gameProgression,
                                                      const Ref<IPlayerInventoryData>& playerInventory,
                                                      const Ref<IWorkerDefinition>& workerDefinition,
                                                      const IAcquisitionChannel* acquisitionChannel,
                                                      Ref<IWorkerSaveData>& worker) {
    return TryAcquire(Workers, gameProgression, playerInventory, workerDefinition, acquisitionChannel, worker);
}

bool WorkerDataUtility::TryInitializeWorkerAsUnacquiredIfNotExists(const Ref<IGameProgressionConfig>& gameProgression,
                                                                   const Ref<IPlayerInventoryData>& playerInventory,
                                                                   const Ref<IWorkerDefinition>& workerDefinition,
                                                                   Ref<IWorkerSaveData>& worker) {
    // The worker is registered at level 0 whatever its definition gives as the start.
    return TryRegister(Workers, gameProgression, playerInventory, workerDefinition, worker);
}

bool WorkerDataUtility::IsWorkerAcquired(const Ref<IPlayerInventoryData>& playerInventory,
                                         const Ref<IWorkerDefinition>& workerDefinition) {
    return IsAcquired(Workers, playerInventory, workerDefinition);
}

} // namespace Quill::FW2
