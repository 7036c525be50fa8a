#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

#include <vector>

namespace Quill::Engine {
class CanvasGroup;
} // namespace Quill::Engine

namespace Quill::Trellis {
class AsyncRuntimeAssetLoader;
} // namespace Quill::Trellis

namespace Quill::FW2 {

class BuyAppetizerButton;
class PlayerDataController;
class ResourceShopConfirmWindow;

/// What one buy button of the appetizer shop sells: so many appetizers for a price, with a discount to show.
struct ShopRefillBuyButtonOptions {
    static void Describe(TypeBuilder<ShopRefillBuyButtonOptions>& type);

    Ref<IRewardDefinition> Reward;
    Ref<IPriceDefinition> Price;
    int percentValueOff = 0;
};

/// The appetizer shop: one buy button per tier of the shop's appetizer refill, for one chapter. The appetizer button
/// in a level or on the level list spawns it and hears of every purchase through its purchased stream.
class BuyAppetizerView final : public UICanvasView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<BuyAppetizerView>& type);

    /// Fills the buttons with the tiers of the shop's appetizer refill, for that chapter of that season.
    void SetOptionsData(const Ref<IChapterDefinition>& _chapterDefinition,
                        const Ref<ISeasonDefinition>& _seasonDefinition);
    /// Fires after every purchase, until the shop is dismissed.
    Observable<> OnAppetizerPurchasedAsObservable() const { return _onPurchased; }
    /// Tells of a purchase, and saves it.
    void InvokePurchasedAppetizer();

    void OnAppetizerButtonClick();
    void ResolveClicksOnClose(const Ref<UIButtonClickEvent>& e);
    void SetFrameScaleTo0();
    void SetSpawnHandler(const Handle<Object>& handle) { _spawnHandle = handle; }
    void ReleaseSpawnHandler();

    void OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

    const Handle<ResourceShopConfirmWindow>& ConfirmWindow() const { return _confirmWindow; }
    const AssetReference& NotEnoughCoinsPopUp() const { return _notEnoughCoinsPopUp; }
    const Ref<IChapterDefinition>& ChapterDefinition() const { return _chapterDefinition; }
    const Ref<ISeasonDefinition>& SeasonDefinition() const { return _seasonDefinition; }

private:
    void OnAwake() override;
    void OnDestroy() override;

    std::vector<Handle<BuyAppetizerButton>> _buttons;
    Handle<CanvasGroup> _canvasGroup;
    std::vector<Handle<AsyncRuntimeAssetLoader>> _loader;
    AssetReference _notEnoughCoinsPopUp;
    Handle<ResourceShopConfirmWindow> _confirmWindow;
    Event<> _showConfirmWindow;

    Ref<IChapterDefinition> _chapterDefinition;
    Ref<ISeasonDefinition> _seasonDefinition;
    Ref<PlayerDataController> _playerDataController;
    Event<> _onPurchased;
    Handle<Object> _spawnHandle;
    Ref<UIButtonClickEvent> _resolvableEvent;
};

} // namespace Quill::FW2
