#pragma once

#include "Engine/Events/Event.h"
#include "Vellum/Core/Visitors/IVisitor.h"
#include "Vellum/Core/Visitors/IWaypoint.h"

#include <vector>

namespace Quill::Vellum {

/// Marks what keeps a visitor slot from being free, such as coins left on the counter.
class IBlocker : public virtual Object {};

/// A place for one visitor. Occupied or vacant is one matter, and blocked or free another.
class IVisitorSlot : public virtual Object {
public:
    virtual Handle<IWaypoint> PreferredEntryPoint() const = 0;
    virtual Handle<IWaypoint> PreferredExitPoint() const = 0;
    virtual std::vector<Handle<IBlocker>> Blockers() const = 0;
    virtual Handle<IVisitor> Occupant() const = 0;

    virtual bool IsBlocked() const = 0;
    virtual bool IsOccupied() const = 0;
    virtual bool IsVacant() const { return !IsOccupied(); }
    virtual bool IsFree() const { return !IsBlocked(); }

    // Each says whether the slot accepted it.
    virtual bool OnBlocked(const Handle<IBlocker>& blocker) = 0;
    virtual bool OnOccupied(const Handle<IVisitor>& visitor) = 0;
    virtual bool OnVacated(const Handle<IVisitor>& visitor) = 0;
    virtual bool OnFreed(const Handle<IBlocker>& blocker) = 0;

    virtual Observable<Handle<IVisitorSlot>> OnBlockedAsObservable() const = 0;
    virtual Observable<Handle<IVisitorSlot>> OnFreedAsObservable() const = 0;
    virtual Observable<Handle<IVisitorSlot>> OnOccupiedAsObservable() const = 0;
    virtual Observable<Handle<IVisitorSlot>> OnVacatedAsObservable() const = 0;
};

} // namespace Quill::Vellum
