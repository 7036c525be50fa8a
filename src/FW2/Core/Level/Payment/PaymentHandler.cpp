/*
 * Turns a served order into money on a counter, and ends it by collection or by clearing. `Pay`
 * adds up the prices, blocks the slot, then settles hearts, tip and size of pile before the view
 * and listeners hear of it. A positive `_payments` marks that something lies here: `Collect` and
 * `Clear` do nothing without it, and both set it to zero only after the view and listeners have
 * been told. The two small components at the end reach a handler through the slot's own object.
 */
#include "FW2/Core/Level/Payment/PaymentHandler.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameBalanceConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "FW2/Core/Level/GameplayLookup.h"
#include "FW2/Core/Level/IVenueGameplayController.h"
#include "FW2/Core/Level/PaymentTippers.h"
#include "FW2/Core/Mechanics/IPatron.h"
#include "FW2/Core/Mechanics/Visitors/IGameVisitorSlot.h"
#include "FW2/Core/Widgets/Animation/ResourceAnimator.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "Vellum/Core/Items/ItemStates.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

#include <algorithm>
#include <cmath>

namespace Quill::FW2 {

QUILL_REGISTER(PaymentView, BaseBehaviour);
QUILL_REGISTER(PaymentHandler, BaseBehaviour);
QUILL_REGISTER(PaymentInvoker, BaseBehaviour);
QUILL_REGISTER(GetPaymentFromVisitorSlot, BaseBehaviour);

namespace {

/// The key under which both coin effects of a payment fly.
constexpr const char* EarningsResourceKey = "Earnings";

/// Each size of payment has as many coin piles as its number, and the piles grow by three coins.
int GoldCoinsFor(int payment) {
    // A payment of 1 gives 5 coins, 2 gives 8 and 3 gives 11; zero or less gives none, not the 2
    // that the formula would leave.
    return payment > 0 ? 3 * payment + 2 : 0;
}

Handle<PaymentHandler> PaymentHandlerOf(const Handle<IVisitorSlot>& slot) {
    // The type is tested before the cast, so a slot of another kind, or one with no handler on its
    // object, yields null, which callers must expect.
    const Handle<Component> gameSlot = slot.Is<IGameVisitorSlot>() ? slot.As<Component>() : nullptr;
    return gameSlot ? gameSlot->GetComponent<PaymentHandler>() : nullptr;
}

/// A tipper's tip on a payment, never below nothing, and its bonus on top; nothing without a tipper.
float TipOf(const Handle<IPaymentTipper>& tipper, float payments) {
    if (!tipper) {
        return 0.0f;
    }
    const PaymentTip tip = tipper->PaymentTip();
    // The percentage is used as a fraction: a value of 2 and a percent of 0.1 on payments of 50
    // make 7. The floor covers these two parts only, as the bonus is added after it.
    float amount = std::max(0.0f, tip.ValueTip() + payments * tip.PercentTip());
    if (const Handle<IBonusTipper> bonus = tipper.As<IBonusTipper>()) {
        amount += bonus->BonusTip();
    }
    return amount;
}

} // namespace

void PaymentView::Describe(TypeBuilder<PaymentView>& type) {
    type.Field<&PaymentView::_animator>("animator")
        .Field<&PaymentView::_displayRoot>("displayRoot")
        .Field<&PaymentView::_basePaymentText>("basePaymentText")
        .Field<&PaymentView::_tipText>("tipText")
        .Field<&PaymentView::_goldAnimator>("goldAnimator")
        .Field<&PaymentView::_silverAnimator>("silverAnimator");
}

void PaymentView::OnPay(Constants::PaymentGroup paymentGroup, int heartCount) {
    const int groupSize = static_cast<int>(paymentGroup);
    // Even a patron with no hearts left shows one: 0 hearts count as 1, and 5 hearts in a group of
    // 3 count as 3. The count also ends the animation's name, after the group's name in lower case
    // and an underscore.
    const int count = heartCount < 1 ? 1 : std::min(heartCount, groupSize);
    if (_animator) {
        _animator->PerformAnimation(ToLower(EnumName(paymentGroup)) + "_" + std::to_string(count));
    }
    SetAnimatorAmount(groupSize, static_cast<float>(count));
}

void PaymentView::OnCollected(float basePayment, float tip) {
    if (basePayment <= 0.0f) {
        return;
    }
    // Rounding comes before the split so that the hundredths cannot reach 100: 2.999 becomes 3.00,
    // where splitting first would give 2 and 100. A tip of 3.456 shows as 3 and 46.
    const double rounded = RoundToDecimals(tip, 2);
    const double whole = std::trunc(rounded);
    const int hundredths = RoundToInt((rounded - whole) * 100.0);
    if (_basePaymentText) {
        _basePaymentText->SetText(Format("{0:0}", basePayment));
    }
    if (_tipText) {
        _tipText->SetText(Format("{0:0}<sup><size=125%>{1:00}</size></sup>", whole, hundredths));
    }
    if (_animator) {
        _animator->PerformAnimation("reset");
    }
    for (const Handle<ResourceAnimator>& coins : {_goldAnimator, _silverAnimator}) {
        if (coins) {
            coins->SpawnResource(EarningsResourceKey);
        }
    }
    if (_displayRoot) {
        _displayRoot->SetActive(true);
    }
}

void PaymentView::OnCleared(float /*basePayment*/, float /*tip*/) {
    if (_animator) {
        _animator->PerformAnimation("reset");
    }
}

void PaymentView::SetAnimatorAmount(int payment, float tip) {
    _goldAmount = GoldCoinsFor(payment);
    _silverAmount = tip;
    if (_goldAnimator) {
        _goldAnimator->SetAmountToAnimate(EarningsResourceKey, _goldAmount);
    }
    if (_silverAnimator) {
        _silverAnimator->SetAmountToAnimate(EarningsResourceKey, TruncateToInt(tip));
    }
}

void PaymentView::OnAwake() {
    if (_displayRoot) {
        _displayRoot->SetActive(false);
    }
}

void PaymentHandler::Describe(TypeBuilder<PaymentHandler>& type) {
    type.Field<&PaymentHandler::_view>("view")
        .Field<&PaymentHandler::_onPaid>("onPaid")
        .Field<&PaymentHandler::_onCollected>("onCollected")
        .Field<&PaymentHandler::_onCleared>("onCleared")
        .Method<&PaymentHandler::Collect>("Collect")
        .Method<&PaymentHandler::Free>("Free")
        // Content empties a counter without anybody taking what lay on it, as a retried level does.
        .Method<[](PaymentHandler& self) {
            float payment = 0.0f;
            float tip = 0.0f;
            self.Clear(payment, tip);
        }>("Clear");
}

void PaymentHandler::Pay(const Handle<IPatron>& patron) {
    if (!patron) {
        return;
    }
    // The slot is taken from the patron on each payment, and `Collect`, `Clear` and `Free` later
    // release this same one.
    _slot = patron->Slot();
    const int orderComplexity = AddServedPrices(*patron);
    // The order of the tests matters: the slot is asked to block only once there is money to lie
    // on it. If it refuses, no hearts or tip are settled and nobody is told, though the prices
    // stay added.
    if (_payments <= 0.0f || !_slot || !_slot->OnBlocked(this)) {
        return;
    }
    Ref<IGameConfig> gameConfig;
    if (!GameSessionUtility::GetAndInitialize(gameConfig)) {
        return;
    }
    KeepHearts(patron->Patience(), *gameConfig->Balance());
    // The tip is reckoned on everything lying here, so sums left from before count towards it too.
    // It has to follow `AddServedPrices`.
    _tipAmount = TipOf(patron->PaymentTipper(), _payments);
    const int group = PaymentGroupOf(orderComplexity);
    if (_view) {
        _view->OnPay(static_cast<Constants::PaymentGroup>(group), _hearts);
    }
    _onPaid.Raise(this);
}

int PaymentHandler::AddServedPrices(const IPatron& patron) {
    int orderComplexity = 0;
    // A patron without an order gives an empty list, and so adds nothing and has a complexity of
    // 0.
    for (const Handle<IItem>& orderItem : patron.Order() ? patron.Order()->Items() : std::vector<Handle<IItem>>()) {
        const Ref<IFulfilledItemState> fulfilled = orderItem ? orderItem->FindState<IFulfilledItemState>() : nullptr;
        const Handle<ItemBehaviourBridge> served =
            fulfilled ? fulfilled->ServedItem().As<ItemBehaviourBridge>() : nullptr;
        if (!served) {
            continue;
        }
        if (const Ref<IItemDefinition> definition = orderItem->Definition()) {
            orderComplexity += definition->Complexity();
        }
        // Each price loses its fraction before it is added: 4.9 and 3.9 make 7, not 8.
        _payments += static_cast<float>(TruncateToInt(served->Price()));
    }
    return orderComplexity;
}

void PaymentHandler::KeepHearts(const Handle<IPatience>& patience, const GameBalanceConfig& balance) {
    // A part of a heart counts as a whole one, so 2.3 hearts are kept as 3, unless the balance's
    // limit is lower. Without a patience both counts are 0.
    _hearts = std::min(patience ? CeilToInt(patience->CurrentHearts()) : 0, balance.BasePatronHearts());
    _goldenHearts =
        std::min(patience ? CeilToInt(patience->CurrentGoldenHearts()) : 0, balance.BasePatronGoldenHearts());
}

void PaymentHandler::Collect() {
    if (_payments <= 0.0f) {
        return;
    }
    if (_view) {
        _view->OnCollected(_payments, _tipAmount);
    }
    // Raised while the sum is still in place, because listeners read it from the handler. It is
    // zeroed before the slot is freed, so whatever the slot sets off finds nothing left to
    // collect.
    _onCollected.Raise(this);
    _payments = 0.0f;
    Free();
}

bool PaymentHandler::Clear(float& paymentAmount, float& tipAmount) {
    paymentAmount = 0.0f;
    tipAmount = 0.0f;
    // Freeing the slot is the last test, so it is not attempted when nothing lies here. On a
    // refusal the sum stays and both outputs remain 0.
    if (_payments <= 0.0f || !_slot || !_slot->OnFreed(this)) {
        return false;
    }
    paymentAmount = _payments;
    tipAmount = _tipAmount;
    if (_view) {
        _view->OnCleared(_payments, _tipAmount);
    }
    _onCleared.Raise(this);
    _payments = 0.0f;
    return true;
}

void PaymentHandler::Free() {
    if (_slot) {
        _slot->OnFreed(this);
    }
}

void PaymentHandler::OnFirstFrame() {
    // The controller is looked up once the game scene is initialised, and `OnDestroy` clears the
    // subscription because the callback holds this handler.
    WhenGameSceneInitialized(*this, _stateDisposable, [this](const Handle<GameSceneController>& controller) {
        _gameplayController = FindGameplayController(controller);
        if (_gameplayController) {
            _orderComplexityMap = _gameplayController->OrderComplexityMap();
        }
    });
}

int PaymentHandler::PaymentGroupOf(int orderComplexity) {
    // Read again for each payment, as a copy taken at scene start may predate the map's building.
    // With no controller the last copy serves.
    if (_gameplayController) {
        _orderComplexityMap = _gameplayController->OrderComplexityMap();
    }
    for (const auto& [group, complexities] : _orderComplexityMap) {
        if (complexities.Contains(orderComplexity)) {
            return static_cast<int>(group);
        }
    }
    // A complexity that no group contains gives 0, and with it no gold coins.
    return 0;
}

void PaymentInvoker::Describe(TypeBuilder<PaymentInvoker>& type) {
    // The lambdas pick between the two overloads, which content sees under one name and tells
    // apart by argument.
    type.Method<[](PaymentInvoker& self, const Handle<PaymentHandler>& handler) { self.Collect(handler); }>("Collect")
        .Method<[](PaymentInvoker& self, const Handle<IVisitorSlot>& slot) { self.Collect(slot); }>("Collect");
}

void PaymentInvoker::Collect(const Handle<PaymentHandler>& paymentHandler) {
    if (paymentHandler) {
        paymentHandler->Collect();
    }
}

void PaymentInvoker::Collect(const Handle<IVisitorSlot>& slot) {
    Collect(PaymentHandlerOf(slot));
}

void GetPaymentFromVisitorSlot::Describe(TypeBuilder<GetPaymentFromVisitorSlot>& type) {
    type.Field<&GetPaymentFromVisitorSlot::_onGet>("onGet").Method<&GetPaymentFromVisitorSlot::GetPayment>(
        "GetPayment");
}

void GetPaymentFromVisitorSlot::GetPayment(const Handle<IVisitorSlot>& visitorSlot) {
    // A slot without a handler raises nothing, so listeners are not handed a null.
    if (const Handle<PaymentHandler> handler = PaymentHandlerOf(visitorSlot)) {
        _onGet.Raise(handler);
    }
}

} // namespace Quill::FW2
