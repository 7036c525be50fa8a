#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Economy/Fwd.h"
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerView.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <string>

namespace Quill::Engine {
class Image;
} // namespace Quill::Engine

namespace Quill::FW2 {

class NotEnoughCoinsController;
class ResourceAnimator;

/// One tier of the appetizer shop: how many, for how much, and the discount. A tap asks for confirmation; once
/// confirmed it pays in the season's coins or in gems, adds the appetizers to the chapter and flies them in. When the
/// player cannot pay it opens the not-enough popup, whose exchange of gems for coins retries the purchase.
class BuyAppetizerButton final : public UIView {
public:
    static void Describe(TypeBuilder<BuyAppetizerButton>& type);

    void DrawForAppetizerView(const Handle<BuyAppetizerView>& controller, const Ref<ISeasonDefinition>& season,
                              const Ref<IChapterDefinition>& chapter, const ShopRefillBuyButtonOptions& options);
    /// The price with the icon of what pays it; a universal coin shows as the season's coin.
    std::string GetAppetizerCostText() const;
    void OnAppetizerButtonClick(const Ref<UIButtonClickEvent>& e);
    void OnShopConfirmed();
    void RemoveListeners();
    void PurchaseAppetizer();
    void ResolveClicks(const Ref<UIButtonClickEvent>& e);

    const ShopRefillBuyButtonOptions& Options() const { return _options; }

private:
    void OnDestroy() override;
    bool TryPay(const Ref<IPlayerInventoryData>& inventory, const Ref<IGameConfig>& gameConfig, bool inCoins, int cost);
    void GrantAppetizers(const Ref<IChapterSaveData>& chapterData);
    void CannotAfford(int cost, bool inGems);
    Task<> SpawnNotEnoughPopUp(int cost, bool inGems);
    void ShowGemShortage(const Handle<NotEnoughCoinsController>& controller, int cost);
    void OfferCoinExchange(const Handle<NotEnoughCoinsController>& controller, int cost);

    Handle<Image> _appetizerIcon;
    Handle<ResourceAnimator> _appetizerAnimator;
    Event<std::string> _onAppetizerCostChange;
    Event<std::string> _onAppetizerQuantityChange;
    Event<std::string> _onAppetizerDiscountChange;
    Handle<SceneObject> _discountIcon;

    Handle<BuyAppetizerView> _controller;
    Handle<IUIResolver> _resolver;
    Ref<ISeasonDefinition> _season;
    Ref<IChapterDefinition> _chapter;
    ShopRefillBuyButtonOptions _options;
    Handle<SceneObject> _notEnoughCoinsSpawnHandle;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Subscriptions _confirmListeners;
    Subscriptions _exchangeListener;
};

} // namespace Quill::FW2
