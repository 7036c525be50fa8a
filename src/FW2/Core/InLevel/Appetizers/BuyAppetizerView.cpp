/*
 * Fills the appetizer shop's buttons from the game config, passes purchases on to listeners and
 * the save, and closes the shop. SetOptionsData draws the buttons, which waking alone does not do,
 * and keeps the chapter and season that the accessors hand out. A purchase comes in through
 * InvokePurchasedAppetizer, which raises the event and then starts a save. Closing runs from
 * ResolveClicksOnClose to OnDismiss, which drops the purchase listeners and destroys the object,
 * so one instance serves one opening.
 */
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Prices/PriceTemplate.h"
#include "FW2/Core/Economy/Shop/GameShopConfig.h"
#include "FW2/Core/Economy/Shop/ShopRefillConfig.h"
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerButton.h"
#include "FW2/Core/InLevel/Appetizers/ResourceShopConfirmWindow.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "Trellis/AssetManagement/RuntimeAssetLoader.h"

namespace Quill::FW2 {

QUILL_REGISTER(BuyAppetizerView, UICanvasView);

void ShopRefillBuyButtonOptions::Describe(TypeBuilder<ShopRefillBuyButtonOptions>& type) {
    using Self = ShopRefillBuyButtonOptions;
    type.Field<&Self::Reward>("reward").Field<&Self::Price>("price").Field<&Self::percentValueOff>("percentValueOff");
}

void BuyAppetizerView::Describe(TypeBuilder<BuyAppetizerView>& type) {
    using Self = BuyAppetizerView;
    type.Field<&Self::_buttons>("buttons")
        .Field<&Self::_canvasGroup>("canvasGroup")
        .Field<&Self::_loader>("loader")
        .Field<&Self::_notEnoughCoinsPopUp>("notEnoughCoinsPopUp")
        .Field<&Self::_confirmWindow>("confirmWindow")
        .Field<&Self::_showConfirmWindow>("showConfirmWindow")
        .Method<&Self::OnAppetizerButtonClick>("OnAppetizerButtonClick")
        .Method<&Self::ResolveClicksOnClose>("ResolveClicksOnClose")
        .Method<&Self::SetFrameScaleTo0>("SetFrameScaleTo0")
        .Method<&Self::ReleaseSpawnHandler>("ReleaseSpawnHandler");
}

void BuyAppetizerView::OnAwake() {
    UICanvasView::OnAwake();
    // Showing the shop is its own animation's work.
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0.0f);
    }
    for (const Handle<AsyncRuntimeAssetLoader>& loader : _loader) {
        if (loader) {
            loader->LoadAsset();
        }
    }
}

void BuyAppetizerView::OnDestroy() {
    _onPurchased.Clear();
    UICanvasView::OnDestroy();
}

void BuyAppetizerView::SetOptionsData(const Ref<IChapterDefinition>& chapterDefinition,
                                      const Ref<ISeasonDefinition>& seasonDefinition) {
    // Kept before the config is looked up, so the accessors answer even when the method returns
    // early and draws no button.
    _chapterDefinition = chapterDefinition;
    _seasonDefinition = seasonDefinition;
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig) || !gameConfig->Shop()) {
        return;
    }
    const Ref<ShopRefillConfig> refill = gameConfig->Shop()->ShopRefillAppetizer();
    if (!refill) {
        return;
    }
    // The tier number is also the button's index, so a skipped tier leaves a gap instead of moving
    // later ones up: if tier 1 of 0 to 2 has no reward, buttons 0 and 2 are drawn and button 1
    // stays as it was.
    for (int tier = 0; tier < refill->ShopRefillItemCount(); ++tier) {
        Ref<IRewardDefinition> reward;
        if (!refill->TryGetShopRefillReward(tier, reward)) {
            continue;
        }
        // Starts at 0 for each tier, and the lookup's result is ignored: a missing discount is no
        // reason to skip the tier.
        int percentOff = 0;
        refill->TryGetPercentOffValue(tier, percentOff);
        Ref<IPriceTemplate> priceTemplate;
        PriceList prices;
        if (!refill->TryGetPriceTemplate(tier, priceTemplate) || !priceTemplate ||
            !priceTemplate->TryGetDefaultPrice(prices) || prices.empty()) {
            continue;
        }
        if (tier >= static_cast<int>(_buttons.size()) || !_buttons[tier]) {
            Log::Warning(Format("The appetizer shop has no button for tier {0}.", tier));
            continue;
        }
        // Only the first of the template's default prices is offered. Season goes before chapter
        // here, the reverse of this method's own parameters.
        _buttons[tier]->DrawForAppetizerView(this, seasonDefinition, chapterDefinition,
                                             ShopRefillBuyButtonOptions{reward, prices.front(), percentOff});
    }
}

void BuyAppetizerView::InvokePurchasedAppetizer() {
    _onPurchased.Raise();
    if (!_playerDataController) {
        PlayerDataController::TryGetInstance(_playerDataController);
    }
    if (_playerDataController) {
        // The save is started but not awaited, so it may still be running when this method
        // returns.
        static_cast<void>(_playerDataController->SaveToDiskAsync());
    }
}

void BuyAppetizerView::OnAppetizerButtonClick() {
    _showConfirmWindow.Raise();
}

void BuyAppetizerView::ResolveClicksOnClose(const Ref<UIButtonClickEvent>& e) {
    if (!e || !e->IsResolvable()) {
        return;
    }
    _resolvableEvent = e;
    // Dismissing waits for the routine's callback because OnDismiss destroys the object the
    // routine was started on. The click is held in a member until then.
    StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, e, [this] {
        _resolvableEvent = nullptr;
        OnDismiss(this, {}, {});
    }));
}

void BuyAppetizerView::SetFrameScaleTo0() {
    if (_canvasGroup) {
        _canvasGroup->GetTransform()->SetLocalScale(Vec3(0.0f));
    }
}

void BuyAppetizerView::ReleaseSpawnHandler() {
    _spawnHandle = nullptr;
}

void BuyAppetizerView::OnDismiss(const Handle<Object>& sender, const UIViewCompletion& completion,
                                 const UIOptions& options) {
    _onPurchased.Clear();
    UICanvasView::OnDismiss(sender, completion, options);
    // Has to come last, as the base class still works on this view while it handles the dismissal.
    Destroy(GetObject());
}

} // namespace Quill::FW2
