#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// While active, makes every order bubble of the level show another servable item than the one ordered. The orders
/// themselves stay as they are.
class OrderVisualTrickerBehaviour final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderVisualTrickerBehaviour>& type);

    Handle<ILevelSession> LevelSession() const { return _session; }
    /// A different level ends the trick first.
    void SetLevelSession(const Handle<ILevelSession>& session);
    bool IsActive() const { return _isActive; }
    /// Whether the entry shows a fake, or is waiting for one.
    bool IsTricked(const Handle<OrderItemView>& entry) const { return _trickedViews.Contains(entry); }
    /// Empty while it is still on its way.
    Handle<ItemView> FakeViewOf(const Handle<OrderItemView>& entry) const;

    void Activate(const Handle<ILevelSession>& session);
    /// Nothing without a level, or when active already. Slots are taken by number from 0 up to the first gap.
    void Activate();
    void Deactivate();

    void OnItemAssigned(const Handle<OrderItemView>& entry);
    void OnItemUnassigned(const Handle<OrderItemView>& entry);
    void OnItemViewAssigned(const Handle<OrderItemView>& entry);
    /// Shows a fake in the entry once one has loaded; meanwhile the entry is reserved.
    void TrickOrderItemView(const Handle<OrderItemView>& entry);
    void UntrickOrderItemView(const Handle<OrderItemView>& entry);

    /// Another servable item of the level's catalog, picked at random; nothing when there is none.
    Task<Handle<ItemView>> SpawnRandomDifferentItemAsync(Handle<IItem> item);
    Task<Handle<ItemView>> SpawnItemAsync(Ref<ItemConfig> config);

private:
    /// A fake view and the reservation it was loaded for.
    struct TrickedView {
        Handle<ItemView> view;
        int reservation = 0;
    };

    void OnDestroy() override;
    Task<> Trick(Handle<OrderItemView> entry);

    OrderedMap<Handle<OrderItemView>, TrickedView> _trickedViews;
    Subscriptions _orderItemViewDisposables;
    Handle<ILevelSession> _session;
    bool _isActive = false;
    int _reservationCount = 0;
};

} // namespace Quill::FW2
