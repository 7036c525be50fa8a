/*
 * On its first frame an item follows its definition to the config, the default skin and that
 * skin's view asset, and raises an event with the reference. It creates no visual itself: a
 * listener does that, and the result comes back through AssignView. A gap anywhere in the chain
 * ends it quietly, without an event.
 */
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"

#include "FW2/Core/Items/Content/ItemConfig.h"
#include "FW2/Core/Items/Views/ItemView.h"

namespace Quill::FW2 {

QUILL_REGISTER(ItemBehaviourBridge, ItemBehaviour);

void ItemBehaviourBridge::Describe(TypeBuilder<ItemBehaviourBridge>& type) {
    // The price field and SetPrice add up: a scene price of 2 followed by SetPrice(3) gives 5.
    type.Field<&ItemBehaviourBridge::_viewRoot>("viewRoot")
        .Field<&ItemBehaviourBridge::_onAssignedView>("onAssignedView")
        .Field<&ItemBehaviourBridge::_onInstantiateView>("onInstantiateView")
        .Field<&ItemBehaviourBridge::_price>("price")
        .Method<&ItemBehaviourBridge::SetPrice>("SetPrice")
        .Method<&ItemBehaviourBridge::AssignView>("AssignView")
        .Method<&ItemBehaviourBridge::SetActive>("SetActive");
}

void ItemBehaviourBridge::InstantiateView() {
    const Ref<IItemDefinition> definition = Definition();
    if (!definition) {
        return;
    }
    const AssetReference view = DefaultItemAsset(definition->Config(), Constants::ItemAssetType::View);
    if (!view.IsSet()) {
        return;
    }
    _onInstantiateView.Raise(view);
}

void ItemBehaviourBridge::AssignView(const Handle<ItemView>& view) {
    // Stored before the event, so a listener that reads View() gets the new one.
    _view = view;
    _onAssignedView.Raise(this);
}

void ItemBehaviourBridge::SetActive(bool active) {
    if (_viewRoot) {
        _viewRoot->SetActive(active);
    }
}

Ref<ISkinConfig> DefaultItemSkin(const Ref<IItemConfig>& config) {
    const Ref<ItemConfig> itemConfig = config.As<ItemConfig>();
    return itemConfig ? itemConfig->GetDefaultSkin() : nullptr;
}

AssetReference DefaultItemAsset(const Ref<IItemConfig>& config, Constants::ItemAssetType assetType) {
    const Ref<ISkinConfig> skin = DefaultItemSkin(config);
    return skin ? skin->GetAssetForType(assetType) : AssetReference();
}

} // namespace Quill::FW2
