/*
 * Covers the items shown in visitors' order bubbles with views of other, randomly chosen items.
 * Activate walks the level's slots, tricks the entries that hold an item and subscribes to the
 * rest of their life: items coming, items going and real views arriving. A trick first reserves
 * the entry, then loads a fake view, and hides the real one once the fake is in place. Since loads
 * can finish late, the reservation number tells whether a result is still wanted. Deactivate
 * undoes it all by destroying the fakes and showing the real views again.
 */
#include "FW2/Core/Level/Pests/OrderVisualTrickerBehaviour.h"

#include "Engine/Core/Random.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Level/Orders/OrderIndicator.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/ILevelMap.h"
#include "FW2/Core/Widgets/Visibility.h"
#include "Trellis/Core/ReleaseOnDestroy.h"
#include "Vellum/Core/Catalog/ItemCatalogBase.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(OrderVisualTrickerBehaviour, BaseBehaviour);

void OrderVisualTrickerBehaviour::Describe(TypeBuilder<OrderVisualTrickerBehaviour>& type) {
    type.Method<static_cast<void (OrderVisualTrickerBehaviour::*)()>(&OrderVisualTrickerBehaviour::Activate)>(
            "Activate")
        .Method<&OrderVisualTrickerBehaviour::Deactivate>("Deactivate")
        .Method<&OrderVisualTrickerBehaviour::SetLevelSession>("SetLevelSession");
}

void OrderVisualTrickerBehaviour::SetLevelSession(const Handle<ILevelSession>& session) {
    // The fakes sit on entries of the old session, so they are taken down before it is replaced.
    // The tricker then stays inactive until Activate is called.
    if (session != _session && _isActive) {
        Deactivate();
    }
    _session = session;
}

Handle<ItemView> OrderVisualTrickerBehaviour::FakeViewOf(const Handle<OrderItemView>& entry) const {
    const TrickedView* tricked = _trickedViews.Find(entry);
    // Null can mean that the entry is not tricked, or that its fake is still loading.
    return tricked ? tricked->view : nullptr;
}

void OrderVisualTrickerBehaviour::Activate(const Handle<ILevelSession>& session) {
    SetLevelSession(session);
    Activate();
}

void OrderVisualTrickerBehaviour::Activate() {
    if (_isActive || !_session) {
        return;
    }
    _orderItemViewDisposables.Clear();
    // Set before the walk, because SpawnItemAsync throws away a view that arrives while this is
    // false.
    _isActive = true;
    const Handle<ILevelMap> map = _session->Map();
    if (!map) {
        return;
    }
    for (int slotId = 0;; ++slotId) {
        Handle<IVisitorSlot> found;
        // Ids are tried from 0 until the first that is not found, so slots must be numbered
        // without gaps: with 0, 1 and 3, slot 3 is not reached. A slot of another type ends the
        // walk as well, while a missing indicator merely skips that slot.
        if (!map->TryGetSlot(slotId, found)) {
            break;
        }
        const Handle<VisitorSlotBehaviour> slot = found.As<VisitorSlotBehaviour>();
        if (!slot) {
            break;
        }
        const Handle<OrderIndicator> indicator = slot->OrderIndicator();
        if (!indicator) {
            continue;
        }
        for (const OrderGroup& group : indicator->OrderGroups()) {
            for (const Handle<OrderItemView>& entry : group.Views) {
                if (!entry) {
                    continue;
                }
                // Items already on show raise no further assigned event, so they are tricked here.
                // Empty entries wait for OnItemAssigned.
                if (entry->Item()) {
                    TrickOrderItemView(entry);
                }
                _orderItemViewDisposables +=
                    entry->OnItemAssignedAsObservable().Subscribe(this, &OrderVisualTrickerBehaviour::OnItemAssigned);
                _orderItemViewDisposables += entry->OnItemUnassignedAsObservable().Subscribe(
                    this, &OrderVisualTrickerBehaviour::OnItemUnassigned);
                _orderItemViewDisposables += entry->OnAssignedViewAsObservable().Subscribe(
                    this, &OrderVisualTrickerBehaviour::OnItemViewAssigned);
            }
        }
    }
}

void OrderVisualTrickerBehaviour::Deactivate() {
    if (!_isActive) {
        return;
    }
    _orderItemViewDisposables.Clear();
    // Also turns away fakes still loading: SpawnItemAsync checks this flag when its instance
    // arrives.
    _isActive = false;
    for (const Handle<OrderItemView>& entry : _trickedViews.Keys()) {
        UntrickOrderItemView(entry);
    }
    _trickedViews = {};
}

void OrderVisualTrickerBehaviour::OnItemAssigned(const Handle<OrderItemView>& entry) {
    if (_isActive) {
        TrickOrderItemView(entry);
    }
}

void OrderVisualTrickerBehaviour::OnItemUnassigned(const Handle<OrderItemView>& entry) {
    if (_isActive) {
        UntrickOrderItemView(entry);
    }
}

void OrderVisualTrickerBehaviour::OnItemViewAssigned(const Handle<OrderItemView>& entry) {
    // Trick hides just the view the entry has when the fake is put in place. A real view assigned
    // later has to be hidden here.
    if (IsTricked(entry) && entry->ItemView()) {
        SetShown(entry->ItemView(), false);
    }
}

