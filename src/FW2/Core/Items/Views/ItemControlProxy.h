#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Framework/Interaction.h"

namespace Quill::Vellum {
class DraggableBehaviour;
class PickableBehaviour;
class TouchableBehaviour;
class TouchableForwarder;
} // namespace Quill::Vellum

namespace Quill::FW2 {

/// Lets a slot's touches reach whichever item lies in it, and passes that item's touches on as its own events.
class ItemControlProxy final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemControlProxy>& type);

    void OnItemAdded(const Handle<IItem>& item);
    void OnItemAdded(const Handle<ItemSlot>& slot);

private:
    void OnDestroy() override { _itemDisposables.Clear(); }
    void StopTargeting(const Handle<TouchableBehaviour>& touchable);
    /// The forwarder hands the item's touches on, and the item answers taps, drags and picks.
    void ForwardTouches(const Handle<TouchableBehaviour>& touchable);
    void RelayDrags(const Handle<DraggableBehaviour>& draggable);
    void RelayPicks(const Handle<PickableBehaviour>& pickable);

    Handle<TouchableForwarder> _touchableForwarder;
    Event<Handle<ITappable>> _onTap;
    Event<Handle<IHoldable>> _onHold;
    Event<Handle<IHoldable>> _onHeld;
    Event<Handle<IHoldable>> _onRelease;
    Event<Handle<IDroppable>> _onEnter;
    Event<Handle<IDroppable>> _onExit;
    Event<Handle<IDroppable>> _onDrop;
    Event<Handle<IPlaceable>> _onPickup;
    Event<Handle<IPlaceable>> _onReturn;
    Event<Handle<IPlaceable>> _onPlace;
    Subscriptions _itemDisposables;
};

} // namespace Quill::FW2
