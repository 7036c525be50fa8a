#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Data/AssetTypes.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Items/ItemBehaviour.h"

namespace Quill::FW2 {

/// An item of the game: what it is worth, and the visual that its config's default skin gives it.
class ItemBehaviourBridge : public ItemBehaviour {
public:
    static void Describe(TypeBuilder<ItemBehaviourBridge>& type);

    Handle<ItemView> View() const { return _view; }
    void SetView(const Handle<ItemView>& view) { _view = view; }
    /// In coins. Payment takes each served item's price without its fraction.
    float Price() const { return _price; }
    /// Adds to the price, which content may rely on: it is the only way in from scene data.
    void SetPrice(float price) { _price += price; }
    Handle<SceneObject> ViewRoot() const { return _viewRoot; }

    /// Asks for the view asset of its default skin, if it has one.
    void InstantiateView();
    void AssignView(const Handle<ItemView>& view);
    /// Shows or hides its visual.
    void SetActive(bool active);

    Observable<Handle<ItemBehaviourBridge>> OnAssignedViewAsObservable() const { return _onAssignedView; }
    Observable<AssetReference> OnInstantiateViewAsObservable() const { return _onInstantiateView; }

protected:
    void OnFirstFrame() override { InstantiateView(); }

private:
    Handle<SceneObject> _viewRoot;
    Event<Handle<ItemBehaviourBridge>> _onAssignedView;
    Event<AssetReference> _onInstantiateView;
    float _price = 0.0f;
    Handle<ItemView> _view;
};

/// The default skin of the item's config when that is the game's; empty otherwise.
Ref<ISkinConfig> DefaultItemSkin(const Ref<IItemConfig>& config);
/// That skin's asset of the given kind; not set when there is none.
AssetReference DefaultItemAsset(const Ref<IItemConfig>& config, Constants::ItemAssetType assetType);

} // namespace Quill::FW2