void OrderVisualTrickerBehaviour::TrickOrderItemView(const Handle<OrderItemView>& entry) {
    Trick(entry);
}

Task<> OrderVisualTrickerBehaviour::Trick(Handle<OrderItemView> entry) {
    // TryAdd refuses an entry that is already tricked or loading, so an entry has at most one
    // fake. The counter goes up even on a refusal; the numbers need to be unique, not consecutive.
    if (!entry || !_trickedViews.TryAdd(entry, {.view = nullptr, .reservation = ++_reservationCount})) {
        co_return;
    }
    // Without an item the entry stays reserved until it is untricked.
    if (!entry->Item()) {
        co_return;
    }
    // Must be read before the wait, as other entries advance the counter meanwhile.
    const int reservation = _reservationCount;
    const Handle<ItemView> fake = co_await SpawnRandomDifferentItemAsync(entry->Item());
    // Meanwhile the tricker may have gone, or the entry been untricked, and perhaps reserved again for another load.
    TrickedView* tricked = IsAlive() && entry ? _trickedViews.Find(entry) : nullptr;
    // Say an entry is reserved as 4, untricked, and reserved again as 5 while the first load is
    // pending. That load then finds 5 instead of 4 and destroys its own fake, leaving the newer
    // reservation alone.
    if (!tricked || tricked->reservation != reservation) {
        if (fake) {
            Engine::Destroy(fake->GetObject());
        }
        co_return;
    }
    if (!fake) {
        // Frees the entry so that it can be tricked again later. The real view was not hidden yet
        // and stays on show.
        _trickedViews.Remove(entry);
        co_return;
    }
    tricked->view = fake;
    fake->GetObject()->SetParent(entry->ViewRoot(), Keep::LocalPlacement);
    fake->OnInstantiate(entry);
    // Hidden last, so the bubble keeps showing the real item while the fake loads.
    SetShown(entry->ItemView(), false);
}

void OrderVisualTrickerBehaviour::UntrickOrderItemView(const Handle<OrderItemView>& entry) {
    const TrickedView* tricked = _trickedViews.Find(entry);
    if (!tricked) {
        return;
    }
    // The view is null while the fake is loading. Removing the reservation below is then enough,
    // because Trick finds it missing and destroys what it loaded.
    if (tricked->view) {
        Engine::Destroy(tricked->view->GetObject());
    }
    // The entry may itself be gone, in which case there is no real view to bring back, but its
    // fake is still destroyed.
    if (entry) {
        SetShown(entry->ItemView(), true);
    }
    _trickedViews.Remove(entry);
}

Task<Handle<ItemView>> OrderVisualTrickerBehaviour::SpawnRandomDifferentItemAsync(Handle<IItem> item) {
    const Ref<IItemCatalog> catalog = _session ? _session->ItemCatalog() : nullptr;
    const Ref<IItemDefinition> ordered = item ? item->Definition() : nullptr;
    if (!catalog || !ordered) {
        co_return nullptr;
    }
    const std::string orderedKey = ordered->Config()->Key();
    std::vector<Ref<IItemDefinition>> candidates;
    for (const Ref<IItemDefinition>& definition : catalog->Items()) {
        // Compared by key, so another definition object with the same key does not count as
        // different. With four servable items, one of them ordered, the pick is among three.
        if (definition->Config()->Key() != orderedKey && definition->Attributes().Servable()) {
            candidates.push_back(definition);
        }
    }
    if (candidates.empty()) {
        co_return nullptr;
    }
    const Ref<IItemDefinition> picked = At(candidates, Random::Shared().Next(Count(candidates)));
    const Ref<ItemConfig> config = picked->Config().As<ItemConfig>();
    if (!config) {
        co_return nullptr;
    }
    co_return co_await SpawnItemAsync(config);
}

Task<Handle<ItemView>> OrderVisualTrickerBehaviour::SpawnItemAsync(Ref<ItemConfig> config) {
    const Ref<ISkinConfig> skin = config ? Ref<ISkinConfig>(config->GetDefaultSkin()) : nullptr;
    AssetReference asset;
    if (!skin || !skin->TryGetAssetForType(Constants::ItemAssetType::View, asset)) {
        co_return nullptr;
    }
    const AssetOperationOf<SceneObject> operation = AssetReference(asset.Id()).InstantiateAsync();
    // Registered before the wait, so it is in place by the time the instance is loaded.
    ReleaseInstanceOnDestroy::AddOnLoad(operation);
    const Handle<SceneObject> instance = co_await operation;
    const Handle<ItemView> view = instance ? instance->GetComponent<ItemView>() : nullptr;
    // The tricker may have been destroyed or deactivated during the load. IsAlive is asked before
    // the active flag is read.
    if (!view || !IsAlive() || !_isActive) {
        Engine::Destroy(instance);
        co_return nullptr;
    }
    co_return view;
}

void OrderVisualTrickerBehaviour::OnDestroy() {
    // Ends the subscriptions and removes the fakes, so that entries which outlive the tricker show
    // their real items again.
    if (_isActive) {
        Deactivate();
    }
}

} // namespace Quill::FW2
