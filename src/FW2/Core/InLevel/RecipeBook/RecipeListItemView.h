#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::FW2 {

/// The picture of one item in the recipe book: the item's own look, spawned into a masked frame.
class RecipeListItemView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RecipeListItemView>& type);

    const Ref<IItemDefinition>& ItemDefinition() const { return _itemDefinition; }
    Handle<FW2::ItemView> ItemView() const { return _itemView; }
    Handle<SceneObject> ViewRoot() const { return _viewRoot; }

    void AttachItem(const Ref<IItemDefinition>& item);
    void DetachItem() { _itemDefinition = nullptr; }
    /// Asks for a fresh look, in place of the one before.
    void OnShow();
    /// Keeps the look for the next showing.
    void OnHide();
    void InstantiateItemView();
    /// Takes a newly made look over.
    void AssignItemView(const Handle<FW2::ItemView>& view);
    /// Lets the look draw only inside the frame's mask.
    void SetMaskInteractionInChildren();

    Observable<Handle<RecipeListItemView>> OnShowAsObservable() const { return _onShow; }
    Observable<Handle<RecipeListItemView>> OnHideAsObservable() const { return _onHide; }

private:
    void DestroyHeldView();

    Handle<SceneObject> _viewRoot;
    Event<AssetReference> _onInstantiateItemView;
    Event<Handle<RecipeListItemView>> _onAssignedView;
    Event<Handle<RecipeListItemView>> _onShow;
    Event<Handle<RecipeListItemView>> _onHide;
    Ref<IItemDefinition> _itemDefinition;
    Handle<FW2::ItemView> _itemView;
};

/// Makes the looks of the recipe book, placed as the book wants them.
class RecipeListItemViewInstantiator final : public DynamicRuntimeInstantiator<FW2::ItemView> {
public:
    static void Describe(TypeBuilder<RecipeListItemViewInstantiator>& type);

private:
    void OnInstantiated(const Handle<FW2::ItemView>& view) override;

    Handle<RecipeListItemView> _orderItemView;
};

} // namespace Quill::FW2
