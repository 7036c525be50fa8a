/*
 * Declares abstract interfaces for touching, tapping, holding, placing and dropping; the only
 * logic is two inline checks that turn a handle or reference into a yes or no. Apart from touch,
 * each gesture pairs an empty role, the one who acts, with an interface for the thing acted on,
 * which reports its current actor through an `Active...` getter. Placing and dropping add a second
 * party, the target or zone, with its own calls and events. Each notification call has a matching
 * observable, whose payload is the thing itself or a struct of the parties.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Events/Event.h"
#include "Vellum/Fwd.h"

#include <vector>

/// The contracts between the player's hand and the things on the shop floor.
namespace Quill::Vellum {

// Roles: who it is that holds, picks up, places, drops, taps or slides.
class IActor : public virtual Object {};
class ICharacter : public virtual IActor {};
// The roles derive virtually from `Object`, so one class can be, say, both `IPicker` and `IPlacer`
// and still hold a single `Object`. With plain inheritance its conversion to `Object` would be
// ambiguous.
class IHolder : public virtual Object {};
class IPicker : public virtual Object {};
class IPlacer : public virtual Object {};
class IDropper : public virtual Object {};
class ITapper : public virtual Object {};
class ISlider : public virtual Object {};

/// Where a finger was, and when.
class ITouchState : public virtual Object {
public:
    virtual Vec2 Position() const = 0;
    virtual float Time() const = 0;
};

/// One finger, from landing to lifting.
class ITouch : public virtual Object {
public:
    virtual int TouchId() const = 0;
    // Kept beside the current state so that a drag can be measured: from (10, 20) to (13, 24) the
    // finger has moved by (3, 4), a distance of 5.
    virtual Ref<ITouchState> StartState() const = 0;
    virtual Ref<ITouchState> State() const = 0;
};

/// Follows one finger at a time.
class ITouchable : public virtual Object {
public:
    virtual Ref<ITouch> ActiveTouch() const = 0;
    // Derived from `ActiveTouch()`, so an implementer that leaves a finished touch there still
    // reads as touched.
    virtual bool IsTouched() const { return static_cast<bool>(ActiveTouch()); }

    /// Says whether it takes the touch.
    virtual bool TouchBegan(const Ref<ITouch>& touch) = 0;
    // This and the calls below carry no touch; what they concern is whatever `ActiveTouch()`
    // gives.
    virtual void TouchMoved() = 0;
    virtual void TouchStationary() = 0;
    virtual void TouchEnded() = 0;
    // Separate from `TouchEnded`, with its own observable: code that must react whenever a touch
    // is over has to follow both.
    virtual void TouchCanceled() = 0;

    // These streams pass the touchable, not the touch. A listener that wants the finger has to ask
    // `ActiveTouch()`, so it matters whether an implementer clears that before or after raising.
    virtual Observable<Handle<ITouchable>> TouchBeganAsObservable() const = 0;
    virtual Observable<Handle<ITouchable>> TouchMovedAsObservable() const = 0;
    virtual Observable<Handle<ITouchable>> TouchStationaryAsObservable() const = 0;
    virtual Observable<Handle<ITouchable>> TouchEndedAsObservable() const = 0;
    virtual Observable<Handle<ITouchable>> TouchCanceledAsObservable() const = 0;
};

/// Can be tapped.
class ITappable : public virtual Object {
public:
    virtual Handle<ITapper> ActiveTapper() const = 0;

    /// Says whether it takes the tap.
    virtual bool OnTapStart(const Handle<ITapper>& tapper) = 0;
    virtual void OnTapEnd() = 0;

    virtual Observable<Handle<ITappable>> OnTapStartObservable() const = 0;
    virtual Observable<Handle<ITappable>> OnTapEndAsObservable() const = 0;
};

/// Can be pressed and held.
class IHoldable : public virtual Object {
public:
    virtual Handle<IHolder> ActiveHolder() const = 0;
    virtual bool IsHeld() const { return static_cast<bool>(ActiveHolder()); }

    /// Says whether it lets itself be held.
    virtual bool OnHold(const Handle<IHolder>& holder) = 0;
    // Differs from `OnHold`, which names the holder and may refuse: this one names nobody and
    // cannot answer.
    virtual void OnHeld() = 0;
    virtual void OnRelease() = 0;

    virtual Observable<Handle<IHoldable>> OnHoldAsObservable() const = 0;
    virtual Observable<Handle<IHoldable>> OnHeldAsObservable() const = 0;
    virtual Observable<Handle<IHoldable>> OnReleaseAsObservable() const = 0;
};

// Declared ahead because the event structs and the two interfaces refer to one another.
class IPlaceable;
class IPlaceTarget;

// The event as the placeable tells it, without the placer; `PlaceTargetEventData` has all three
// parties.
struct PlaceableEventData {
    Handle<IPlaceable> placeable;
    Handle<IPlaceTarget> target;
};
using IPlaceableEventData = PlaceableEventData;

struct PlaceTargetEventData {
    Handle<IPlacer> placer;
    Handle<IPlaceable> placeable;
    Handle<IPlaceTarget> target;
};
using IPlaceTargetEventData = PlaceTargetEventData;

/// Is picked up with one touch and put down with another.
class IPlaceable : public virtual Object {
public:
    virtual Handle<IPicker> ActivePicker() const = 0;
    virtual Handle<IPlacer> ActivePlacer() const = 0;

    virtual bool OnPickUp(const Handle<IPicker>& picker) = 0;
    virtual void OnReturn() = 0;
    // Half of the question: the target answers the other half in `CanReceive`, which is also told
    // the placer.
    virtual bool CanPlace(const Handle<IPlaceTarget>& target) = 0;
    // May still refuse, whereas the target's `OnReceive` returns nothing; a target can only say no
    // earlier, in `CanReceive`.
    virtual bool OnPlace(const Handle<IPlacer>& placer, const Handle<IPlaceTarget>& target) = 0;

    virtual Observable<Handle<IPlaceable>> OnPickUpAsObservable() const = 0;
    virtual Observable<Handle<IPlaceable>> OnReturnAsObservable() const = 0;
    virtual Observable<PlaceableEventData> OnPlaceAsObservable() const = 0;
};

/// Where a placeable can be put down.
class IPlaceTarget : public virtual Object {
public:
    virtual bool CanReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) = 0;
    virtual void OnReceive(const Handle<IPlacer>& placer, const Handle<IPlaceable>& placeable) = 0;

    virtual Observable<PlaceTargetEventData> OnReceiveAsObservable() const = 0;
};

class IDroppable;
class IDropZone;

struct DroppableEventData {
    Handle<IDroppable> droppable;
    Handle<IDropZone> dropZone;
};
using IDroppableEventData = DroppableEventData;

struct DropZoneEventData {
    Handle<IDropper> dropper;
    Handle<IDroppable> droppable;
    Handle<IDropZone> dropZone;
};
using IDropZoneEventData = DropZoneEventData;

/// Is dragged over drop zones and let go in one.
class IDroppable : public virtual Object {
public:
    // No call of this interface hands over the dropper, unlike `OnPickUp` with its picker, so an
    // implementer has to learn of it in some other way.
    virtual Handle<IDropper> ActiveDropper() const = 0;

    virtual bool CanDrop(const Handle<IDropZone>& dropZone) = 0;
    virtual void OnEnter(const Handle<IDropZone>& dropZone) = 0;
    virtual void OnExit(const Handle<IDropZone>& dropZone) = 0;
    // Cannot refuse, unlike `OnPlace`: any objection has to come from `CanDrop` or from the zone's
    // `CanReceive`.
    virtual void OnDrop(const Handle<IDropZone>& dropZone) = 0;

    virtual Observable<DroppableEventData> OnEnterAsObservable() const = 0;
    virtual Observable<DroppableEventData> OnExitAsObservable() const = 0;
    virtual Observable<DroppableEventData> OnDropAsObservable() const = 0;
};

/// Where a droppable can be let go.
class IDropZone : public virtual Object {
public:
    // A list, since several droppables may be over one zone at once; it is returned by value, so
    // changing it leaves the zone's own record alone.
    virtual std::vector<Handle<IDroppable>> EnteredDroppables() const = 0;

    virtual bool CanReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) = 0;
    virtual void OnEnter(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) = 0;
    virtual void OnExit(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) = 0;
    virtual void OnReceive(const Handle<IDropper>& dropper, const Handle<IDroppable>& droppable) = 0;

    virtual Observable<DropZoneEventData> OnEnterAsObservable() const = 0;
    virtual Observable<DropZoneEventData> OnExitAsObservable() const = 0;
    virtual Observable<DropZoneEventData> OnReceiveAsObservable() const = 0;
};

} // namespace Quill::Vellum
