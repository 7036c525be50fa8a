/*
 * Shows one item's look inside a frame and replaces it on each showing. AttachItem only records
 * the item; OnShow drops the held look and raises an event with the asset of the new one. The
 * finished look comes back through AssignItemView, which takes over its lifetime and prepares its
 * sorting and masking. The item must therefore be attached before OnShow.
 */
#include "FW2/Core/InLevel/RecipeBook/RecipeListItemView.h"

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "Trellis/Utilities/LayerExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(RecipeListItemView, BaseBehaviour);
QUILL_REGISTER(RecipeListItemViewInstantiator, DynamicRuntimeInstantiatorCore);

void RecipeListItemView::Describe(TypeBuilder<RecipeListItemView>& type) {
    using Self = RecipeListItemView;
    type.Field<&Self::_viewRoot>("viewRoot")
        .Field<&Self::_onInstantiateItemView>("onInstantiateItemView")
        .Field<&Self::_onAssignedView>("onAssignedView")
        .Field<&Self::_onShow>("onShow")
        .Field<&Self::_onHide>("onHide")
        .Method<&Self::AssignItemView>("AssignItemView")
        .Method<&Self::OnShow>("OnShow")
        .Method<&Self::OnHide>("OnHide");
}

// A look already held stays on display until the next OnShow, even when the item changes.
void RecipeListItemView::AttachItem(const Ref<IItemDefinition>& item) {
    if (item != _itemDefinition) {
        _itemDefinition = item;
    }
}

void RecipeListItemView::DestroyHeldView() {
    if (_itemView) {
        Destroy(_itemView->GetObject());
    }
    _itemView = nullptr;
}

void RecipeListItemView::OnShow() {
    // A row shown again must never hold two pictures.
    DestroyHeldView();
    InstantiateItemView();
    if (_viewRoot) {
        _viewRoot->SetActive(true);
    }
    _onShow.Raise(this);
}

void RecipeListItemView::OnHide() {
    if (_viewRoot) {
        _viewRoot->SetActive(false);
    }
    _onHide.Raise(this);
}

// Raises nothing for a missing item, another kind of config or an unset asset. When called from
// OnShow the frame then stays empty, as the old look is already gone.
void RecipeListItemView::InstantiateItemView() {
    if (!_itemDefinition || !_itemDefinition->Config().Is<ItemConfig>()) {
        return;
    }
    const AssetReference view = DefaultItemAsset(_itemDefinition->Config(), Constants::ItemAssetType::View);
    if (view.IsSet()) {
        _onInstantiateItemView.Raise(view);
    }
}

void RecipeListItemView::AssignItemView(const Handle<FW2::ItemView>& view) {
    // Being handed the held look again must not destroy it. A different look, or null, ends the
    // one before.
    if (_itemView != view) {
        DestroyHeldView();
    }
    _itemView = view;
    if (!view) {
        return;
    }
    if (const Handle<SortingGroup> sortingGroup = view->GetComponent<SortingGroup>()) {
        sortingGroup->SetSortingLayer(SortingLayer::Named("UI"));
        sortingGroup->SetSortingOrder(2);
    }
    SetMaskInteractionInChildren();
    LayerExtensions::SetLayer(view->GetObject(), view->GetObject()->Layer(), true);
    // Raised last, so listeners receive a look whose sorting and masking are already set; clearing
    // with null raises nothing.
    _onAssignedView.Raise(this);
}

void RecipeListItemView::SetMaskInteractionInChildren() {
    // The object is off while its renderers change and is left on at the end, whatever its state
    // was before. Both searches must include inactive objects, or they would find nothing under
    // it.
    GetObject()->SetActive(false);
    for (const Handle<SpriteRenderer>& sprite :
         GetObject()->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->SetMaskInteraction(MaskInteraction::VisibleInside);
    }
    for (const Handle<WorldSkeleton>& skeleton :
         GetObject()->GetComponentsInChildren<WorldSkeleton>(Inactive::Include)) {
        skeleton->SetEnabled(true);
        skeleton->SetAnimationName("");
        skeleton->SetMaskInteraction(MaskInteraction::VisibleInside);
    }
    GetObject()->SetActive(true);
}

void RecipeListItemViewInstantiator::Describe(TypeBuilder<RecipeListItemViewInstantiator>& type) {
    type.Base<DynamicRuntimeInstantiator<FW2::ItemView>>().Field<&RecipeListItemViewInstantiator::_orderItemView>(
        "orderItemView");
}

void RecipeListItemViewInstantiator::OnInstantiated(const Handle<FW2::ItemView>& view) {
    if (view) {
        // The look learns its item view before the base class handles it; the base call is made
        // for a null look as well.
        view->OnInstantiate(_orderItemView);
    }
    DynamicRuntimeInstantiator::OnInstantiated(view);
}

} // namespace Quill::FW2
