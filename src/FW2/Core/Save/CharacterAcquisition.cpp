/*
 * Registers, acquires and tests patrons and workers through one set of templates, so both kinds
 * follow the same rules. `RosterKind` holds the inventory's look-up and its making of a record as
 * member pointers, and `Roster` binds such a pair to one inventory for the length of a call.
 * Acquiring hands the roster to `AcquirableDataUtility`, registering is done here by
 * `TryRegister`, and testing looks the record up and passes it to the utility. The public
 * functions only choose between `Patrons` and `Workers`. No state is kept here; what changes is
 * the inventory and its records.
 */
#include "FW2/Core/Save/CharacterAcquisition.h"

#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/Resources/AcquirableDataUtility.h"

#include <type_traits>

namespace Quill::FW2 {

namespace {

/// Where the inventory keeps patrons or workers.
template <class TDefinition, class TRecord>
struct RosterKind {
    // Fills in the record for a key and says whether there is one. The signature has to match the
    // inventory's method, const included, or the tables below do not compile.
    bool (IPlayerInventoryData::*tryGet)(std::string_view, Ref<TRecord>&) const;
    // Makes a record with the given channel. It is not const, as the inventory may gain a record.
    bool (IPlayerInventoryData::*tryMake)(const Ref<IGameProgressionConfig>&, const Ref<TDefinition>&,
                                          const IAcquisitionChannel*, Ref<TRecord>&);
};

// The template arguments tie each definition type to its record type, so a worker definition
// passed along with the patron table does not compile.
constexpr RosterKind<IPatronDefinitionBridge, IPatronSaveData> Patrons{&IPlayerInventoryData::TryGetPatron,
                                                                       &IPlayerInventoryData::TryAcquirePatron};
constexpr RosterKind<IWorkerDefinition, IWorkerSaveData> Workers{&IPlayerInventoryData::TryGetWorker,
                                                                 &IPlayerInventoryData::TryAcquireWorker};

/// The inventory's patrons or workers, as the acquisition rules ask for them.
template <class TDefinition, class TRecord>
struct Roster {
    bool TryGetData(std::string_view key, Ref<TRecord>& record) const {
        // The outer parentheses are needed because a call binds tighter than `.*`.
        return ((*inventory).*kind.tryGet)(key, record);
    }

    // Const although the inventory may change, since the roster itself only refers to it.
    bool TryAcquireData(const Ref<IGameProgressionConfig>& progression, const Ref<TDefinition>& definition,
                        const IAcquisitionChannel* channel, Ref<TRecord>& record) const {
        return ((*inventory).*kind.tryMake)(progression, definition, channel, record);
    }

