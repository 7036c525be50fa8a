/*
 * Finds slots and queues by their position in the map's lists, and passes the slots of the running
 * level's map to listeners in the scene. The lookups share one range check, and the `Get` forms
 * are the `TryGet` forms without the flag. The second class reaches the map through the scene's
 * gameplay controller on every call, so it keeps no map of its own.
 */
#include "FW2/Core/Level/Visitors/LevelMap.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Level/IVenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Vellum/Core/Visitors/IVisitorQueue.h"

namespace Quill::FW2 {

namespace {

// Success means that the id is in range, not that the entry is set: an empty handle in the list is
// still returned with true. With three entries, ids 0 to 2 succeed, while -1 and 3 clear `entry`
// and return false.
template <class TEntry, class TResult>
bool TryGetEntry(const std::vector<Handle<TEntry>>& entries, int id, Handle<TResult>& entry) {
    if (id < 0 || id >= static_cast<int>(entries.size())) {
        entry = nullptr;
        return false;
    }
    entry = entries[static_cast<size_t>(id)];
    return true;
}

} // namespace

QUILL_REGISTER(LevelMap, BaseBehaviour);

void LevelMap::Describe(TypeBuilder<LevelMap>& type) {
    type.Field<&LevelMap::_visitorSlots>("visitorSlots")
        .Field<&LevelMap::_auxiliarySlots>("auxiliarySlots")
        .Field<&LevelMap::_visitorQueues>("visitorQueues")
        .Field<&LevelMap::_paymentTargetedQueues>("paymentTargetedQueues")
        .Field<&LevelMap::_patronTargetedQueues>("patronTargetedQueues")
        .Field<&LevelMap::_countertopSortingLayer>("countertopSortingLayer");
}

// Auxiliary slots are left out because they read the draw order of their main slot.
void LevelMap::OnAwake() {
    for (const Handle<VisitorSlotBehaviour>& slot : _visitorSlots) {
        if (slot) {
            slot->SetCountertopSortOrder(_countertopSortingLayer);
        }
    }
}

bool LevelMap::TryGetSlot(int slotId, Handle<IVisitorSlot>& slot) const {
    return TryGetEntry(_visitorSlots, slotId, slot);
}

Handle<IVisitorSlot> LevelMap::GetSlot(int slotId) const {
    Handle<IVisitorSlot> slot;
    // The flag can be ignored because a failed lookup leaves the handle empty.
    TryGetSlot(slotId, slot);
    return slot;
}

bool LevelMap::TryGetQueue(int queueId, Handle<IVisitorQueue>& queue) const {
    return TryGetEntry(_visitorQueues, queueId, queue);
}

Handle<IVisitorQueue> LevelMap::GetQueue(int queueId) const {
    Handle<IVisitorQueue> queue;
    TryGetQueue(queueId, queue);
    return queue;
}

bool LevelMap::TryGetPaymentTargetedQueue(int queueId, Handle<IVisitorQueue>& queue) const {
    return TryGetEntry(_paymentTargetedQueues, queueId, queue);
}

bool LevelMap::TryGetPatronTargetedQueue(int queueId, Handle<IVisitorQueue>& queue) const {
    return TryGetEntry(_patronTargetedQueues, queueId, queue);
}

QUILL_REGISTER(GetVisitorSlotFromLevelMap, BaseBehaviour);

void GetVisitorSlotFromLevelMap::Describe(TypeBuilder<GetVisitorSlotFromLevelMap>& type) {
    type.Field<&GetVisitorSlotFromLevelMap::_onGet>("onGet")
        .Method<&GetVisitorSlotFromLevelMap::GetVisitorSlot>("GetVisitorSlot")
        .Method<&GetVisitorSlotFromLevelMap::GetAuxiliarySlot>("GetAuxiliarySlot");
}

// Goes from the owning scene controller to the gameplay controller, its director and then the map.
// True means that a director was found; the map is still empty when the director has none or has
// one of another class, so callers test both.
bool GetVisitorSlotFromLevelMap::TryGetLevelMap(Handle<LevelMap>& levelMap) const {
    levelMap = nullptr;
    const Handle<GameSceneController> controller = GameSceneUtility::GetOwningGameSceneController(*this);
    Handle<IGameSceneBehaviour> behaviour;
    if (!controller ||
        !controller->TryGetRegisteredGameSceneBehaviour(IVenueGameplayController::DefaultIdentifier, behaviour)) {
        return false;
    }
    const Handle<IVenueGameplayController> gameplay = behaviour.As<IVenueGameplayController>();
    if (!gameplay || !gameplay->LevelDirector()) {
        return false;
    }
    levelMap = gameplay->LevelDirector()->Map().As<LevelMap>();
    return true;
}

void GetVisitorSlotFromLevelMap::GetVisitorSlot() {
    Handle<LevelMap> map;
    if (TryGetLevelMap(map) && map) {
        // The loop runs over a copy, so a listener that causes the map's list to change cannot
        // invalidate it. Empty entries are raised too.
        for (const Handle<VisitorSlotBehaviour>& slot : std::vector(map->VisitorSlots())) {
            _onGet.Raise(slot);
        }
    }
}

void GetVisitorSlotFromLevelMap::GetAuxiliarySlot() {
    Handle<LevelMap> map;
    if (TryGetLevelMap(map) && map) {
        for (const Handle<AuxiliarySlotBehaviour>& slot : std::vector(map->AuxiliarySlots())) {
            _onGet.Raise(slot);
        }
    }
}

} // namespace Quill::FW2
