/*
 * Shows one party's price on a button and turns a tap into that party's details popup. Initialize
 * keeps the config and picks the price to show; OnClick later hands the same config to the
 * PartyHostDetails it pushes, so Initialize has to come first for the popup to have a party. Both
 * paths through OnClick end in PartyHostClicks::ResolveThen, which resolves the click a frame
 * later.
 */
#include "FW2/Core/Roster/PartyHost/PartyHostButton.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/AppServices/Screens/UIViewSceneControllerWithOptions.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Parties/PartyConfig.h"
#include "FW2/Core/Economy/Prices/PriceConfig.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rewards/Prices/PriceIndicator.h"
#include "FW2/Core/Roster/PartyHost/PartyHostClicks.h"
#include "FW2/Core/Roster/PartyHost/PartyHostDetails.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Core/Widgets/Tutorial/IUITutorialObject.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(PartyHostButton, BaseBehaviour);

void PartyHostButton::Describe(TypeBuilder<PartyHostButton>& type) {
    type.Field<&PartyHostButton::_detailPrefab>("detailPrefab")
        .Field<&PartyHostButton::_priceIndicator>("priceIndicator")
        .Method<&PartyHostButton::OnClick>("OnClick");
}

Ref<IGameConfig> PartyHostButton::GameConfig() const {
    return GameSessionUtility::GetGameConfig();
}

void PartyHostButton::Initialize(const Ref<PartyConfig>& config) {
    // Kept ahead of the guard, so that a button without a price indicator still opens its own
    // party.
    _config = config;
    const Ref<IGameConfig> gameConfig = GameConfig();
    if (!config || !_priceIndicator) {
        return;
    }
    // A party paid only in vouchers, as the potluck, shows its voucher price rather than none.
    Ref<IPriceDefinition> voucherPrice;
    // With prices listed as voucher, ticket, coins, the loop remembers the voucher, skips the
    // ticket, shows the coins and returns. With voucher and ticket alone it runs to its end and
    // the voucher is shown below. A party priced only in tickets leaves the indicator as it was.
    for (const Ref<IPriceDefinition>& price : config->GetDefaultPrice(gameConfig ? gameConfig->Balance() : nullptr)) {
        const Ref<IDataConfig> content = price->Config() ? price->Config()->UntypedContent() : nullptr;
        if (content.Is<PartyVoucherConfig>() && !voucherPrice) {
            voucherPrice = price;
        }
        if (content.Is<PartyVoucherConfig>() || content.Is<IncentivizedAdTicketConfig>()) {
            continue;
        }
        _priceIndicator->SetPrice(price);
        return;
    }
    if (voucherPrice) {
        _priceIndicator->SetPrice(voucherPrice);
    }
}

void PartyHostButton::OnClick(const Ref<UIButtonClickEvent>& e) {
    const Handle<GameSceneController> owner = GameSceneUtility::GetOwningGameSceneController(*this);
    // A copy that a tutorial lifted over the screen: the tap is meant for the real button beneath.
    if (owner.Is<UIViewSceneControllerWithOptions<TutorialSceneControllerOptions>>()) {
        if (const Handle<IUITutorialObject> original = GetComponentInChildren<IUITutorialObject>()) {
            original->ClickOriginalUIButton();
        }
        // Runs even when no tutorial object was found, because the copy's own click has to be
        // resolved too.
        PartyHostClicks::ResolveThen(this, e);
        return;
    }
    const Handle<PartyHostSceneController> controller = owner.As<PartyHostSceneController>();
    const Handle<UINavigationStack> stack = controller ? controller->NavigationStack() : nullptr;
    // The popup needs a prefab to build and a root view to sit under; without either the tap opens
    // nothing, yet its click is still resolved below.
    if (stack && stack->RootView() && _detailPrefab) {
        const Handle<IUIStackableContainer> pushed =
            stack->InstantiateAndPush(_detailPrefab, {.parent = stack->RootView()->GetObject()});
        const Handle<PartyHostDetails> details =
            pushed ? pushed.As<UIStackableContainer>()->GetComponent<PartyHostDetails>() : nullptr;
        if (details) {
            details->Initialize(_config);
        }
    }
    PartyHostClicks::ResolveThen(this, e);
}

} // namespace Quill::FW2