    // Both members are references, so a roster must not outlive the arguments it was built from.
    const RosterKind<TDefinition, TRecord>& kind;
    const Ref<IPlayerInventoryData>& inventory;
};

// Registers without acquiring. A record that is found is handed back untouched with the answer
// false; a new one is handed back with true.
template <class TDefinition, class TRecord>
bool TryRegister(const Roster<TDefinition, TRecord>& roster, const Ref<IGameProgressionConfig>& progression,
                 const Ref<TDefinition>& definition, Ref<TRecord>& record) {
    if (roster.TryGetData(definition->Key(), record)) {
        return false;
    }
    // The record is tested as well as the answer, since `SetLevel` below needs an object to work
    // on.
    if (!roster.TryAcquireData(progression, definition, &IAcquisitionChannel::Unacquired, record) || !record) {
        return false;
    }
    // This has to follow the making: a new patron record takes its level from the definition,
    // clamped to the progression's range. One with a starting level of 1 would otherwise stay at 1
    // instead of the 0 that marks a patron only met.
    record->SetLevel(0);
    return true;
}

/// The object seen as a `T`: by the type where it is one, so that a roster of thousands asks no cast of each.
template <class T, class TObject>
const T* SeenAs(const Ref<TObject>& object) {
    // `TObject` must be a complete type for this test, so the headers that define the records and
    // definitions have to be included.
    if constexpr (std::is_base_of_v<T, TObject>) {
        return object.Get();
    } else {
        // The `Ref` that the cast returns ends with this statement and only a bare pointer is
        // left, so the caller's own `Ref` must keep the object alive.
        return object.template As<T>().Get();
    }
}

template <class TDefinition, class TRecord>
bool IsAcquired(const Roster<TDefinition, TRecord>& roster, const Ref<TDefinition>& definition) {
    Ref<TRecord> record;
    // The answer is not used: on a miss the record stays empty, as it started, and the utility is
    // given that.
    roster.TryGetData(definition->Key(), record);
    return AcquirableDataUtility::IsDataAcquired(record.Get(), SeenAs<IHasLevel>(record),
                                                 SeenAs<IHasStartingLevel>(definition));
}

} // namespace

bool PatronDataUtility::TryAcquirePatronIfNotAcquired(const Ref<IGameProgressionConfig>& gameProgression,
                                                      const Ref<IPlayerInventoryData>& playerInventory,
                                                      const Ref<IPatronDefinitionBridge>& patronDefinition,
                                                      const IAcquisitionChannel* acquisitionChannel,
                                                      Ref<IPatronSaveData>& patron) {
    // The template arguments are deduced from `Patrons`, which is why the types are not repeated.
    const Roster roster{Patrons, playerInventory};
    return AcquirableDataUtility::TryAcquireDataIfNotAcquired(gameProgression, roster, patronDefinition,
                                                              acquisitionChannel, patron);
}

bool PatronDataUtility::TryInitializePatronAsUnacquiredIfNotExists(const Ref<IGameProgressionConfig>& gameProgression,
                                                                   const Ref<IPlayerInventoryData>& playerInventory,
                                                                   const Ref<IPatronDefinitionBridge>& patronDefinition,
                                                                   Ref<IPatronSaveData>& patron) {
    // The temporary roster lives until the call has returned, and `TryRegister` keeps nothing of
    // it.
    return TryRegister(Roster{Patrons, playerInventory}, gameProgression, patronDefinition, patron);
}

bool PatronDataUtility::IsPatronAcquired(const Ref<IPlayerInventoryData>& playerInventory,
                                         const Ref<IPatronDefinitionBridge>& patronDefinition) {
    return IsAcquired(Roster{Patrons, playerInventory}, patronDefinition);
}

bool WorkerDataUtility::TryAcquireWorkerIfNotAcquired(const Ref<IGameProgressionConfig>& gameProgression,
                                                      const Ref<IPlayerInventoryData>& playerInventory,
                                                      const Ref<IWorkerDefinition>& workerDefinition,
                                                      const IAcquisitionChannel* acquisitionChannel,
                                                      Ref<IWorkerSaveData>& worker) {
    const Roster roster{Workers, playerInventory};
    return AcquirableDataUtility::TryAcquireDataIfNotAcquired(gameProgression, roster, workerDefinition,
                                                              acquisitionChannel, worker);
}

bool WorkerDataUtility::TryInitializeWorkerAsUnacquiredIfNotExists(const Ref<IGameProgressionConfig>& gameProgression,
                                                                   const Ref<IPlayerInventoryData>& playerInventory,
                                                                   const Ref<IWorkerDefinition>& workerDefinition,
                                                                   Ref<IWorkerSaveData>& worker) {
    return TryRegister(Roster{Workers, playerInventory}, gameProgression, workerDefinition, worker);
}

bool WorkerDataUtility::IsWorkerAcquired(const Ref<IPlayerInventoryData>& playerInventory,
                                         const Ref<IWorkerDefinition>& workerDefinition) {
    // A worker that was only met has a record too, so the utility gives the answer and not the
    // look-up.
    return IsAcquired(Roster{Workers, playerInventory}, workerDefinition);
}

} // namespace Quill::FW2
