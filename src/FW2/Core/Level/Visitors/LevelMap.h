#pragma once

#include "FW2/Core/Mechanics/ILevelMap.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

/// The shop floor's slots and queues. A level's script names each by its position in its own list.
class LevelMap final : public BaseBehaviour, public virtual ILevelMap {
public:
    static void Describe(TypeBuilder<LevelMap>& type);

    const std::vector<Handle<VisitorSlotBehaviour>>& VisitorSlots() const override { return _visitorSlots; }
    const std::vector<Handle<AuxiliarySlotBehaviour>>& AuxiliarySlots() const override { return _auxiliarySlots; }

    bool TryGetSlot(int slotId, Handle<IVisitorSlot>& slot) const override;
    Handle<IVisitorSlot> GetSlot(int slotId) const override;
    bool TryGetQueue(int queueId, Handle<IVisitorQueue>& queue) const override;
    Handle<IVisitorQueue> GetQueue(int queueId) const override;
    bool TryGetPaymentTargetedQueue(int queueId, Handle<IVisitorQueue>& queue) const override;
    bool TryGetPatronTargetedQueue(int queueId, Handle<IVisitorQueue>& queue) const override;

private:
    void OnAwake() override;

    std::vector<Handle<VisitorSlotBehaviour>> _visitorSlots;
    std::vector<Handle<AuxiliarySlotBehaviour>> _auxiliarySlots;
    std::vector<Handle<IVisitorQueue>> _visitorQueues;
    std::vector<Handle<IVisitorQueue>> _paymentTargetedQueues;
    std::vector<Handle<IVisitorQueue>> _patronTargetedQueues;
    int _countertopSortingLayer = 0;
};

/// Hands the slots of the running level's map, one by one, to whatever the scene binds.
class GetVisitorSlotFromLevelMap final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<GetVisitorSlotFromLevelMap>& type);

    void GetVisitorSlot();
    void GetAuxiliarySlot();
    /// The map of the level that this scene's gameplay controller runs.
    bool TryGetLevelMap(Handle<LevelMap>& levelMap) const;
    Observable<Handle<IVisitorSlot>> OnGetAsObservable() const { return _onGet; }

private:
    Event<Handle<IVisitorSlot>> _onGet;
};

} // namespace Quill::FW2
