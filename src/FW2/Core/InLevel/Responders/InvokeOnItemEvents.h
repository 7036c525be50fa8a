#pragma once

#include "FW2/Core/InLevel/Responders/OnBroadcastEventResponder.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::Vellum {
class ServedItemStateBase;
} // namespace Quill::Vellum

namespace Quill::FW2 {

/// Tells content that an observed item's processing has ended.
class InvokeOnItemProcessed final : public OnLocalizedEventResponder<IItem> {
public:
    static void Describe(TypeBuilder<InvokeOnItemProcessed>& type);

    /// Raises when the item is processed no more.
    void InvokeCurrentState(const Handle<IItem>& item) const;

private:
    Subscription ObserveLocalizedEvents(const Handle<IItem>& item) override;

    Event<Handle<IItem>> _onProcessed;
};

/// Names the patron that a served item went to: for any item the channel names, and for each observed one.
class InvokeOnItemServedToPatron final : public OnLocalizedEventResponder<IItem> {
public:
    static void Describe(TypeBuilder<InvokeOnItemServedToPatron>& type);

private:
    Subscription ObserveBroadcasts() override;
    Subscription ObserveLocalizedEvents(const Handle<IItem>& item) override;
    void OnServed(const Ref<ServedItemStateBase>& served) const;

    Event<Handle<IPatron>> _onServedToPatron;
};

/// Tells content of every prepared item that is to be paired anew.
class InvokeOnPreparedItemRemapped final : public OnLocalizedEventResponder<IItem> {
public:
    static void Describe(TypeBuilder<InvokeOnPreparedItemRemapped>& type);

private:
    Subscription ObserveBroadcasts() override;

    Event<Handle<IItem>> _onRemapped;
};

/// Tells content that an observed slot has received an item.
class InvokeOnSlotItemAdded final : public OnLocalizedEventResponder<ItemSlot> {
public:
    static void Describe(TypeBuilder<InvokeOnSlotItemAdded>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<ItemSlot>& slot) override;

    Event<Handle<ItemSlot>> _onItemAdded;
};

/// Tells content that an observed slot has been emptied.
class InvokeOnSlotItemRemoved final : public OnLocalizedEventResponder<ItemSlot> {
public:
    static void Describe(TypeBuilder<InvokeOnSlotItemRemoved>& type);

private:
    Subscription ObserveLocalizedEvents(const Handle<ItemSlot>& slot) override;

    Event<Handle<ItemSlot>> _onItemRemoved;
};

} // namespace Quill::FW2
