#pragma once

#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"
#include "Vellum/Framework/StateComponent.h"

#include <vector>

namespace Quill::FW2 {

/// A fact about a visitor slot, carried while it holds: who stands there, or what keeps it blocked.
class IVisitorSlotState : public virtual IStateComponent<IVisitorSlot> {
public:
    void OnAddedTo(const Handle<IVisitorSlot>& /*owner*/) override {}
    void OnRemovedFrom(const Handle<IVisitorSlot>& /*owner*/) override {}
};

/// The slot has a visitor.
class IOccupiedVisitorSlotState : public virtual IVisitorSlotState {
public:
    virtual Handle<IVisitor> Occupant() const = 0;
    virtual void SetOccupant(const Handle<IVisitor>& occupant) = 0;
};

class OccupiedVisitorSlotState final : public IOccupiedVisitorSlotState {
public:
    explicit OccupiedVisitorSlotState(const Handle<IVisitor>& occupant) : _occupant(occupant) {}

    const TypeList& RegisteredTypes() const override {
        return TypesOf<IOccupiedVisitorSlotState, OccupiedVisitorSlotState>();
    }

    Handle<IVisitor> Occupant() const override { return _occupant; }
    void SetOccupant(const Handle<IVisitor>& occupant) override { _occupant = occupant; }

private:
    Handle<IVisitor> _occupant;
};

/// The slot is kept from taking a new visitor, such as by coins left on the counter.
class IBlockedVisitorSlotState : public virtual IVisitorSlotState {
public:
    /// A copy, which may be held while blockers come and go.
    virtual std::vector<Handle<IBlocker>> Blockers() const = 0;
    /// Each says whether the set changed.
    virtual bool AddBlocker(const Handle<IBlocker>& blocker) = 0;
    virtual bool RemoveBlocker(const Handle<IBlocker>& blocker) = 0;
    virtual void ClearBlockers() = 0;
    virtual bool HasBlocker(const Handle<IBlocker>& blocker) const = 0;
    virtual int CountBlockers() const = 0;
};

class BlockedVisitorSlotState final : public IBlockedVisitorSlotState {
public:
    explicit BlockedVisitorSlotState(const Handle<IBlocker>& firstBlocker) { _blockers.Add(firstBlocker); }

    const TypeList& RegisteredTypes() const override {
        return TypesOf<IBlockedVisitorSlotState, BlockedVisitorSlotState>();
    }

    std::vector<Handle<IBlocker>> Blockers() const override { return _blockers.ToList(); }
    bool AddBlocker(const Handle<IBlocker>& blocker) override { return _blockers.Add(blocker); }
    bool RemoveBlocker(const Handle<IBlocker>& blocker) override { return _blockers.Remove(blocker); }
    void ClearBlockers() override { _blockers.clear(); }
    bool HasBlocker(const Handle<IBlocker>& blocker) const override { return _blockers.Contains(blocker); }
    int CountBlockers() const override { return _blockers.Count(); }

private:
    OrderedSet<Handle<IBlocker>> _blockers;
};

} // namespace Quill::FW2
