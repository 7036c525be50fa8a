#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Core/Items/ItemSlot.h"

namespace Quill::Engine {
class FeedbackPlayer;
}

namespace Quill::FW2 {

/// A station slot of the game: it shows and hides its item, lets the item glow while it overcooks, and discards it
/// only on a double tap.
class ItemSlotBridge final : public ItemSlot {
public:
    static void Describe(TypeBuilder<ItemSlotBridge>& type);

    /// Through the bin's double-tap rule, when the bin is the game's.
    void Discard() override;
    void ItemSetActive(bool enable);
    void ToggleOverprocess(bool activate);
};

/// The effect on an item's visual that plays while a tool overcooks it.
class OverprocessingToggle final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OverprocessingToggle>& type);

    Handle<FeedbackPlayer> Feedback() const { return _feedback; }
    void Activate();
    void Deactivate();

private:
    Handle<FeedbackPlayer> _feedback;
};

} // namespace Quill::FW2
